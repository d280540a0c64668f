/*
 * Turns a box and a face into a pressable pill, with its label and icon centred as one group.
 * `Pressable` lays down the touch area first, so the full box takes presses even where the pill is
 * inset or has no fill.
 */
#include "ui/theme/Button.h"

namespace qm {

using namespace Theme;

Pressable::Pressable(const QRectF& box) : Symbol(box.size()) {
    setPosition(box.topLeft());
    setCursor(Cursor::Pointing);
    setPointerChildren(false);
    drawTouchArea(*this, frame());
}

Button::Button(const QRectF& box, const ButtonFace& face) : Pressable(box) {
    if (face.look.fill)
        fillBox(*this, inset(frame(), face.margin), *face.look.fill, box.height());

    Icon icon{.name = face.icon, .colour = face.look.ink, .solid = face.solidIcon};
    if (face.label.isEmpty()) {
        addIcon(*this, icon, frame().center());
        return;
    }

    icon.size = ACTION.size + 2;
    const auto label = addLabel(*this, face.label, ACTION.in(face.look.ink), frame());
    const double labelWidth = label->textWidth() + 2 * TextField::MARGIN;
    const double iconWidth = face.icon.isEmpty() ? 0 : icon.size + SPACE_XS;
    // In a box of 200 with a label of 100 and 40 for the icon, the group starts at 30. The label
    // is at 70 after an icon, or at 30 before one.
    const double left = std::round((box.width() - labelWidth - iconWidth) / 2);
    // The spare unit keeps a tight fit from bringing on the ellipsis that `addLabel` enables.
    label->setWidth(labelWidth + 1);
    label->setX(face.iconLast ? left : left + iconWidth);
    if (!face.icon.isEmpty()) {
        const double iconLeft = face.iconLast ? left + labelWidth + SPACE_XS : left;
        addIcon(*this, icon, {iconLeft + icon.size / 2, box.height() / 2});
    }
}

PressablePtr addButton(Sprite& parent, const QString& name, const QRectF& box, const ButtonFace& face) {
    return named(name, parent.add<Button>(box, face));
}

} // namespace qm
