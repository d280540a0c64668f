/*
 * Keeps the list of hands that one canvas can use, in step with the hand store on disk. Lookups go
 * by id, first through the list and then through the store, and a stored hand that is found joins
 * the list. Saving merges the list with the records already stored, because the list need not know
 * them all. The online library's reply goes into a separate list of details and is announced over
 * the bus.
 */
#include "database/assetProxies/HandsProxy.h"

#include "bus/OrvelleBus.h"
#include "common/DrawGlobals.h"
#include "common/ui/utilities/SupportLog.h"
#include "osprey/Debug.h"

#include <QJsonArray>

namespace qm {
namespace {

constexpr auto REPORTER = "database.assetProxies::HandsProxy";

/// None when the store is missing or malformed.
std::vector<XmlElement> storedRecords() {
    const std::optional<QByteArray> bytes = HandsProxy::getHandsXMLAsBA();
    return bytes ? XmlElement::parseBytes(*bytes).valueOr({}).children() : std::vector<XmlElement>();
}

void reportSetupFailure(const QString& reason) {
    Debug::error("Error: " + reason);
    SupportLog::report(REPORTER, "setupHands: " + reason, LogLevel::CaughtError);
}

} // namespace

CustomHandPtr HandsProxy::getHandFromMD5(const QString& id) {
    CustomHandPtr hand = find(id);
    if (!hand)
        hand = loadFromStore(id);
    return hand ? hand : _hands.front();
}

CustomHandPtr HandsProxy::find(const QString& id) const {
    const auto found = std::ranges::find(_hands, id, &CustomHand::getMD5);
    return found == _hands.end() ? nullptr : *found;
}

CustomHandPtr HandsProxy::loadFromStore(const QString& id) {
    try {
        for (const XmlElement& record : storedRecords()) {
            if (record.attribute("md5") != id)
                continue;
            auto hand = std::make_shared<CustomHand>();
            hand->setFromXML(record);
            // Once registered, the hand is found in the list the next time, without reading the
            // store.
            return _hands.emplace_back(std::move(hand));
        }
    } catch (const FileError& error) {
        SupportLog::report(REPORTER, QString("getHandFromMD5: ") + error.what(), LogLevel::CaughtError);
    }
    return nullptr;
}

CustomHandPtr HandsProxy::addUpdateHand(const CustomHandPtr& hand, bool save, bool keepExisting) {
    if (!hand)
        return nullptr;
    // The search runs from the back, so among several matches the one added last is replaced or
    // returned.
    const auto existing = std::find_if(_hands.rbegin(), _hands.rend(), [&](const CustomHandPtr& other) {
        return hand->alreadyExist(*other);
    });
    if (existing == _hands.rend())
        _hands.push_back(hand);
    else if (keepExisting)
        return *existing;
    else
        *existing = hand;

    if (save && !hand->isEmbeddedHand()) {
        // The order matters: `buildHand` drops an empty second image, which would otherwise enter
        // the id made by `createMD5`. The image files are written before the store, whose new
        // records hold no images and rely on those files.
        hand->buildHand();
        hand->createMD5();
        hand->saveFiles();
        saveHands();
    }
    return hand;
}

// With A and B stored, and B and C listed as the user's hands, the store ends up with A, B, C,
// where B is written anew from the list.
void HandsProxy::saveHands() const {
    XmlElement root("hands");
    // Every canvas starts with the built-in hands alone, so most stored hands are unknown to this one.
    for (const XmlElement& record : storedRecords()) {
        if (!find(record.attribute("md5")))
            root.appendChild(record);
    }
    for (const CustomHandPtr& hand : _hands) {
        if (!hand->isEmbeddedHand())
            root.appendChild(hand->getAsXML(false));
    }
    DrawGlobals::docsPath(CUSTOM_HANDS_STORE).writeFile(root.toAscii());
}

void HandsProxy::setupHands(const std::optional<QByteArray>& bytes, bool /*append*/) {
    if (!bytes)
        return;
    const Result<XmlElement> root = XmlElement::parseBytes(*bytes);
    if (!root) {
        reportSetupFailure(root.error());
        return;
    }
    bool carriedImages = false;
    try {
        for (const XmlElement& record : root->children("customHand")) {
            auto hand = std::make_shared<CustomHand>();
            carriedImages |= hand->setFromXML(record);
            _hands.push_back(std::move(hand));
        }
    } catch (const FileError& error) {
        // Hands read before the failure stay in the list.
        reportSetupFailure(error.what());
    }
    // Reading such a hand wrote its images to files; the store must now record the hand, or
    // nothing would lead back to them.
    if (carriedImages)
        saveHands();
}

std::optional<QByteArray> HandsProxy::getHandsXMLAsBA() {
    return DrawGlobals::docsPath(CUSTOM_HANDS_STORE).readFile();
}

void HandsProxy::handleOnlineHands(const database::Response& response) {
    if (!response.success) {
        Debug::error(response.status);
        if (origin() != nullptr)
            origin()->fatalError(response.serverErrorMsg);
        return;
    }
    if (!response.dataStore)
        return;
    // The first library is kept; a later successful reply with data only sends the message again.
    if (!_onlineHandsLibraries) {
        auto& library = _onlineHandsLibraries.emplace();
        const QJsonArray items = response.dataStore->value(u"items").toArray();
        for (const auto& item : items)
            library.emplace_back(item.toObject());
    }
    OrvelleBus::tell(MSG_GOT_ONLINEHANDS);
}

} // namespace qm
