#pragma once

#include "bus/Message.h"
#include "database/assetProxies/HandDetails.h"
#include "database/assetProxies/ProxyBase.h"
#include "drawing/CustomHand.h"

namespace qm {

/// The hands that one canvas knows: the built-in ones, then those of the user, which are kept in the
/// hand store. Writing the store throws `FileError`.
class HandsProxy : public ProxyBase {
public:
    static constexpr QLatin1StringView CUSTOM_HANDS_STORE = CustomHand::STORE_NAME;
    static constexpr Message<> MSG_GOT_ONLINEHANDS{"msg_got_onlinehands"};

    const std::vector<CustomHandPtr>& hands() const { return _hands; }

    /// Looks here, then in the store. Never none: an unknown id gives the right hand.
    CustomHandPtr getHandFromMD5(const QString& id);

    /// Adds a hand, or puts it in the place of one with the same id. Returns the hand that is
    /// registered afterwards.
    CustomHandPtr addUpdateHand(const CustomHandPtr& hand, bool save, bool keepExisting = false);

    /// Writes the user's hands to the store, beside those that are stored already.
    void saveHands() const;
    /// Adds the hands of a `hands` document. It always appends.
    void setupHands(const std::optional<QByteArray>& bytes, bool append = false);
    static std::optional<QByteArray> getHandsXMLAsBA();

    /// Nothing until the online library has answered.
    const std::optional<std::vector<HandDetails>>& handsLibrary() const { return _onlineHandsLibraries; }
    /// Sends no request: there is no online hand library to ask.
    void getOnlineHands(const QJsonObject& /*request*/) {}
    /// Takes in a reply of the online hand library.
    void handleOnlineHands(const database::Response& response);

private:
    CustomHandPtr find(const QString& id) const;
    CustomHandPtr loadFromStore(const QString& id);

    std::vector<CustomHandPtr> _hands = CustomHand::builtInHands();
    std::optional<std::vector<HandDetails>> _onlineHandsLibraries;
};

} // namespace qm
