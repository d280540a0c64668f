/*
 * Flattens one JSON item of the hand library into plain fields.
 */
#include "database/assetProxies/HandDetails.h"

#include <QJsonValue>
#include <QVariant>

namespace qm {
namespace {

QJsonValue resource(const QJsonObject& item, QStringView name) {
    return item[u"resources"][name];
}

// "/library/hands/a.png" gives "a.png".
QString fileOf(QString url) {
    return url.remove(QStringLiteral("/library/hands/"));
}

} // namespace

// Numbers go through QVariant so that 12 and "12" are both read. The file names are derived from
// the URL members, which must therefore stay declared before them. Without a URL for the second
// hand, that of the first is used.
HandDetails::HandDetails(const QJsonObject& item)
    : uid(item[u"id"].toVariant().toInt()), name(item[u"name"].toString()),
      version(item[u"version"].toVariant().toInt()), sortOrder(item[u"sortOrder"].toVariant().toInt()),
      source(item[u"source"].toString()), handOneURL(resource(item, u"hand1")[u"url"].toString()),
      handOneFile(fileOf(handOneURL)), handTwoURL(resource(item, u"hand2")[u"url"].toString(handOneURL)),
      handTwoFile(fileOf(handTwoURL)), thumbnail(resource(item, u"thumbnail")[u"url"].toString()),
      author(item[u"author"].toString()), xml(item[u"metadata"].toString()),
      group(item[u"group"].toString()) {}

} // namespace qm
