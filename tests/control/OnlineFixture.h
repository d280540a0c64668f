#pragma once

#include "bus/OrvelleBus.h"
#include "control/ConnectionManager.h"
#include "control/OrvelleUserManager.h"
#include "control/WorkflowManager.h"
#include "wire/WireTest.h"

namespace qm {

/// The whole workflow, connected, with a project that is ready to go online. `told` stands in for the
/// screens: it lists the messages that they would act on, and the texts that they would show.
class OnlineFixture : public WireTest {
protected:
    using User = OrvelleUserManager;
    using Workflow = WorkflowManager;

    static constexpr auto TOKEN_HEADER = "x-orv-auth-token";
    static constexpr auto EMAIL = "ada@school.example";
    static constexpr auto PASSWORD = "correct-horse";
    static constexpr auto LOGGED_IN = "msg_login_successful";
    static constexpr auto LOGIN_FAILED = "msg_login_fail";

    OnlineFixture() {
        note(User::MSG_SHOW_LOGIN_SCREEN, User::MSG_SHOW_REGISTER_SCREEN, User::MSG_LOGIN_SUCCESSFUL,
             User::MSG_LOGIN_FAIL, User::MSG_REGISTER_SUCCESSFUL, User::MSG_REGISTER_FAIL,
             User::MSG_USER_LOGGED_OUT, Workflow::MSG_SHOW_LOADING, Workflow::MSG_HIDE_LOADING,
             Workflow::MSG_SHOW_UPLOADED_LINK_DETAILS,
             Workflow::MSG_APPROVAL_NEEDED_TO_OVERWRITE_ONLINE_FOLIO);
        for (const auto dialog : {Workflow::MSG_SHOW_MESSAGE_DIALOG, Workflow::MSG_SHOW_MESSAGE_DIALOG_BLACK})
            listeners += OrvelleBus::listen(dialog, [this](const QString& text) { told << text; });

        project->name = "Bees & honey";
        project->thumbnail = "png";
        project->folio = File(scratch.filePath("upload.folio"));
        project->folio.write("zip");
        server.replies["POST /session"] = session("token-1");
        restart();
        ConnectionManager::connected = true;
    }

    /// Header names are recased by many a proxy.
    static WireReply session(const QByteArray& token) {
        return WireReply::of(200, R"({"user":{"uid":1234567}})", "X-Orv-Auth-Token: " + token + "\r\n");
    }

    template <class... Messages>
    void note(Messages... messages) {
        ((listeners += OrvelleBus::listen(messages, [this, messages] { told << messages.id.data(); })), ...);
    }

    void restart() {
        workflow.reset();
        workflow.emplace();
        clock.advance(0);
    }

    /// Takes what has been told, once it is at least `count` entries.
    QStringList awaitTold(qsizetype count) {
        await([&] { return told.size() >= count; });
        return std::exchange(told, {});
    }

    QStringList logIn(const QString& password = PASSWORD) {
        OrvelleBus::tell(User::MSG_LOGIN_WITH_OBJECT, {EMAIL, password});
        return awaitTold(1);
    }

    /// Does `action` once for each broken reply on the route; every time exactly `expected` must be told.
    void expectAfterBrokenReplies(const QByteArray& route, const std::function<void()>& action,
                                  const QStringList& expected) {
        const WireReply sound = server.replies[route];
        for (const auto& [name, reply] : WireReply::broken()) {
            SCOPED_TRACE(route.toStdString() + ": " + name);
            server.replies[route] = reply;
            const qsizetype before = server.routes().count(route);
            action();
            await([&] { return server.routes().count(route) > before; });
            if (!reply.hangs)
                await([&] { return told.size() >= expected.size(); });
            clock.advance(60'000);
            drain();
            EXPECT_EQ(std::exchange(told, {}), expected);
            EXPECT_EQ(server.routes().last(), route);
        }
        server.replies[route] = sound;
    }

    ProjectPtr project = std::make_shared<ProjectData>();
    QStringList told;
    Subscriptions listeners;
    std::optional<Workflow> workflow;
};

} // namespace qm
