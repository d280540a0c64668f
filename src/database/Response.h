#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace qm::database {

/// One reply of an asset service. The online-services client has a reply record of the same name.
struct Response {
    bool success = false;
    int status = 0;
    std::optional<QJsonObject> dataStore;
    QString errorMsg;
    QString serverErrorMsg;
    std::function<void(const Response&)> functionToCall;
    QList<std::pair<QByteArray, QByteArray>> headers;

    void clear() { *this = {}; }
};

} // namespace qm::database
