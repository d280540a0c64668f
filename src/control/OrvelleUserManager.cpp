/*
 * Turns account messages from the bus into server calls, and the replies into account state and
 * further messages. A typed, stored or repeated login ends in `loginAnswered`, which checks the
 * reply before it changes anything. One redirect can wait across that call: success tells it,
 * while failure, logout, replacement or the deadline gives it up through `abandon`. All of these
 * take it out with `takeRedirect`, so it is settled once. Publishing and online saves run on the
 * session token that the last login left.
 */
#include "control/OrvelleUserManager.h"

#include "bus/OrvelleBus.h"
#include "common/ui/utilities/Reporters.h"
#include "common/ui/utilities/SupportLog.h"
#include "control/OnlineSave.h"
#include "data/StoredAccount.h"
#include "osprey/Debug.h"
#include "runtime/formats/Json.h"
#include "runtime/time/Clock.h"
#include "server/OrvelleAnalytics.h"
#include "server/ServerAdapter.h"

namespace qm {
namespace {

/// How long a publish, under its overlay, waits for the session refresh. The login itself would wait for
/// a slow reply without limit.
constexpr double REFRESH_DEADLINE_MS = 60'000;

void tellPublish(OrvelleBusAction action, const PublishProgress& progress) {
    OrvelleBus::tell(OrvelleUserManager::MSG_PUBLISH_PROGRESS, action, progress);
}

void failPublish(const QString& cause) {
    SupportLog::report(Reporters::ORVELLE_USER_MANAGER, "publish: " + cause, LogLevel::Warning);
    tellPublish(OrvelleBusAction::ACTION_ERROR, cause);
}

// The transport failure is looked at first, since only an answered request has a body worth
// parsing. A reply with an empty "url" still goes out as complete; `uploadingComplete` in the
// publish manager turns it into an error.
void publishAnswered(const HttpReply& reply) {
    if (const auto failure = reply.failure())
        return failPublish(*failure);
    const auto json = parseJson(reply.body);
    if (!json)
        return failPublish("the reply is not JSON: " + json.error());
    tellPublish(OrvelleBusAction::ACTION_COMPLETE,
                PublishLinks{(*json)["url"].toString(), (*json)["embedCode"].toString()});
}

// A login that nothing waited on leaves an empty redirect, which must not be told as a message.
void follow(OrvelleUserManager::Redirect redirect) {
    if (!redirect.id.empty())
        OrvelleBus::tell(redirect);
}

// Only a publish has someone waiting for an end. Other redirects, and the empty one, are dropped
// silently, so callers need not check what they hold.
void abandon(OrvelleUserManager::Redirect redirect) {
    if (redirect == OrvelleUserManager::PUBLISH_REDIRECT)
        failPublish("the session could not be refreshed");
}

} // namespace

OrvelleUserManager::OrvelleUserManager() : _server(std::make_unique<ServerAdapter>()) {
    // The account fields are static and outlive an instance, so they are cleared here. `_server`
    // must exist by now, because its copy of the token is cleared too.
    forgetAccount();
    const auto listen = [this](auto message, auto method) {
        _listeners += OrvelleBus::listen(message, this, method);
    };
    listen(MSG_CREATE_OR_LOGIN_THEN_REDIRECT_IF_LOGIN, &OrvelleUserManager::createOrLogin);
    listen(MSG_REFRESH_SESSION_THEN_REDIRECT, &OrvelleUserManager::refreshSession);
    listen(MSG_LOGIN_IF_SAVED_DETAILS, &OrvelleUserManager::loginIfSavedDetails);
    listen(MSG_LOGIN_WITH_OBJECT, &OrvelleUserManager::login);
    listen(MSG_REGISTER_WITH_OBJECT, &OrvelleUserManager::registerWithObject);
    listen(MSG_LOGOUT, &OrvelleUserManager::logout);
    listen(MSG_PUBLISH_TO_PLV, &OrvelleUserManager::publish);
    _listeners +=
        OrvelleBus::listen(MSG_USER_CANCEL_UPLOAD_FILE, [] { Debug::log("File upload cancelled by user"); });
    listen(MSG_UPLOAD_FOLIO_TO_CLOUD, &OrvelleUserManager::saveOnline);
    listen(MSG_CONFIRM_PROJECT_OVERWRITE, &OrvelleUserManager::confirmOverwrite);
}

// Defined here because the header only forward-declares `OnlineSave` and `ServerAdapter`, and
// `std::unique_ptr` needs the complete types to delete them.
OrvelleUserManager::~OrvelleUserManager() = default;

void OrvelleUserManager::createOrLogin(Redirect redirect) {
    Debug::log("Show register or create screen ============================");
    if (sessionActive && !_sessionToken.isEmpty())
        return follow(redirect);
    // Stored before a screen is shown, so that the login made there finds it. With a live session
    // the redirect has already been followed above and never waits.
    setRedirect(redirect);
    OrvelleBus::tell(email.isEmpty() ? MSG_SHOW_REGISTER_SCREEN : MSG_SHOW_LOGIN_SCREEN);
}

// Refreshes by logging in again with the details in memory. Without a session or without details
// there is nothing to repeat, and a waiting publish is told of its failure at once.
void OrvelleUserManager::refreshSession(Redirect redirect) {
    if (!sessionActive || email.isEmpty() || password.isEmpty())
        return abandon(redirect);
    setRedirect(redirect);
    // Set after `setRedirect`, which cancels any running deadline and would cancel this one too.
    // When it fires, the redirect is taken out, so a login reply that arrives later still logs the
    // user in but no longer starts the upload.
    if (redirect == PUBLISH_REDIRECT)
        _refreshDeadline = Clock::setTimeout(REFRESH_DEADLINE_MS, [this] { abandon(takeRedirect()); });
    login({email, password});
}

void OrvelleUserManager::loginIfSavedDetails() {
    // Stored details win over those in memory, which are used only when nothing is stored.
    if (const auto stored = StoredAccount::load()) {
        uid = stored->uid;
        login(stored->credentials);
    } else if (!email.isEmpty()) {
        login({email, password});
    }
}

void OrvelleUserManager::login(const UserCredentials& credentials) {
    email = credentials.email;
    password = credentials.password;
    // The reply vouches for these details, not for whatever has been typed by the time it arrives.
    _accountCalls += _server->login(std::bind_front(&OrvelleUserManager::loginAnswered, this, credentials),
                                    email, password, ClientDescription::current());
}

void OrvelleUserManager::loginAnswered(const UserCredentials& credentials, const Response& response) {
    const QString userId = Response::asText(response.dataStore["user"]["uid"]);
    const QByteArray token =
        findHeader(response.headers.value_or(HttpHeaders()), ServerAdapter::TOKEN_HEADER).value_or("");
    // Nothing has been changed yet, so a rejected reply leaves the user id, the token and the
    // stored account as they were.
    if (!response.success || userId.isEmpty() || !isSafeHeaderText(token))
        return loginFailed(response);

    uid = userId;
    email = credentials.email;
    password = credentials.password;
    StoredAccount{uid, credentials}.store();
    // A reply without a token keeps the session that is already open: with `sessionActive` true,
    // the earlier token stays in use and the login counts as successful. With no session open, the
    // check below makes it a failure.
    if (!token.isEmpty()) {
        sessionActive = true;
        _sessionToken = QString::fromLatin1(token);
    }
    if (!sessionActive)
        return loginFailed(response);

    // Taken before anything is told. A listener that sets a new redirect during these messages
    // then neither causes this one to be abandoned nor loses its own.
    const Redirect redirect = takeRedirect();
    OrvelleAnalytics::reportUserLogin(uid);
    OrvelleBus::tell(MSG_LOGIN_SUCCESSFUL);
    follow(redirect);
}

void OrvelleUserManager::loginFailed(const Response& response) {
    // In this order, the message that says what is wrong lies on top.
    abandon(takeRedirect());
    OrvelleBus::tell(MSG_LOGIN_FAIL, response.serverErrorMsg.value_or(QString()));
}

void OrvelleUserManager::registerWithObject(const Registration& registration) {
    registerUser(registration.firstname, registration.surname, registration.username, registration.password);
}

void OrvelleUserManager::registerUser(const QString& firstname, const QString& surname,
                                      const QString& givenEmail, const QString& givenPassword) {
    email = givenEmail;
    password = givenPassword;
    _accountCalls += _server->registerUser(
        std::bind_front(&OrvelleUserManager::registrationAnswered, this, UserCredentials{email, password}),
        email, password, firstname, surname, ClientDescription::current());
}

void OrvelleUserManager::registrationAnswered(const UserCredentials& credentials, const Response& response) {
    // Registering opens no session, so whatever waited for a login is given up, whether or not the
    // registration succeeded.
    abandon(takeRedirect());
    if (!response.success)
        return OrvelleBus::tell(MSG_REGISTER_FAIL, response.serverErrorMsg.value_or(QString()));
    OrvelleBus::tell(MSG_REGISTER_SUCCESSFUL);
    // The reply is not searched for a user id, so the current one is stored. The next login from
    // the stored details replaces it with the id that the server sends.
    StoredAccount{uid, credentials}.store();
}

void OrvelleUserManager::logout() {
    // A reply that is still on its way would log the user back in.
    _accountCalls.clear();
    // Otherwise the next `loginIfSavedDetails` would log the same user in again.
    StoredAccount::erase();
    forgetAccount();
    abandon(takeRedirect());
    OrvelleBus::tell(MSG_USER_LOGGED_OUT);
}

void OrvelleUserManager::forgetAccount() {
    sessionActive = false;
    for (QString* text : {&uid, &email, &password, &_sessionToken, &_server->sessionToken})
        text->clear();
}

// Leaves an empty redirect behind and stops the deadline, so a second call yields nothing to tell
// or abandon.
OrvelleUserManager::Redirect OrvelleUserManager::takeRedirect() {
    _refreshDeadline.cancel();
    return std::exchange(_redirect, {});
}

// The new redirect is in place before the old one is abandoned, because abandoning can tell
// listeners. Setting the same redirect again abandons nothing: a second publish request during a
// refresh simply goes on waiting, without an error for the first.
void OrvelleUserManager::setRedirect(Redirect redirect) {
    const Redirect replaced = takeRedirect();
    _redirect = redirect;
    if (replaced != redirect)
        abandon(replaced);
}

void OrvelleUserManager::publish(const File& folio) {
    const auto tellFraction = [](const Progress& sent) {
        tellPublish(OrvelleBusAction::ACTION_PROGRESS, sent.loaded / sent.total);
    };
    // Kept apart from `_accountCalls`, which a logout clears, so logging out leaves an upload
    // alone. The callbacks hold no pointer to this object.
    _publishUploads += _server->publishToPlayvio(folio, _sessionToken,
                                                 {.onSendProgress = tellFraction, .onDone = publishAnswered});
}

void OrvelleUserManager::saveOnline(const ProjectPtr& project) {
    Debug::log("Saving folio online========================");
    // The answer to the overwrite question names no project, so only the latest save may ask it. One
    // that is already sending goes on, or it would leave half a folio online.
    std::erase_if(_onlineSaves, [](const auto& save) { return !save->uploading(); });
    // An earlier open question is gone by now, even if this save cannot start and yields null.
    if (auto save = OnlineSave::start(*_server, _sessionToken, *project))
        _onlineSaves.push_back(std::move(save));
}

// The newest save is at the back. An answer that comes when no save is left is ignored.
void OrvelleUserManager::confirmOverwrite() {
    if (!_onlineSaves.empty())
        _onlineSaves.back()->confirmOverwrite();
}

} // namespace qm
