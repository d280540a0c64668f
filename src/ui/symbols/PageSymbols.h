// What the pages have in common: the background and the two bars at the top.
#pragma once

#include "ui/theme/Button.h"

namespace qm {

/// Draws itself anew at every size, so that its pattern is never stretched.
class AssetBackground : public Symbol {
public:
    AssetBackground();

    void setWidth(double width) override { resize({width, height()}); }
    void setHeight(double height) override { resize({width(), height}); }

private:
    void resize(QSizeF size);
};

class TitleBar : public Symbol {
public:
    PressablePtr menu;

protected:
    TitleBar();
};

class AssetAppTitleTop : public TitleBar {
public:
    AssetAppTitleTop();

    PressablePtr logo;
};

class AssetProjectTitleTop : public TitleBar {
public:
    AssetProjectTitleTop();

    TextFieldPtr projectName;
};

/// Says which page this is, between the buttons that lead on and back. A button that it lacks is null.
class SectionTitle : public Symbol {
public:
    PressablePtr btnPrev, btnNext;

protected:
    struct Content {
        QString title;
        /// The page's place in the workflow; 0 for a page outside it.
        int step = 0;
        bool back = false;
        bool next = false;
    };

    explicit SectionTitle(const Content& content);
};

struct AssetSectionTitle_Script : SectionTitle {
    AssetSectionTitle_Script() : SectionTitle({.title = "Write your script", .step = 1, .next = true}) {}
};

struct AssetSectionTitle_ImageVoice : SectionTitle {
    AssetSectionTitle_ImageVoice()
        : SectionTitle({.title = "Pictures and voice", .step = 2, .back = true, .next = true}) {}
};

struct AssetSectionTitle_YourVideo : SectionTitle {
    AssetSectionTitle_YourVideo() : SectionTitle({.title = "Your video", .step = 3, .back = true}) {}
};

struct AssetSectionTitle_BrowseProjects : SectionTitle {
    AssetSectionTitle_BrowseProjects() : SectionTitle({.title = "Your projects", .back = true}) {}
};

} // namespace qm
