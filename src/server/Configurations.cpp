/*
 * Turns the XML table embedded here into a list of `Route` values, each with its full address. The
 * table is read once, when a `Configurations` is constructed, and the list is constant from then
 * on, so a later change of the address in the settings reaches only objects constructed after it.
 * Callers find a route's index by label and use it on `servicesData`.
 */
#include "server/Configurations.h"

#include "common/Settings.h"
#include "runtime/formats/Xml.h"

#include <stdexcept>

namespace qm {
namespace {

// The thumbnail is a PNG, but the services expect it to be declared as "image/jpeg".
constexpr auto ROUTE_TABLE = R"(<!-- Only the first header of a service is ever sent. -->
<services serverURL="%1">
  <service>
    <label><![CDATA[GETSTATUS]]></label> <url><![CDATA[/status]]></url>
    <method><![CDATA[GET]]></method> <header/> <type/>
  </service>
  <service>
    <label><![CDATA[LOGIN]]></label> <url><![CDATA[/session]]></url>
    <method><![CDATA[POST]]></method> <header/> <type/>
  </service>
  <service>
    <label><![CDATA[USER]]></label> <url><![CDATA[/user]]></url>
    <method><![CDATA[POST]]></method> <header/> <type/>
  </service>
  <service>
    <label><![CDATA[LOGOUT]]></label> <url><![CDATA[/session]]></url>
    <method><![CDATA[DELETE]]></method> <header><![CDATA[x-orv-auth-token]]></header> <type/>
  </service>
  <service>
    <label><![CDATA[RENDER]]></label> <url><![CDATA[/playvio/render/quillmark]]></url>
    <method><![CDATA[POST]]></method> <header><![CDATA[x-orv-auth-token]]></header>
    <header><![CDATA[application-name]]></header> <type><![CDATA[application/zip]]></type>
  </service>
  <service>
    <label><![CDATA[FOLIO_FIND]]></label> <url><![CDATA[/folios/findFolio]]></url>
    <method><![CDATA[GET]]></method> <header><![CDATA[x-orv-auth-token]]></header> <type/>
  </service>
  <service>
    <label><![CDATA[NEW_SAVE]]></label> <url><![CDATA[/folios]]></url>
    <method><![CDATA[POST]]></method> <header><![CDATA[x-orv-auth-token]]></header> <type/>
  </service>
  <service>
    <label><![CDATA[SAVE_THUMB]]></label> <url><![CDATA[/folios/]]></url>
    <method><![CDATA[PUT]]></method> <header><![CDATA[x-orv-auth-token]]></header>
    <type><![CDATA[image/jpeg]]></type>
  </service>
  <service>
    <label><![CDATA[SAVE_FOLIO]]></label> <url><![CDATA[/folios/]]></url>
    <method><![CDATA[PUT]]></method> <header><![CDATA[x-orv-auth-token]]></header>
    <type><![CDATA[application/zip]]></type>
  </service>
</services>)";

std::vector<Route> readRoutes() {
    QString base = Settings::current().servicesUrl;
    // Each path in the table begins with a slash, so the base must not end in one. A base ending
    // in "//" loses both, and "/status" then follows with a single slash.
    while (base.endsWith('/'))
        base.chop(1);
    XmlElement table = *XmlElement::parse(ROUTE_TABLE);
    // Replaces the "%1" of the table. As this happens after parsing, an address containing "&"
    // cannot break the markup.
    table.setAttribute("serverURL", base);

    std::vector<Route> routes;
    // Keeps the order of the table, which is what the indices returned by `indexOf` refer to.
    for (const XmlElement& service : table.children("service")) {
        routes.push_back({.label = service.child("label").text(),
                          .url = table.attribute("serverURL") + service.child("url").text(),
                          .method = service.child("method").text(),
                          .header = service.child("header").text(),
                          .type = service.child("type").text()});
    }
    return routes;
}

} // namespace

Configurations::Configurations() : servicesData(readRoutes()) {}

int Configurations::indexOf(const QString& label) const {
    // Labels must match exactly, including case. "GETSTATUS" gives 0 and "RENDER" gives 4;
    // inserting a service in the table shifts the indices after it, so look them up and do not
    // store numbers elsewhere.
    const auto route = std::ranges::find(servicesData, label, &Route::label);
    // An unknown label throws, so that a returned index can be used on `servicesData` without a
    // check.
    if (route == servicesData.end())
        throw std::out_of_range("no route is labelled " + label.toStdString());
    return static_cast<int>(route - servicesData.begin());
}

} // namespace qm
