// What the stand-in remembers: accounts, sessions, saved folios and published ones, kept in one folder.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace qm::services {

enum class FolioFile { Thumbnail, Archive };

/// Files are named only by ids that this class made itself; whatever a client sends is a key to look up.
/// Operations throw std::runtime_error when the folder cannot be read or written. Not thread-safe.
class Records {
public:
    explicit Records(const QString& folder);

    /// The new account's user id, or nothing when the user name is taken.
    std::optional<QString> addAccount(const QString& username, const QString& password);
    /// The account's user id when the password is right.
    std::optional<QString> checkPassword(const QString& username, const QString& password) const;

    /// Sessions last until they are closed or the stand-in stops.
    QString openSession(const QString& uid);
    std::optional<QString> sessionOwner(const QString& token) const;
    void closeSession(const QString& token);

    /// The id of the account's folio of that name, made now if there is none.
    QString addFolio(const QString& uid, const QString& name);
    std::optional<QString> findFolio(const QString& uid, const QString& name) const;
    /// False when the account has no folio of that id.
    bool writeFolioFile(const QString& uid, const QString& folioId, FolioFile file, const QByteArray& bytes);

    /// The id under which anybody can fetch the archive.
    QString publish(const QString& uid, const QByteArray& archive);
    std::optional<QByteArray> published(const QString& id) const;

    /// Adds a line to the analytics log.
    void logHit(const QJsonObject& hit);

private:
    QJsonObject table(const QString& name) const;
    void insert(const QString& tableName, const QString& key, const QJsonObject& row);
    void write(const QString& fileName, const QByteArray& bytes);

    QDir _folder;
    QJsonObject _index;
    QHash<QString, QString> _sessions;
};

/// 128 unguessable bits in hexadecimal.
QString randomId();

} // namespace qm::services
