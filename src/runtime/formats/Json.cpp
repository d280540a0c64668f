#include "runtime/formats/Json.h"

#include <QJsonDocument>

namespace qm {

Result<QJsonValue> parseJson(const QByteArray& text) {
    // Qt reads only objects and arrays at the top level.
    QJsonParseError error;
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + text + ']', &error).array();
    if (error.error != QJsonParseError::NoError)
        return Error{error.errorString()};
    if (wrapper.size() != 1)
        return Error{"not one JSON value"};
    return wrapper.first();
}

QByteArray toJson(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace qm
