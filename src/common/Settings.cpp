#include "common/Settings.h"

#include "runtime/storage/File.h"

namespace qm {
namespace {

struct Variable {
    const char* name;
    QString Settings::*field;
};

constexpr Variable VARIABLES[] = {
    {"QUILLMARK_STORAGE", &Settings::storage},
    {"QUILLMARK_SERVICES_URL", &Settings::servicesUrl},
    {"QUILLMARK_SITE_URL", &Settings::siteUrl},
};

} // namespace

Settings& Settings::current() {
    static Settings settings = fromEnvironment();
    return settings;
}

Settings Settings::fromEnvironment() {
    Settings settings;
    for (const auto& [name, field] : VARIABLES)
        settings.*field = qEnvironmentVariable(name);
    if (settings.storage.isEmpty())
        settings.storage = File::userDataFolder().resolve("quillmark").nativePath();
    return settings;
}

} // namespace qm
