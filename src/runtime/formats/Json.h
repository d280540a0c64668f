#pragma once

#include "runtime/Result.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace qm {

/// Any JSON value, a bare text or number included.
Result<QJsonValue> parseJson(const QByteArray& text);

/// On one line, in UTF-8.
QByteArray toJson(const QJsonObject& object);

} // namespace qm
