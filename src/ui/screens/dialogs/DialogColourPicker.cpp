#include "ui/screens/dialogs/DialogColourPicker.h"

#include "common/ui/utilities/ImageFunctions.h"
#include "ui/controls/Scroller.h"
#include "ui/screens/dialogs/Palettes.h"
#include "ui/symbols/SampleSymbols.h"

#include <span>

namespace qm {

DialogColourPicker::DialogColourPicker(Message<int> messageOnChoose, Palette palette,
                                       const ExtraCell& extra) {
    std::span<const Rgb> colours = Palettes::fullColours;
    if (palette == Palette::Whites)
        colours = Palettes::whiteColours;
    if (extra.symbol) {
        addCell(extra.symbol, extra.additionalOptionMessage);
        colours = colours.subspan(1, colours.size() - 2);
    }
    for (const Rgb colour : colours) {
        const auto sample = std::make_shared<AssetColourSample>();
        ImageFunctions::recolour(sample->colourMe, colour);
        addCell(sample, {messageOnChoose, int(colour)});
    }

    const double cellsHeight = gridHeight(_cells->numChildren());
    const auto holder = std::make_shared<ContainerBase>();
    holder->add<AssetChooserSheet>(cellsHeight);
    holder->addChild(_cells);
    holder->setWidth(Theme::PAGE_WIDTH);
    // The cancel bar lies over the foot of the pane: the last row must be able to clear it, and the
    // scroll bar must not go under it.
    holder->setHeight(cellsHeight + Theme::GRID_STEP);
    const auto scroller = Scroller::forList(holder);
    scroller->setScrollBarEndInset(Theme::GRID_STEP);
    addChildAligned(scroller, Alignment::ALIGN_FULL);
    addCancelBar();
}

void DialogColourPicker::addCell(const DisplayObjectPtr& cell, PendingMessage message) {
    cell->setPosition(cellPosition(_cells->numChildren()));
    _cells->addChild(cell);
    // A tap, not a press: a drag that scrolls the grid chooses nothing.
    _controls += cell->on(TAP, [this, message = std::move(message)] { tellAndHide(message); });
}

} // namespace qm
