#pragma once

#include <QJsonObject>
#include <QString>

namespace qm {

/// One entry of the online hand library.
struct HandDetails {
    /// Reads one item of the library's reply.
    explicit HandDetails(const QJsonObject& item);

    int uid = 0;
    QString name;
    int version = 0;
    int sortOrder = 0;
    QString source;
    QString handOneURL;
    QString handOneFile;
    QString handTwoURL;
    QString handTwoFile;
    QString thumbnail;
    QString author;
    QString xml;
    QString group;
};

} // namespace qm
