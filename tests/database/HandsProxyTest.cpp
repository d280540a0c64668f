/*
 * Checks the registry of custom hands and the store behind it, customhands.xml. A new HandsProxy
 * reads the stored hands, so most tests save through one registry and look the hand up in another.
 * Hands are identified by the MD5 digest of their image, which decides whether an added hand is
 * new or known. The last test covers the separate online library, which is filled from server
 * replies.
 */
#include "database/assetProxies/HandsProxy.h"

#include "bus/OrvelleBus.h"
#include "common/DrawGlobals.h"
#include "drawing/FolioTest.h"
#include "runtime/formats/Digest.h"

#include <QJsonDocument>

namespace qm {
namespace {

using HandStore = AppTest;

// The stale digest must give way to the one computed from the image, and "undefined" stands for no
// second image. Only the x offset is given, so y stays 0.
CustomHandPtr imageHand(const QString& name, const QByteArray& image) {
    auto hand = std::make_shared<CustomHand>();
    hand->setFromXML(xmlOf("customHand", {{"handName", name},
                                          {"md5", "stale"},
                                          {"offset1X", "7"},
                                          {"handImage1", image.toBase64()},
                                          {"handImage2", "undefined"}}));
    return hand;
}

TEST_F(HandStore, ASavedHandComesBackWithItsImageAndANameOutsideAscii) {
    const QString name = "Zoë’s 手 🖍";
    HandsProxy().addUpdateHand(imageHand(name, "pixels"), true);
    EXPECT_TRUE(
        std::ranges::all_of(*HandsProxy::getHandsXMLAsBA(), [](char byte) { return (byte & 0x80) == 0; }));

    // An unknown digest gives the default right hand and not null, so a lost hand shows up as a
    // wrong name below.
    const CustomHandPtr found = HandsProxy().getHandFromMD5(Digest::md5("pixels"));
    EXPECT_EQ(found->handName, name);
    EXPECT_EQ(found->handImage1, "pixels");
    EXPECT_EQ(found->handImage2, std::nullopt);
    EXPECT_EQ(found->offset1, QPointF(7, 0));
}

TEST_F(HandStore, SavingAHandLosesNoOtherHand) {
    // Two registries, within one millisecond.
    HandsProxy().addUpdateHand(imageHand("", "first"), true);
    // The second registry has to load the first hand before it writes, or the file would hold the
    // second alone.
    HandsProxy().addUpdateHand(imageHand("", "second"), true);
    HandsProxy proxy;
    EXPECT_EQ(proxy.getHandFromMD5(Digest::md5("first"))->handImage1, "first");
    // A hand without a name gets one from its number.
    EXPECT_EQ(proxy.getHandFromMD5(Digest::md5("second"))->handName, "Hand 2");
}

TEST_F(HandStore, AKnownHandIsKeptOrReplacedAsAsked) {
    HandsProxy proxy;
    const CustomHandPtr first = proxy.addUpdateHand(imageHand("first", "same"), false);
    // The last argument keeps the known hand: the first object comes back, and nothing is written
    // although saving was asked for.
    EXPECT_EQ(proxy.addUpdateHand(imageHand("second", "same"), true, true), first);
    EXPECT_EQ(HandsProxy::getHandsXMLAsBA(), std::nullopt);
    // Without that argument the new hand replaces the one with the same image, so the count stays
    // at one above the fixed hands.
    proxy.addUpdateHand(imageHand("third", "same"), false);
    ASSERT_EQ(proxy.hands().size(), CustomHand::NO_OF_FIXED_HANDS + 1);
    EXPECT_EQ(proxy.hands().back()->handName, "third");
}

TEST_F(HandStore, ADamagedStoreIsCopiedAsideAndGivesTheRightHand) {
    DrawGlobals::docsPath("customhands.xml").writeFile("<hands><customHand");
    HandsProxy proxy;
    // Creating the registry is enough to make the copy.
    EXPECT_EQ(DrawGlobals::docsPath("customhands.old").readFile(), "<hands><customHand");
    EXPECT_EQ(proxy.getHandFromMD5("unknown")->getMD5(), "default_right");
    proxy.setupHands(HandsProxy::getHandsXMLAsBA());
    EXPECT_TRUE(SupportLog::getLog().contains("setupHands: "));
}

TEST_F(HandStore, TheOnlineLibraryIsReadOnce) {
    const auto reply = [](const char* json) {
        return database::Response{.success = true, .dataStore = QJsonDocument::fromJson(json).object()};
    };
    int announcements = 0;
    const Subscription listener =
        OrvelleBus::listen(HandsProxy::MSG_GOT_ONLINEHANDS, [&] { ++announcements; });
    HandsProxy proxy;
    proxy.handleOnlineHands(
        reply(R"({"items": [{"id": 4, "resources": {"hand1": {"url": "/library/hands/a.png"}}}]})"));
    proxy.handleOnlineHands(reply(R"({"items": []})"));
    // The second reply is announced too, but its empty list does not replace the library.
    EXPECT_EQ(announcements, 2);
    ASSERT_EQ(proxy.handsLibrary()->size(), 1);
    EXPECT_EQ(proxy.handsLibrary()->front().uid, 4);
    // The reply has no second hand, so the file of the first is used, reduced to the last part of
    // its path.
    EXPECT_EQ(proxy.handsLibrary()->front().handTwoFile, "a.png");
}

} // namespace
} // namespace qm
