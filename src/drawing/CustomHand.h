#pragma once

#include "drawing/handUtils/HandClip.h"
#include "runtime/formats/Xml.h"
#include "runtime/storage/File.h"

#include <optional>

namespace qm {

class EmptyHand;

/// A hand record: one of the built-in hands, known by a fixed id, or a hand made of one or two images,
/// known by their digests. Its file operations throw `FileError`.
class CustomHand {
public:
    static constexpr int NO_OF_FIXED_HANDS = 6;
    static constexpr QLatin1StringView DEFAULT_RIGHT{"default_right"};
    static constexpr QLatin1StringView DEFAULT_LEFT{"default_left"};
    static constexpr QLatin1StringView DEFAULT_NOHAND{"default_nohand"};
    static constexpr QLatin1StringView DEFAULT_ZIP{"default_zip"};
    static constexpr QLatin1StringView DEFAULT_STITCH{"default_stitch"};
    static constexpr QLatin1StringView DEFAULT_SLICER{"default_slicer"};
    /// The name by which the element view knows that no hand is shown.
    static constexpr QLatin1StringView NO_HAND_NAME{"No Hand"};
    static constexpr QLatin1StringView STORE_NAME{"customhands.xml"};

    /// One clip of each built-in hand serves every record and every canvas. The first record makes them.
    static inline std::shared_ptr<HandClip> HAND_RIGHT, HAND_LEFT, HAND_NOHAND, HAND_ZIP, HAND_STITCH,
        HAND_SLICER;
    /// Where the image files lie.
    static inline File customHandFolder;
    /// The number that the next hand without a name gets.
    static inline int assignHandName = 1;

    CustomHand();

    /// New records of the built-in hands, the right hand first.
    static std::vector<std::shared_ptr<CustomHand>> builtInHands();

    bool isEmbeddedHand() const;
    /// Whether the clip turns along the stroke in place of changing pose: tools and one-image hands do.
    bool turnsAlongStroke() const;

    /// The hand's id, derived from its images while it has none.
    const QString& getMD5() const;
    /// Sets the id, or, given none, derives it anew.
    void createMD5(const QString& id = {});
    bool alreadyExist(const CustomHand& other) const { return getMD5() == other.getMD5(); }

    /// Sets `handAsset`. The images appear in it once they are decoded, in a later turn.
    void buildHand();
    /// A clip of its own for an image hand; the shared one for a built-in hand.
    std::shared_ptr<HandClip> handAssetCopy() const;

    /// Without images, the record names the image files by `uniqueID`.
    XmlElement getAsXML(bool withImages) const;
    /// True when the record carried images, which are then written to the image files.
    bool setFromXML(const XmlElement& xml);

    void saveFiles() const;
    void deleteFiles() const;

    quint32 uniqueID;
    QString handName;
    std::optional<QByteArray> handImage1, handImage2;
    /// Where the images lie, relative to a point 100 left of and above the pen tip.
    QPointF offset1, offset2;
    /// The hand goes under the elements.
    bool handBehind = false;
    /// The record's place among the hands that an old folio carried.
    int obsoleteIndex = 0;
    std::shared_ptr<HandClip> handAsset;

private:
    QString derivedID() const;
    void showImagesIn(EmptyHand& clip) const;
    void readImageFiles();

    mutable QString _md5;
};

using CustomHandPtr = std::shared_ptr<CustomHand>;

} // namespace qm
