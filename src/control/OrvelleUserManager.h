// The account client: login, registration, publishing and the online save, all driven from the bus.
#pragma once

#include "bus/Message.h"
#include "data/ProjectData.h"
#include "data/PublishLinks.h"
#include "data/UserCredentials.h"
#include "server/GoogleLog.h"

#include <variant>

namespace qm {

class OnlineSave;
class ServerAdapter;
struct Response;

/// By the action told: "progress" carries the fraction sent, "error" a text for the log and "complete"
/// the links.
using PublishProgress = std::variant<double, QString, PublishLinks>;

class OrvelleUserManager {
public:
    /// A message to tell after a login. One with an empty id stands for none.
    using Redirect = Message<>;

    // Heard.
    static constexpr Message<Redirect> MSG_CREATE_OR_LOGIN_THEN_REDIRECT_IF_LOGIN{
        "msg_create_or_login_then_redirect_if_login"};
    static constexpr Message<Redirect> MSG_REFRESH_SESSION_THEN_REDIRECT{"msg_refresh_session_then_redirect"};
    static constexpr Message<> MSG_LOGIN_IF_SAVED_DETAILS{"msg_login_if_saved_details"};
    static constexpr Message<UserCredentials> MSG_LOGIN_WITH_OBJECT{"msg_login_with_object"};
    static constexpr Message<Registration> MSG_REGISTER_WITH_OBJECT{"msg_register_with_object"};
    static constexpr Message<> MSG_LOGOUT{"msg_logout"};
    static constexpr Message<File> MSG_PUBLISH_TO_PLV{"msg_publish_to_plv"};
    static constexpr Message<> MSG_USER_CANCEL_UPLOAD_FILE{"msg_user_cancel_upload_file"};
    static constexpr Message<ProjectPtr> MSG_UPLOAD_FOLIO_TO_CLOUD{"msg_upload_folio_to_cloud"};
    static constexpr Message<> MSG_CONFIRM_PROJECT_OVERWRITE{"msg_confirm_project_overwrite"};

    // Told. The two failures carry the server's error text.
    static constexpr Message<> MSG_SHOW_LOGIN_SCREEN{"msg_show_login_screen"};
    static constexpr Message<> MSG_SHOW_REGISTER_SCREEN{"msg_show_register_screen"};
    static constexpr Message<> MSG_LOGIN_SUCCESSFUL{"msg_login_successful"};
    static constexpr Message<QString> MSG_LOGIN_FAIL{"msg_login_fail"};
    static constexpr Message<> MSG_REGISTER_SUCCESSFUL{"msg_register_successful"};
    static constexpr Message<QString> MSG_REGISTER_FAIL{"msg_register_fail"};
    static constexpr Message<PublishProgress> MSG_PUBLISH_PROGRESS{"msg_publish_progress"};
    static constexpr Message<> MSG_USER_LOGGED_OUT{"msg_user_logged_out"};

    /// The redirect on which a publish waits. Whenever it cannot be told, `MSG_PUBLISH_PROGRESS` is told
    /// with the action "error" in its place, so a publish always comes to an end.
    static constexpr Redirect PUBLISH_REDIRECT{"msg_actual_send_project_after_session_refresh"};

    /// A login reply has delivered a session token.
    static inline bool sessionActive = false;
    static constexpr QString& uid = GoogleLog::uid;
    /// As last typed or loaded, right or wrong.
    static inline QString email, password;

    /// Starts without an account.
    OrvelleUserManager();
    ~OrvelleUserManager();

    void login(const UserCredentials& credentials);
    /// Starts no session: the user confirms the account by e-mail and logs in afterwards.
    void registerUser(const QString& firstname, const QString& surname, const QString& email,
                      const QString& password);

private:
    void createOrLogin(Redirect redirect);
    void refreshSession(Redirect redirect);
    void loginIfSavedDetails();
    void registerWithObject(const Registration& registration);
    void loginAnswered(const UserCredentials& credentials, const Response& response);
    void loginFailed(const Response& response);
    void registrationAnswered(const UserCredentials& credentials, const Response& response);
    void logout();
    void forgetAccount();

    Redirect takeRedirect();
    void setRedirect(Redirect redirect);

    void publish(const File& folio);
    void saveOnline(const ProjectPtr& project);
    void confirmOverwrite();

    std::unique_ptr<ServerAdapter> _server;
    std::vector<std::unique_ptr<OnlineSave>> _onlineSaves;
    QString _sessionToken;
    Redirect _redirect;
    Subscription _refreshDeadline;
    Subscriptions _accountCalls, _publishUploads, _listeners;
};

} // namespace qm
