/*
 * Draws the page background, the title bars and the section heading with its optional Back and
 * Next buttons. Constructors build the parts, and those that a page needs afterwards are kept as
 * members. The title bars share a base that draws the bar and the menu button before the derived
 * class adds its own content to the left. The background differs from the rest: a new width or
 * height goes through `resize`, which clears it and builds it afresh.
 */
#include "ui/symbols/PageSymbols.h"

#include "runtime/display/Artwork.h"
#include "ui/theme/Entry.h"

namespace qm {

using namespace Theme;

namespace {

constexpr double MENU_WIDTH = 112;
constexpr double SECTION_HEIGHT = 112;
constexpr int STEPS = 3;

} // namespace

AssetBackground::AssetBackground() : Symbol({PAGE_WIDTH, PAGE_WIDTH}) {
    setCacheAsBitmap(true);
    resize(frame().size());
}

void AssetBackground::resize(QSizeF size) {
    // The child check lets the constructor's call through, as that one asks for the size the frame
    // already has. Later calls with an unchanged size cost nothing.
    if (numChildren() > 0 && size == frame().size())
        return;
    setFrameSize(size);
    graphics().clear();
    removeChildren();
    fillBox(*this, frame(), MIST);
    const auto doodles = add<Artwork>("ui/doodles.svg");
    // The artwork stands on the bottom edge. If it is taller than the background, its top is cut
    // off by the clip below.
    doodles->setY(size.height() - doodles->height());
    setClipRect(frame());
}

TitleBar::TitleBar() : Symbol({PAGE_WIDTH, TITLE_BAR_HEIGHT}) {
    fillBox(*this, frame(), SLATE);
    menu = named("menu", add<Pressable>(QRectF(PAGE_WIDTH - MENU_WIDTH, 0, MENU_WIDTH, TITLE_BAR_HEIGHT)));
    addIcon(*menu, {.name = "menu", .colour = PAPER, .size = 48}, menu->frame().center());
}

AssetAppTitleTop::AssetAppTitleTop() {
    constexpr double MARK_SIZE = 80;
    logo = named("logo", add<Pressable>(QRectF(0, 0, 400, TITLE_BAR_HEIGHT)));

    const auto mark = logo->add<Artwork>("ui/app-icon.svg");
    // Width alone sets the scale, and the centring below takes MARK_SIZE as the height too, so
    // both hold for square artwork.
    mark->setScale(MARK_SIZE / mark->width());
    mark->setPosition(SPACE_M, (TITLE_BAR_HEIGHT - MARK_SIZE) / 2);

    const QRectF wordBox = logo->frame().adjusted(SPACE_M + MARK_SIZE + SPACE_S, 0, 0, 0);
    const auto words = addLabel(*logo, "Quillmark Go", HEADING.in(PAPER), wordBox);
    words->addRange({.start = int(words->text().indexOf("Go")),
                     .length = 2,
                     .format = HEADING.in(ACCENT_ON_SLATE).format()});
}

AssetProjectTitleTop::AssetProjectTitleTop() {
    // The right edge comes to PAGE_WIDTH - MENU_WIDTH, just where the menu button starts.
    const QRectF box(SPACE_M, (TITLE_BAR_HEIGHT - TOUCH_TARGET) / 2, PAGE_WIDTH - MENU_WIDTH - SPACE_M,
                     TOUCH_TARGET);
    const auto entry = add<Entry>(box, TITLE.in(PAPER), ICON_SIZE + SPACE_S);
    fillBox(*entry, entry->frame().adjusted(0, SPACE_XS, 0, -SPACE_XS), SLATE_RAISED, CONTROL_RADIUS);
    addIcon(*entry, {.name = "pencil", .colour = MUTED_ON_SLATE, .size = 28},
            {box.width() - SPACE_L, TOUCH_TARGET / 2});
    projectName = named("projectName", entry->fieldEntry);
}

SectionTitle::SectionTitle(const Content& content) : Symbol({PAGE_WIDTH, SECTION_HEIGHT}) {
    constexpr double BUTTON_WIDTH = 184;
    fillBox(*this, frame(), PAPER);
    fillBox(*this, {0, SECTION_HEIGHT - 2, PAGE_WIDTH, 2}, HAIRLINE);

    // Equal insets on both sides keep the title centred on the page even when one button is
    // absent.
    QRectF titleBox = frame().adjusted(BUTTON_WIDTH + SPACE_XS, 0, -BUTTON_WIDTH - SPACE_XS, -2);
    if (content.step > 0) {
        addLabel(*this, QString("Step %1 of %2").arg(content.step).arg(STEPS), CAPTION.in(ACCENT).centred(),
                 titleBox.translated(0, -20));
        // The box's centre is at 55, so the caption lands at 35 and the title at 69.
        titleBox.translate(0, 14);
    }
    addLabel(*this, content.title, TITLE.centred(), titleBox);

    QRectF buttonBox(SPACE_XS, (SECTION_HEIGHT - 2 - 104) / 2, BUTTON_WIDTH, 104);
    if (content.back) {
        btnPrev = addButton(*this, "btnPrev", buttonBox,
                            {.label = "Back", .icon = "arrow-left", .look = NEUTRAL, .margin = SPACE_S});
    }
    if (content.next) {
        buttonBox.moveRight(PAGE_WIDTH - SPACE_XS);
        btnNext = addButton(*this, "btnNext", buttonBox,
                            {.label = "Next", .icon = "arrow-right", .iconLast = true, .margin = SPACE_S});
    }
}

} // namespace qm
