// The cards of the account and link dialogs.
#pragma once

#include "ui/symbols/DialogSymbols.h"
#include "ui/theme/Entry.h"

namespace qm {

/// An entry under its label.
class FormEntry : public Symbol {
public:
    explicit FormEntry(const QRectF& box);

    const QString& text() const { return fieldEntry->text(); }

    TextFieldPtr fieldHeader, fieldEntry;

private:
    void drawBox(bool focused);

    SpritePtr _box;
    Subscriptions _onFocus;
};

using FormEntryPtr = std::shared_ptr<FormEntry>;

struct TickBox : Pressable {
    explicit TickBox(const QRectF& box);

    SpritePtr tick;
};

class FormCard : public DialogCard {
protected:
    FormCard(const QString& heading, const QString& detail);

    QRectF nextEntryRow();
    /// A red link of a pressable height, after some plain words.
    PressablePtr addLink(const QString& name, const QRectF& box, const QString& lead, const QString& link,
                         TextAlign align);
};

struct AssetExistingAccount : FormCard {
    AssetExistingAccount();

    FormEntryPtr email, password;
    PressablePtr passwordLink, login, createLink, createAccount;
};

struct AssetNewAccout : FormCard {
    AssetNewAccout();

    FormEntryPtr firstname, surname, email, password;
    std::shared_ptr<TickBox> termstick;
    PressablePtr termslink, signup, signInLink;
};

class AssetDialogVideoPublishedInfo : public FormCard {
public:
    AssetDialogVideoPublishedInfo();

    TextFieldPtr theLink, theEmbedCode;
    /// The text of `linkButton`, which takes the presses for it.
    TextFieldPtr theLinkButton;
    PressablePtr linkButton, btnClose;

private:
    TextFieldPtr addCopyableText(const QString& label, int lines);
};

} // namespace qm
