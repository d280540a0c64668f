// The rows of the sentence list and of the project list.
#pragma once

#include "ui/theme/Button.h"

namespace qm {

/// A row's card. It is drawn anew at the height that it is given, so its corners stay round.
class RowBacking : public Symbol {
public:
    RowBacking() : Symbol({Theme::PAGE_WIDTH, 0}) {}

    void setHeight(double height) override;
};

struct AssetSentencePanel : Sprite {
    AssetSentencePanel();

    std::shared_ptr<RowBacking> backing;
    TextFieldPtr words;
};

/// The switch between a sentence's picture and no picture. A veil lies over the side that is not selected.
class AssetNoImageChoice : public Symbol {
public:
    enum class Side { Picture, NoPicture };

    /// Without `picturesOnOffer` the picture side says so, and does not invite a press.
    explicit AssetNoImageChoice(bool picturesOnOffer);

    void show(Side side);

    SpritePtr content;
    PressablePtr darkLeft, darkRight;

private:
    SpritePtr _tiles, _changeHint;
};

struct AssetTimingForSentence : Symbol {
    AssetTimingForSentence();

    TextFieldPtr timing;
};

struct AssetVoiceoverRecord : Pressable {
    AssetVoiceoverRecord();

    SpritePtr recordBacking, recorded;
};

class AssetProjectPanel : public Symbol {
public:
    struct Thumbnail : Sprite {
        SpritePtr content = named("content", add());
    };

    AssetProjectPanel();

    TextFieldPtr projectName, script, countSentence, countImage, countAudio;
    std::shared_ptr<Thumbnail> thumbnail;
    PressablePtr btnBin;
};

/// Shown in place of the rows when no project is stored.
struct AssetNoProjects : Symbol {
    AssetNoProjects();
};

} // namespace qm
