#pragma once

#include <QPointF>
#include <QString>

namespace qm {

class DisplayObject;

enum class Cursor { Inherit, Arrow, Pointing, Text };

/// A press, move, release, tap or turn of the wheel. It goes to the topmost object under the
/// pointer and then to each of that object's ancestors, up to the stage.
struct PointerEvent {
    QPointF stagePosition;
    DisplayObject* target = nullptr;
    bool buttonDown = false;
    bool shift = false;
    /// 2 for the second press of a double click, and so on.
    int clickCount = 1;
    /// How far the wheel asks the content to move down, in stage units.
    double wheelDelta = 0;
    mutable bool stopped = false;

    /// Keeps the event from the ancestors.
    void stopPropagation() const { stopped = true; }
};

/// A key press, which goes to the text field that has the focus.
struct KeyEvent {
    /// A `Qt::Key`.
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    /// What the key types, if anything.
    QString text;
};

} // namespace qm
