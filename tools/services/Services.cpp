#include "Services.h"

#include "LoopbackServer.h"
#include "Multipart.h"
#include "Records.h"

#include <QJsonDocument>

#include <mutex>

namespace qm::services {
namespace {

using Request = httplib::Request;
using Reply = httplib::Response;

constexpr auto TOKEN_HEADER = "x-orv-auth-token";
constexpr size_t MAX_REQUEST_BYTES = size_t{256} << 20;

/// Thrown by a route to end the request with an error status and the reason in the field `err`.
struct Refusal {
    int status;
    QString reason;
};

void sendJson(Reply& reply, const QJsonObject& body) {
    reply.set_content(QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(), "application/json");
}

void sendOk(Reply& reply) {
    reply.set_content("OK", "text/plain");
}

QString field(const Request& request, const char* name) {
    return QString::fromStdString(request.get_param_value(name));
}

QString requiredField(const Request& request, const char* name) {
    QString value = field(request, name);
    if (value.isEmpty())
        throw Refusal{400, QString("%1 is missing").arg(name)};
    return value;
}

QByteArray header(const Request& request, const char* name) {
    return QByteArray::fromStdString(request.get_header_value(name));
}

} // namespace

class Services::Site {
public:
    Site(int port, const QString& dataFolder) : _records(dataFolder) {
        _server.http()
            .set_payload_max_length(MAX_REQUEST_BYTES)
            .Get("/", route(&Site::home))
            .Get("/status", route(&Site::status))
            .Post("/user", route(&Site::addAccount))
            .Post("/session", route(&Site::logIn))
            .Delete("/session", route(&Site::logOut))
            .Get("/folios/findFolio", route(&Site::findFolio))
            .Post("/folios", route(&Site::addFolio))
            .Put("/folios/([^/]+)/files/(thumb|folio)", route(&Site::saveFolioFile))
            .Post("/playvio/render/quillmark", route(&Site::publish))
            .Get("/playvio/published/([^/]+)", route(&Site::fetchPublished))
            .Get("/collect", route(&Site::status))
            .Post("/collect", route(&Site::collect))
            .Post("/qmgo/track", route(&Site::track));
        _server.start(port);
    }

    QString address() const { return _server.address(); }

private:
    httplib::Server::Handler route(void (Site::*handler)(const Request&, Reply&)) {
        return [this, handler](const Request& request, Reply& reply) {
            const std::scoped_lock oneAtATime(_mutex);
            try {
                (this->*handler)(request, reply);
            } catch (const Refusal& refusal) {
                reply.status = refusal.status;
                sendJson(reply, {{"err", refusal.reason}});
            } catch (const std::exception& error) {
                reply.status = 500;
                sendJson(reply, {{"err", error.what()}});
            }
        };
    }

    /// The user id behind the request's token.
    QString caller(const Request& request) const {
        const auto uid = _records.sessionOwner(header(request, TOKEN_HEADER));
        if (!uid)
            throw Refusal{401, "not logged in"};
        return *uid;
    }

    void home(const Request&, Reply& reply) {
        reply.set_content("<!doctype html><title>Quillmark Go</title><p>The services stand-in is running.\n",
                          "text/html");
    }

    void status(const Request&, Reply& reply) { sendOk(reply); }

    void addAccount(const Request& request, Reply& reply) {
        const auto uid =
            _records.addAccount(requiredField(request, "username"), requiredField(request, "password"));
        if (!uid)
            throw Refusal{400, "that e-mail address has an account already"};
        sendJson(reply, {{"user", QJsonObject{{"uid", *uid}}}});
    }

    void logIn(const Request& request, Reply& reply) {
        const auto uid = _records.checkPassword(field(request, "username"), field(request, "password"));
        if (!uid)
            throw Refusal{401, "wrong e-mail address or password"};
        reply.set_header(TOKEN_HEADER, _records.openSession(*uid).toStdString());
        sendJson(reply, {{"user", QJsonObject{{"uid", *uid}}}});
    }

    void logOut(const Request& request, Reply& reply) {
        caller(request);
        _records.closeSession(header(request, TOKEN_HEADER));
        sendOk(reply);
    }

    void findFolio(const Request& request, Reply& reply) {
        const QString uid = caller(request);
        if (const auto id = _records.findFolio(uid, requiredField(request, "name")))
            sendJson(reply, {{"exists", true}, {"id", *id}});
        else
            sendJson(reply, {{"exists", false}});
    }

    void addFolio(const Request& request, Reply& reply) {
        const QString uid = caller(request);
        sendJson(reply, {{"id", _records.addFolio(uid, requiredField(request, "name"))}});
    }

    void saveFolioFile(const Request& request, Reply& reply) {
        const FolioFile file = request.matches[2] == "thumb" ? FolioFile::Thumbnail : FolioFile::Archive;
        if (!_records.writeFolioFile(caller(request), QString::fromStdString(request.matches[1]), file,
                                     QByteArray::fromStdString(request.body)))
            throw Refusal{404, "no such folio"};
        sendOk(reply);
    }

    void publish(const Request& request, Reply& reply) {
        const QString uid = caller(request);
        const auto archive = multipartField(header(request, "content-type"),
                                            QByteArray::fromStdString(request.body), "Filedata");
        if (!archive || QByteArray::number(archive->size()) != header(request, "x-upload-content-length"))
            throw Refusal{400, "the upload is incomplete"};
        const QString link = address() + "/playvio/published/" + _records.publish(uid, *archive);
        sendJson(reply, {{"url", link}, {"embedCode", QString("<iframe src=\"%1\"></iframe>").arg(link)}});
    }

    void fetchPublished(const Request& request, Reply& reply) {
        const auto archive = _records.published(QString::fromStdString(request.matches[1]));
        if (!archive)
            throw Refusal{404, "nothing is published here"};
        reply.set_header("Content-Disposition", "attachment; filename=\"video.folio\"");
        reply.set_content(archive->toStdString(), "application/zip");
    }

    void collect(const Request& request, Reply& reply) {
        logHit(request);
        sendOk(reply);
    }

    void track(const Request& request, Reply& reply) {
        logHit(request);
        const QString uuid = field(request, "uuid");
        sendJson(reply, {{"uuid", uuid.isEmpty() ? randomId() : uuid}});
    }

    void logHit(const Request& request) {
        QJsonObject fields;
        for (const auto& [name, value] : request.params)
            fields.insert(QString::fromStdString(name), QString::fromStdString(value));
        _records.logHit({{"path", QString::fromStdString(request.path)}, {"fields", fields}});
    }

    std::mutex _mutex;
    Records _records;
    // Last, so that its threads have ended before the rest goes.
    LoopbackServer _server;
};

Services::Services(int port, const QString& dataFolder) : _site(std::make_unique<Site>(port, dataFolder)) {}

Services::~Services() = default;

QString Services::address() const {
    return _site->address();
}

} // namespace qm::services
