#pragma once

#include <QString>

namespace qm {

/// Reports logins to the maker's own analytics, and keeps the installation uuid that it hands back.
class OrvelleAnalytics {
public:
    static constexpr auto SO_UUID = "orvelleAnalyticsUuid";

    static void reportUserLogin(const QString& userId);
};

} // namespace qm
