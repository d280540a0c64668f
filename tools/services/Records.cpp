#include "Records.h"

#include <QFile>
#include <QJsonDocument>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSaveFile>

#include <array>
#include <stdexcept>

namespace qm::services {
namespace {

constexpr auto INDEX_FILE = "index.json";
constexpr auto HITS_FILE = "analytics.jsonl";
constexpr int HASH_ROUNDS = 50'000;
constexpr int HASH_BYTES = 32;

[[noreturn]] void fail(const QString& what) {
    throw std::runtime_error(what.toStdString());
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + path);
    return file.readAll();
}

QString hashOf(const QString& password, const QString& salt) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt.toUtf8(),
                                              HASH_ROUNDS, HASH_BYTES)
        .toHex();
}

} // namespace

QString randomId() {
    std::array<quint32, 4> bits{};
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    return QByteArray(reinterpret_cast<const char*>(bits.data()), sizeof bits).toHex();
}

Records::Records(const QString& folder) : _folder(folder) {
    if (!_folder.exists()) {
        if (!QDir().mkpath(folder))
            fail("cannot make " + folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (!_folder.exists(INDEX_FILE))
        return;
    const auto index = QJsonDocument::fromJson(readAll(_folder.filePath(INDEX_FILE)));
    if (!index.isObject())
        fail(_folder.filePath(INDEX_FILE) + " is damaged");
    _index = index.object();
}

std::optional<QString> Records::addAccount(const QString& username, const QString& password) {
    const QString key = username.toLower();
    if (table("accounts").contains(key))
        return std::nullopt;
    const QString uid = randomId();
    const QString salt = randomId();
    insert("accounts", key, {{"uid", uid}, {"salt", salt}, {"hash", hashOf(password, salt)}});
    return uid;
}

std::optional<QString> Records::checkPassword(const QString& username, const QString& password) const {
    const QJsonObject account = table("accounts").value(username.toLower()).toObject();
    if (hashOf(password, account["salt"].toString()) != account["hash"].toString())
        return std::nullopt;
    return account["uid"].toString();
}

QString Records::openSession(const QString& uid) {
    return _sessions.insert(randomId(), uid).key();
}

std::optional<QString> Records::sessionOwner(const QString& token) const {
    if (!_sessions.contains(token))
        return std::nullopt;
    return _sessions.value(token);
}

void Records::closeSession(const QString& token) {
    _sessions.remove(token);
}

QString Records::addFolio(const QString& uid, const QString& name) {
    if (auto known = findFolio(uid, name))
        return *known;
    QString id = randomId();
    insert("folios", id, {{"owner", uid}, {"name", name}});
    return id;
}

std::optional<QString> Records::findFolio(const QString& uid, const QString& name) const {
    const QJsonObject folios = table("folios");
    for (auto row = folios.begin(); row != folios.end(); ++row) {
        const QJsonObject folio = row->toObject();
        if (folio["owner"] == uid && folio["name"] == name)
            return row.key();
    }
    return std::nullopt;
}

bool Records::writeFolioFile(const QString& uid, const QString& folioId, FolioFile file,
                             const QByteArray& bytes) {
    const QJsonObject folios = table("folios");
    const auto row = folios.find(folioId);
    if (row == folios.end() || row->toObject().value("owner") != uid)
        return false;
    write(row.key() + (file == FolioFile::Thumbnail ? ".thumb" : ".folio"), bytes);
    return true;
}

QString Records::publish(const QString& uid, const QByteArray& archive) {
    QString id = randomId();
    write(id + ".zip", archive);
    insert("published", id, {{"owner", uid}});
    return id;
}

std::optional<QByteArray> Records::published(const QString& id) const {
    const QJsonObject published = table("published");
    const auto row = published.find(id);
    if (row == published.end())
        return std::nullopt;
    return readAll(_folder.filePath(row.key() + ".zip"));
}

void Records::logHit(const QJsonObject& hit) {
    QFile log(_folder.filePath(HITS_FILE));
    if (!log.open(QIODevice::Append) ||
        log.write(QJsonDocument(hit).toJson(QJsonDocument::Compact) + '\n') < 0)
        fail("cannot write " + log.fileName());
}

QJsonObject Records::table(const QString& name) const {
    return _index.value(name).toObject();
}

void Records::insert(const QString& tableName, const QString& key, const QJsonObject& row) {
    QJsonObject rows = table(tableName);
    rows.insert(key, row);
    QJsonObject index = _index;
    index.insert(tableName, rows);
    write(INDEX_FILE, QJsonDocument(index).toJson());
    _index = index;
}

void Records::write(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(_folder.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail("cannot write " + file.fileName());
}

} // namespace qm::services
