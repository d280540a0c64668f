/*
 * Sends analytics hits as form posts to the configured endpoint. The log methods hand their own
 * fields to sendHit, which asks checkAvailable first and then adds the common fields. The shared
 * flag starts out false, so a hit that comes before a successful probe is dropped and sets off a
 * probe instead. The probe's answer raises the flag, and a hit whose transfer fails lowers it
 * again. With no endpoint configured nothing is sent, so the flag stays false.
 */
#include "server/GoogleLog.h"

#include "bus/OrvelleBus.h"
#include "common/Settings.h"
#include "common/utilities/StoreUtilities.h"
#include "runtime/Device.h"
#include "runtime/formats/Digest.h"
#include "runtime/net/Http.h"
#include "runtime/time/Clock.h"

#include <QRandomGenerator>

namespace qm {
namespace {

constexpr auto MACHINE_ID_KEY = "machineID";
constexpr int MAX_CATEGORY_LENGTH = 150;
constexpr int MAX_TEXT_LENGTH = 500;

/// The endpoint has answered a probe, and no hit has failed since.
bool available = false;

QString newMachineId() {
    const Device& device = Device::current();
    const QStringList capabilities{device.os,
                                   device.runtimeVersion,
                                   device.playerType,
                                   device.language,
                                   QString::number(device.screenResolution.width()),
                                   QString::number(device.screenResolution.height())};
    // The time in milliseconds and the device's traits, joined by "&", make up the hashed text.
    // Two devices of the same kind started in the same millisecond would hash alike, so a random
    // number from 0 to 4999 follows the digest.
    const QString seed = QString::number(Clock::date().toMSecsSinceEpoch()) + capabilities.join('&');
    return Digest::sha1(seed.toUtf8()) + QString::number(QRandomGenerator::global()->bounded(5000));
}

QString storedMachineId() {
    KeyValueStore store(MACHINE_ID_KEY);
    if (store.value(MACHINE_ID_KEY).toString().isEmpty()) {
        store.setValue(MACHINE_ID_KEY, newMachineId());
        StoreUtilities::flushOrReport(store, "server::GoogleLog");
    }
    return store.value(MACHINE_ID_KEY).toString();
}

void callEndpoint(HttpMethod method, FormFields fields, std::function<void(const HttpReply&)> onDone) {
    // The exchanges end after this function has returned, so their handles are kept in a static.
    static Subscriptions underWay;
    const QString& endpoint = Settings::current().analyticsUrl;
    if (endpoint.isEmpty())
        return;
    underWay += Http::send(
        {.url = endpoint, .method = method, .form = std::move(fields), .redirects = Redirects::Anywhere},
        {.onDone = std::move(onDone)});
}

void sendHit(const char* type, const FormFields& fieldsOfType) {
    if (!GoogleLog::checkAvailable())
        return;
    const Settings& settings = Settings::current();
    FormFields fields{{"v", "1"},     {"tid", settings.trackingId}, {"cid", GoogleLog::machineID()},
                      {"an", "qmgo"}, {"av", GoogleLog::AV_STRING}, {"aid", settings.appIdentifier},
                      {"t", type}};
    fields.insert(fields.end(), fieldsOfType.begin(), fieldsOfType.end());
    callEndpoint(HttpMethod::Post, std::move(fields), [](const HttpReply& reply) {
        // Only a failed transfer is looked at here, not the reply's status. The lost hit is not
        // sent again; the next one starts a probe.
        if (reply.transferError)
            available = false;
    });
}

} // namespace

QString GoogleLog::machineID() {
    // The store is read once per run, on the first call. Later hits carry the same id even if the
    // store changes meanwhile.
    static const QString id = storedMachineId();
    return id;
}

bool GoogleLog::checkAvailable() {
    if (available)
        return true;
    // The answer comes after the return, so the call that starts a probe still gets false. Callers
    // that need the outcome listen for MSG_GOT_CONNECTION, which is not told when the probe fails.
    callEndpoint(HttpMethod::Get, {}, [](const HttpReply& reply) {
        if (reply.transferError)
            return;
        available = true;
        OrvelleBus::tell(MSG_GOT_CONNECTION, true);
    });
    return false;
}

void GoogleLog::logEvent(const QString& category, const QString& action, const QString& label, int value) {
    sendHit("event", {{"ExtUID", uid},
                      {"ec", category.left(MAX_CATEGORY_LENGTH)},
                      {"ea", action.left(MAX_TEXT_LENGTH)},
                      {"el", label.left(MAX_TEXT_LENGTH)},
                      {"ev", QString::number(value)}});
}

void GoogleLog::logScreen(const QString& screenName) {
    sendHit("screenview", {{"cd", screenName}});
}

void GoogleLog::logException(const QString& description, bool fatal) {
    sendHit("exception", {{"exd", description}, {"exf", fatal ? "1" : "0"}});
}

} // namespace qm
