// The boxes, bars and menu items of the small dialogs.
#pragma once

#include "ui/theme/Button.h"

namespace qm {

/// A card that floats in the middle of the view.
class DialogCard : public Symbol {
protected:
    static constexpr double PADDING = Theme::SPACE_L;

    explicit DialogCard(double width) : Symbol({width, 0}) {}

    /// A strip of the card's width, less its padding, below what was laid out before.
    QRectF nextRow(double height, double gapAbove = 0);
    /// Draws the card around the rows.
    void finishCard(double paddingBelow = PADDING);

private:
    double _bottom = PADDING;
};

/// A card that grows to hold its text.
class MessageCard : public DialogCard {
public:
    TextFieldPtr message;

protected:
    explicit MessageCard(const QString& text);
};

struct AssetMessageDialog : MessageCard {
    explicit AssetMessageDialog(const QString& text);

    /// Shows that the text can be pressed, and marks its last line as the address.
    void showAsLink();
};

/// A question, with a row of answers under it.
class QuestionCard : public MessageCard {
public:
    PressablePtr btnTick, btnCross;
    /// Null in a question that offers no deletion.
    PressablePtr bin;

protected:
    enum class Answers { YesNo, YesNoDelete };

    QuestionCard(const QString& question, Answers answers);
};

struct AssetYesNoDialog : QuestionCard {
    explicit AssetYesNoDialog(const QString& question) : QuestionCard(question, Answers::YesNo) {}
};

struct AssetYesNoDeleteDialog : QuestionCard {
    explicit AssetYesNoDeleteDialog(const QString& question) : QuestionCard(question, Answers::YesNoDelete) {}
};

/// The toast at a phone's size; other devices enlarge it.
struct AssetErrorMessage : Symbol {
    explicit AssetErrorMessage(const QString& text);

    TextFieldPtr errorMessage;
};

struct AssetRecordingBottom : Symbol {
    AssetRecordingBottom();

    TextFieldPtr recordingTime;
};

struct AssetCancelImageSelection : Button {
    AssetCancelImageSelection();
};

class MenuItem : public Pressable {
protected:
    MenuItem(const QString& icon, const QString& label);
};

struct AssetMenuItem_CreateNew : MenuItem {
    AssetMenuItem_CreateNew() : MenuItem("plus", "Create new") {}
};

struct AssetMenuItem_OpenProject : MenuItem {
    AssetMenuItem_OpenProject() : MenuItem("folder-open", "Open project") {}
};

struct AssetMenuItem_YourAccount : MenuItem {
    AssetMenuItem_YourAccount() : MenuItem("user-round", "Your account") {}
};

struct AssetMenuItem_AboutJotly : MenuItem {
    AssetMenuItem_AboutJotly() : MenuItem("info", "About Quillmark Go") {}
};

} // namespace qm
