#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "ui/theme/Theme.h"

/// The shapes, icons and texts that every symbol is made of.
namespace qm {

using TextFieldPtr = std::shared_ptr<TextField>;

/// The square of that side around a point.
constexpr QRectF squareAt(QPointF centre, double side) {
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

constexpr QRectF inset(const QRectF& rect, double margin) {
    return rect.adjusted(margin, margin, -margin, -margin);
}

/// A radius of half the shorter side, or more, gives round ends.
void fillBox(Sprite& sprite, const QRectF& box, Rgb colour, double radius = 0, double alpha = 1);
void fillCircle(Sprite& sprite, QPointF centre, double radius, Rgb colour);
/// A filled box with a line just inside its edge.
void drawFrame(Sprite& sprite, const QRectF& box, Rgb fill, Rgb line, double radius, double lineWidth = 2);
/// A soft shadow for a box that floats above the page.
void drawShadow(Sprite& sprite, const QRectF& box, double radius);
/// A card that lies on the page.
void drawCard(Sprite& sprite, const QRectF& box);
/// Draws nothing, but takes the presses on the box.
void drawTouchArea(Sprite& sprite, const QRectF& box);

/// A line icon of assets/ui/icons.txt.
struct Icon {
    QString name;
    Rgb colour = Theme::SLATE;
    double size = Theme::ICON_SIZE;
    bool solid = false;
};

DisplayObjectPtr addIcon(Sprite& parent, const Icon& icon, QPointF centre);
/// An icon on a disc.
SpritePtr addBadge(Sprite& parent, const Icon& icon, QPointF centre, double radius, Rgb fill);

/// One line, midway up the box, cut with an ellipsis.
TextFieldPtr addLabel(Sprite& parent, const QString& text, Theme::TextStyle style, const QRectF& box);
/// Wrapped text from the top of the box, cut with an ellipsis.
TextFieldPtr addParagraph(Sprite& parent, const QString& text, Theme::TextStyle style, const QRectF& box);
/// Sets a paragraph's text and makes it as high as that needs, up to a limit.
void fitParagraph(TextField& paragraph, const QString& text, double maxHeight);

} // namespace qm
