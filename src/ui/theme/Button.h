#pragma once

#include "ui/theme/Symbol.h"

namespace qm {

struct ButtonLook {
    Rgb ink;
    std::optional<Rgb> fill;
};

namespace Theme {
inline constexpr ButtonLook PRIMARY{WHITE, ACCENT};
inline constexpr ButtonLook SECONDARY{ACCENT, ACCENT_TINT};
inline constexpr ButtonLook NEUTRAL{SLATE, MIST};
inline constexpr ButtonLook DARK{PAPER, SLATE};
inline constexpr ButtonLook DANGER{RED, RED_TINT};
inline constexpr ButtonLook LINK{RED, {}};
inline constexpr ButtonLook ON_SLATE{PAPER, {}};
} // namespace Theme

struct ButtonFace {
    QString label;
    QString icon;
    ButtonLook look = Theme::PRIMARY;
    bool iconLast = false;
    bool solidIcon = false;
    /// How far the drawn pill lies inside the box that takes the presses.
    double margin = 0;
};

/// A box that takes presses as a whole and shows the pointing cursor. Its owner draws into it.
class Pressable : public Symbol {
public:
    explicit Pressable(const QRectF& box);
};

using PressablePtr = std::shared_ptr<Pressable>;

/// A pill with a word, an icon or both.
class Button : public Pressable {
public:
    Button(const QRectF& box, const ButtonFace& face);
};

PressablePtr addButton(Sprite& parent, const QString& name, const QRectF& box, const ButtonFace& face);

} // namespace qm
