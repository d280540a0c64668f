/*
 * Starts the account, folio and publishing services on a temporary folder and talks to them over
 * HTTP. Signing up yields headers with a session token, which the guarded routes require. Besides
 * the status codes, tests look at the files left on disk, to see what is stored and under which
 * name.
 */
#include "services/Services.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <httplib.h>

namespace qm::services {
namespace {

constexpr auto TOKEN_HEADER = "x-orv-auth-token";
constexpr auto PASSWORD = "correct horse";

// A field that is missing or is no string gives an empty text, which is how a folio that was not
// found shows up. The request must have received a reply, because it is read without a check.
std::string jsonText(const httplib::Result& reply, const char* name) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(reply->body))[name].toString().toStdString();
}

class ServicesTest : public testing::Test {
protected:
    // Made afresh for each request, since a restart replaces the services and may change their
    // address.
    httplib::Client client() const { return httplib::Client(services->address().toStdString()); }

    httplib::Result post(const char* path, const std::string& username, const std::string& password) const {
        return client().Post(path, httplib::Params{{"username", username}, {"password", password}});
    }

    // Registers, logs in and returns the token from the login's reply header, ready to be sent
    // along. Registration is not checked here.
    httplib::Headers signUp(const std::string& username) const {
        post("/user", username, PASSWORD);
        return {{TOKEN_HEADER, post("/session", username, PASSWORD)->get_header_value(TOKEN_HEADER)}};
    }

    /// Name and content of every file in and beside the data folder.
    QMap<QString, QByteArray> files() const {
        QMap<QString, QByteArray> found;
        for (QDirIterator walk(folder.path(), QDir::Files, QDirIterator::Subdirectories); walk.hasNext();) {
            QFile file(walk.next());
            file.open(QIODevice::ReadOnly);
            found.insert(QDir(folder.path()).relativeFilePath(file.fileName()), file.readAll());
        }
        return found;
    }

    // Declared before the services so that they are destroyed first, while their folder still
    // exists.
    QTemporaryDir folder;
    std::unique_ptr<Services> services = std::make_unique<Services>(0, folder.filePath("data"));
};

TEST_F(ServicesTest, AccountsOutliveARestartAndKeepNoPassword) {
    EXPECT_EQ(post("/user", "ada@example.test", PASSWORD)->status, 200);
    // Names are compared without regard to case, so this is the same account and is refused.
    EXPECT_EQ(post("/user", "ADA@example.test", "another")->status, 400);
    // The new instance is built before the old one is destroyed, so for a moment both use the same
    // folder.
    services = std::make_unique<Services>(0, folder.filePath("data"));

    EXPECT_EQ(post("/session", "ada@example.test", PASSWORD)->status, 200);
    // A wrong password and an unknown name get the same status, so the reply does not reveal which
    // accounts exist.
    EXPECT_EQ(post("/session", "ada@example.test", "another")->status, 401);
    EXPECT_EQ(post("/session", "nobody@example.test", "")->status, 401);
    for (const QByteArray& content : files())
        EXPECT_FALSE(content.contains(PASSWORD));

    // Salted: the same password leaves no common trace in two accounts.
    EXPECT_EQ(post("/user", "bob@example.test", PASSWORD)->status, 200);
    const QJsonObject accounts =
        QJsonDocument::fromJson(files().value("data/index.json"))["accounts"].toObject();
    // Two accounts, ada and bob, also show that the refused registration in capitals left nothing
    // behind.
    ASSERT_EQ(accounts.size(), 2);
    EXPECT_NE(accounts["ada@example.test"]["hash"], accounts["bob@example.test"]["hash"]);
}

TEST_F(ServicesTest, GuardedRoutesNeedALiveToken) {
    const auto loggedOut = signUp("ada@example.test");
    ASSERT_EQ(client().Delete("/session", loggedOut)->status, 200);

    // No token, one that was not issued, and one that was valid until its logout.
    for (const auto& headers : {httplib::Headers{}, httplib::Headers{{TOKEN_HEADER, "guess"}}, loggedOut}) {
        EXPECT_EQ(client().Get("/folios/findFolio?name=a", headers)->status, 401);
        EXPECT_EQ(client().Post("/folios", headers, httplib::Params{{"name", "a"}})->status, 401);
        // Folio 1 does not exist and the publish below is no proper form, yet both give 401, so
        // the token is checked before anything else.
        EXPECT_EQ(client().Put("/folios/1/files/folio", headers, "zip", "application/zip")->status, 401);
        EXPECT_EQ(client().Post("/playvio/render/quillmark", headers, "zip", "multipart/form")->status, 401);
        EXPECT_EQ(client().Delete("/session", headers)->status, 401);
    }
}

TEST_F(ServicesTest, AFolioBelongsToItsAccountAndItsNameIsNoPath) {
    const auto ada = signUp("ada@example.test");
    const auto bob = signUp("bob@example.test");
    const std::string id = jsonText(client().Post("/folios", ada, httplib::Params{{"name", "../out"}}), "id");
    const auto put = [&](const httplib::Headers& who, const std::string& folioId, const char* bytes) {
        return client().Put("/folios/" + folioId + "/files/folio", who, bytes, "application/zip")->status;
    };

    EXPECT_EQ(put(ada, id, "ada's"), 200);
    // Another account's folio gives 404, just as one that does not exist would.
    EXPECT_EQ(put(bob, id, "bob's"), 404);
    EXPECT_EQ(put(ada, "..", "stray"), 404);
    EXPECT_EQ(jsonText(client().Get("/folios/findFolio?name=../out", ada), "id"), id);
    EXPECT_EQ(jsonText(client().Get("/folios/findFolio?name=../out", bob), "id"), "");
    // The index and one folio, stored under its id. Neither the name "../out" nor the refused
    // uploads have made a file inside or beside the data folder.
    EXPECT_EQ(files().size(), 2);
    EXPECT_EQ(files().value(QString::fromStdString("data/" + id + ".folio")), "ada's");
}

TEST_F(ServicesTest, AnIncompleteUploadIsNotPublished) {
    auto headers = signUp("ada@example.test");
    // The declared length is that of the file within the form, not of the whole body.
    headers.emplace("x-upload-content-length", "3");
    const QByteArray head = "--b\r\nContent-Disposition: form-data; name=\"Filedata\"\r\n\r\n";
    // In turn: all 3 bytes and the closing delimiter; 2 bytes where 3 were declared; all 3 bytes
    // but no closing delimiter; and a body that breaks off in its first line.
    const std::pair<QByteArray, int> cases[] = {
        {head + "zip\r\n--b--\r\n", 200}, {head + "zi\r\n--b--\r\n", 400}, {head + "zip", 400}, {"--b", 400}};
    for (const auto& [body, status] : cases)
        EXPECT_EQ(
            client()
                .Post("/playvio/render/quillmark", headers, body.toStdString(), "multipart/form; boundary=b")
                ->status,
            status)
            << body.constData();
}

} // namespace
} // namespace qm::services
