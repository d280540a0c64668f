/*
 * Represents one hand that can be shown drawing: a built-in one, whose clip is shared between
 * instances, or one of the user, whose clip is built from one or two images. The id in `_md5`
 * decides which of the two it is, so a built-in hand needs it before `buildHand` runs. A user's
 * hand derives its id from its images, which lie in files named by `uniqueID`. Reading a record
 * restores the fields, images and id, and then builds the clip.
 */
#include "drawing/CustomHand.h"

#include "drawing/EmptyHand.h"
#include "drawing/TimeBasedID.h"
#include "drawing/element/FolioAttributes.h"
#include "drawing/handUtils/HandAssets.h"
#include "runtime/display/ImageLoaderView.h"
#include "runtime/formats/Digest.h"

#include <array>

namespace qm {
namespace {

constexpr QPointF IMAGE_ORIGIN{-100, -100};

// `clip` points at the shared variable and not at a clip, since the table is constant while the
// clips are made later, by `makeSharedClips`.
struct BuiltIn {
    QLatin1StringView id;
    QLatin1StringView name;
    std::shared_ptr<HandClip>* clip;
    bool tool = false;
};

constexpr std::array<BuiltIn, CustomHand::NO_OF_FIXED_HANDS> BUILT_INS{{
    {CustomHand::DEFAULT_RIGHT, QLatin1StringView("Default"), &CustomHand::HAND_RIGHT},
    {CustomHand::DEFAULT_LEFT, QLatin1StringView("Default (Left)"), &CustomHand::HAND_LEFT},
    {CustomHand::DEFAULT_NOHAND, CustomHand::NO_HAND_NAME, &CustomHand::HAND_NOHAND},
    {CustomHand::DEFAULT_SLICER, CustomHand::DEFAULT_SLICER, &CustomHand::HAND_SLICER, true},
    {CustomHand::DEFAULT_STITCH, CustomHand::DEFAULT_STITCH, &CustomHand::HAND_STITCH, true},
    {CustomHand::DEFAULT_ZIP, CustomHand::DEFAULT_ZIP, &CustomHand::HAND_ZIP, true},
}};

const BuiltIn* findBuiltIn(const QString& id) {
    const auto* found = std::ranges::find_if(BUILT_INS, [&](const BuiltIn& hand) { return hand.id == id; });
    return found == BUILT_INS.end() ? nullptr : found;
}

void makeSharedClips() {
    // All the clips are made together, so the first stands for the rest.
    if (CustomHand::HAND_RIGHT)
        return;
    CustomHand::HAND_RIGHT = std::make_shared<AssetDefaultHand>();
    CustomHand::HAND_LEFT = std::make_shared<AssetDefaultHandLeft>();
    CustomHand::HAND_NOHAND = std::make_shared<EmptyHand>();
    CustomHand::HAND_SLICER = std::make_shared<HandSlicerAsset>();
    CustomHand::HAND_STITCH = std::make_shared<HandStitchAsset>();
    CustomHand::HAND_ZIP = std::make_shared<AssetHandZip>();
}

/// A store from before there was an image folder holds its images itself, so a copy of it is kept.
void setUpImageFolder() {
    const File folder = DrawGlobals::docsPath("Hands").file;
    // The exchange remembers the folder, so while it stays the same, only the first hand made goes
    // on to look at the disk.
    if (std::exchange(CustomHand::customHandFolder, folder) == folder || folder.exists())
        return;
    try {
        folder.createFolder();
        if (const File store = DrawGlobals::docsPath(CustomHand::STORE_NAME).file; store.exists())
            store.copyTo(DrawGlobals::docsPath(store.name().replace(".xml", ".old")).file);
    } catch (const FileError& error) {
        // The built-in hands need no folder, so the video still plays.
        SupportLog::report("drawing::CustomHand", error.what(), LogLevel::CaughtError);
    }
}

File imageFile(quint32 id, int pose) {
    return CustomHand::customHandFolder.resolve(QString("%1.hand%2").arg(id).arg(pose));
}

/// Several hands of one folio are read within a millisecond, and must not share their image files.
quint32 unusedID() {
    // `setFromXML` writes the images of one hand before the next hand asks for a number: if
    // "500.hand1" exists, the next one gets 501.
    quint32 id = timeBasedID();
    while (imageFile(id, 1).exists())
        ++id;
    return id;
}

std::optional<QByteArray> readIfThere(const File& file) {
    return file.exists() ? std::optional(file.read()) : std::nullopt;
}

/// Older writers put "undefined" for what they lacked.
bool isSet(const QString& text) {
    return !text.isEmpty() && text != u"undefined";
}

std::optional<QByteArray> decodeImage(const QString& base64) {
    return isSet(base64) ? std::optional(QByteArray::fromBase64(base64.toLatin1())) : std::nullopt;
}

void showImage(Sprite& holder, const std::optional<QByteArray>& image, QPointF offset) {
    holder.removeChildren();
    if (!image || image->isEmpty())
        return;
    const auto loader = holder.add<ImageLoaderView>();
    loader->setPosition(IMAGE_ORIGIN + offset);
    loader->loadBytes(*image);
}

} // namespace

CustomHand::CustomHand() : uniqueID(timeBasedID()) {
    setUpImageFolder();
    makeSharedClips();
}

std::vector<CustomHandPtr> CustomHand::builtInHands() {
    std::vector<CustomHandPtr> hands;
    for (const BuiltIn& builtIn : BUILT_INS) {
        const CustomHandPtr& hand = hands.emplace_back(std::make_shared<CustomHand>());
        // The id comes first, because `buildHand` picks the shared clip by it.
        hand->createMD5(builtIn.id);
        hand->handName = builtIn.name;
        hand->buildHand();
    }
    return hands;
}

bool CustomHand::isEmbeddedHand() const {
    return findBuiltIn(_md5) != nullptr;
}

// Built-in tools turn and the other built-in hands do not; a user's hand turns when it has no
// second image.
bool CustomHand::turnsAlongStroke() const {
    const BuiltIn* builtIn = findBuiltIn(_md5);
    return builtIn != nullptr ? builtIn->tool : !handImage2;
}

// The id is derived on first use and then kept; without a first image it stays empty and is tried
// again next time. After the images change, `createMD5` has to be called to renew it.
const QString& CustomHand::getMD5() const {
    if (_md5.isEmpty())
        _md5 = derivedID();
    return _md5;
}

void CustomHand::createMD5(const QString& id) {
    _md5 = id.isEmpty() ? derivedID() : id;
}

// A built-in id is never replaced by a hash. For a user's hand, the hash of the second image is
// appended to that of the first, so hands that differ only in the second image get different ids.
QString CustomHand::derivedID() const {
    if (isEmbeddedHand())
        return _md5;
    if (!handImage1)
        return {};
    return Digest::md5(*handImage1) + (handImage2 ? Digest::md5(*handImage2) : QString());
}

void CustomHand::buildHand() {
    if (const BuiltIn* builtIn = findBuiltIn(_md5)) {
        handAsset = *builtIn->clip;
        return;
    }
    if (!handImage1)
        return;
    if (handImage2 && handImage2->isEmpty())
        handImage2.reset();
    // The hand's own clip is refilled, so whoever holds it sees the new images. `HAND_NOHAND` is
    // an `EmptyHand` too, but it is shared, and images put there would show up wherever no hand is
    // wanted.
    auto clip = std::dynamic_pointer_cast<EmptyHand>(handAsset);
    if (!clip || clip == HAND_NOHAND)
        clip = std::make_shared<EmptyHand>();
    showImagesIn(*clip);
    handAsset = clip;
}

// A user's hand gives a fresh clip at each call, which can be posed apart from `handAsset`; a
// built-in hand gives the shared clip itself.
std::shared_ptr<HandClip> CustomHand::handAssetCopy() const {
    if (const BuiltIn* builtIn = findBuiltIn(_md5))
        return *builtIn->clip;
    auto clip = std::make_shared<EmptyHand>();
    if (handImage1)
        showImagesIn(*clip);
    return clip;
}

void CustomHand::showImagesIn(EmptyHand& clip) const {
    showImage(*clip.hand1(), handImage1, offset1);
    showImage(*clip.hand2(), handImage2, offset2);
    clip.gotoAndStop(HandClip::DOWN_POSE);
}

XmlElement CustomHand::getAsXML(bool withImages) const {
    XmlElement xml("customHand");
    xml.setAttribute("handName", handName);
    xml.setAttribute("md5", _md5);
    xml.setAttribute("handBehind", DrawGlobals::boolToStr(handBehind));
    xml.setAttribute("offset1X", offset1.x());
    xml.setAttribute("offset1Y", offset1.y());
    xml.setAttribute("offset2X", offset2.x());
    xml.setAttribute("offset2Y", offset2.y());
    if (!withImages) {
        // Without images, the record needs `uniqueID` to lead back to the files. With images it is
        // left out, and `setFromXML` then picks an unused number.
        xml.setAttribute("uniqueID", uniqueID);
        return xml;
    }
    xml.setAttribute("handImage1", QString::fromLatin1(handImage1.value_or(QByteArray()).toBase64()));
    if (handImage2)
        xml.setAttribute("handImage2", QString::fromLatin1(handImage2->toBase64()));
    return xml;
}

bool CustomHand::setFromXML(const XmlElement& element) {
    const FolioAttributes xml(element);
    offset1 = {xml.number("offset1X"), xml.number("offset1Y")};
    if (!xml.text("offset2X").isEmpty())
        offset2 = {xml.number("offset2X"), xml.number("offset2Y")};
    handBehind = xml.flag("handBehind");
    handName =
        isSet(xml.text("handName")) ? xml.text("handName") : "Hand " + QString::number(assignHandName++);
    uniqueID = xml.id("uniqueID") != 0 ? xml.id("uniqueID") : unusedID();

    // Embedded images win: the id is computed from them and not taken from the record, and they go
    // to files at once, which also marks the number as used.
    const bool carriesImages = isSet(xml.text("handImage1"));
    if (carriesImages) {
        handImage1 = decodeImage(xml.text("handImage1"));
        handImage2 = decodeImage(xml.text("handImage2"));
        createMD5();
        saveFiles();
    } else {
        _md5 = xml.text("md5");
        if (!isEmbeddedHand())
            readImageFiles();
    }
    buildHand();
    return carriesImages;
}

void CustomHand::readImageFiles() {
    handImage1 = readIfThere(imageFile(uniqueID, 1));
    handImage2 = handImage1 ? readIfThere(imageFile(uniqueID, 2)) : std::nullopt;
}

void CustomHand::saveFiles() const {
    if (!handImage1)
        return;
    imageFile(uniqueID, 1).write(*handImage1);
    // A leftover second file would be read back as part of this hand, so it is removed when there
    // is no second image.
    if (handImage2)
        imageFile(uniqueID, 2).write(*handImage2);
    else
        imageFile(uniqueID, 2).remove();
}

void CustomHand::deleteFiles() const {
    imageFile(uniqueID, 1).remove();
    imageFile(uniqueID, 2).remove();
}

} // namespace qm
