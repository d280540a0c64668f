/*
 * Builds the cards for logging in, signing up and showing a published video. FormCard writes a
 * heading and a line of detail, then each card takes its rows from the top down and must end with
 * finishCard, which needs the final height. FormEntry and TickBox are the parts the user fills in;
 * each keeps its changing look in a child sprite, so that it can be redrawn or hidden alone.
 */
#include "ui/symbols/FormSymbols.h"

namespace qm {

using namespace Theme;

namespace {

constexpr double FORM_WIDTH = 654;
constexpr double LABEL_HEIGHT = 36;

} // namespace

FormEntry::FormEntry(const QRectF& box) : Symbol(box.size()) {
    setPosition(box.topLeft());
    fieldHeader = named("fieldHeader", addLabel(*this, {}, CAPTION, {0, 0, box.width(), LABEL_HEIGHT}));
    // Added before the entry, so that the text lies above the box.
    _box = add();
    fieldEntry = add<Entry>(frame().adjusted(0, LABEL_HEIGHT, 0, 0), BODY)->fieldEntry;

    drawBox(false);
    // Both handlers use this, so their subscriptions are kept in a member of the entry.
    _onFocus += fieldEntry->on(TextField::FOCUS_IN, [this] { drawBox(true); });
    _onFocus += fieldEntry->on(TextField::FOCUS_OUT, [this] { drawBox(false); });
}

void FormEntry::drawBox(bool focused) {
    // Without the clear, the focused outline, 3 wide, would still show around the plain one, 2
    // wide.
    _box->graphics().clear();
    drawFrame(*_box, frame().adjusted(0, LABEL_HEIGHT, 0, 0), WHITE, focused ? ACCENT : HAIRLINE,
              CONTROL_RADIUS, focused ? 3 : 2);
}

TickBox::TickBox(const QRectF& box) : Pressable(box) {
    const QRectF square = squareAt(frame().center(), 48);
    drawFrame(*this, square, WHITE, MUTED, 12, 3);
    tick = named("tick", add());
    fillBox(*tick, square, ACCENT, 12);
    addIcon(*tick, {.name = "check", .colour = WHITE}, square.center());
}

FormCard::FormCard(const QString& heading, const QString& detail) : DialogCard(FORM_WIDTH) {
    addLabel(*this, heading, HEADING, nextRow(HEADING.lineHeight()));
    addLabel(*this, detail, DETAIL, nextRow(SPACE_L));
}

QRectF FormCard::nextEntryRow() {
    // FormEntry gives the top LABEL_HEIGHT of its box to the label, so a full TOUCH_TARGET is left
    // for typing.
    return nextRow(LABEL_HEIGHT + TOUCH_TARGET, SPACE_S);
}

PressablePtr FormCard::addLink(const QString& name, const QRectF& box, const QString& lead,
                               const QString& link, TextAlign align) {
    auto pressable = named(name, add<Pressable>(box));
    // A copy, so that the alignment set here leaves DETAIL as it is.
    TextStyle style = DETAIL;
    style.align = align;
    TextFormat linkFormat = style.in(RED).format();
    linkFormat.bold = true;
    addLabel(*pressable, lead + link, style, pressable->frame())
        ->addRange({.start = int(lead.size()), .length = int(link.size()), .format = linkFormat});
    return pressable;
}

AssetExistingAccount::AssetExistingAccount()
    : FormCard("Log in", "Use your Orvelle account to save and publish.") {
    email = named("email", add<FormEntry>(nextEntryRow()));
    password = named("password", add<FormEntry>(nextEntryRow()));

    QRectF linkBox = nextRow(TOUCH_TARGET);
    // The link takes the right half of the row and SPACE_L more; the rest of the row is not part
    // of its touch area.
    linkBox.setLeft(linkBox.center().x() - SPACE_L);
    passwordLink = addLink("passwordLink", linkBox, {}, "Forgotten your password?", TextAlign::Right);

    login = addButton(*this, "login", nextRow(TOUCH_TARGET), {.label = "Log in"});
    createLink = addLink("createLink", nextRow(TOUCH_TARGET, SPACE_XS), "No account yet? ",
                         "It’s free to join.", TextAlign::Centre);
    createAccount = addButton(*this, "createAccount", nextRow(TOUCH_TARGET),
                              {.label = "Create an account", .look = SECONDARY});
    finishCard();
}

AssetNewAccout::AssetNewAccout()
    : FormCard("Create an account", "Save your videos online and share them, for free.") {
    const QRectF names = nextEntryRow();
    QRectF half(names.topLeft(), QSizeF((names.width() - SPACE_S) / 2, names.height()));
    firstname = named("firstname", add<FormEntry>(half));
    // The box keeps its width and moves to the right end, so the two names stand SPACE_S apart.
    half.moveRight(names.right());
    surname = named("surname", add<FormEntry>(half));
    email = named("email", add<FormEntry>(nextEntryRow()));
    password = named("password", add<FormEntry>(nextEntryRow()));

    // The drawn box, not its touch area, lines up with the entries.
    const QRectF terms = nextRow(TOUCH_TARGET, SPACE_XS).adjusted(-20, 0, 0, 0);
    // For the square to line up, the 20 taken off the left has to equal (TOUCH_TARGET - 48) / 2,
    // the margin around it.
    termstick = named("termstick", add<TickBox>(QRectF(terms.topLeft(), QSizeF(TOUCH_TARGET, TOUCH_TARGET))));
    termslink = addLink("termslink", terms.adjusted(TOUCH_TARGET, 0, 0, 0), "I accept the ",
                        "terms and conditions", TextAlign::Left);

    signup = addButton(*this, "signup", nextRow(TOUCH_TARGET, SPACE_XS), {.label = "Sign up"});
    signInLink = addLink("signInLink", nextRow(TOUCH_TARGET, SPACE_XS), "Already have an account? ", "Log in",
                         TextAlign::Centre);
    finishCard(SPACE_XS);
}

AssetDialogVideoPublishedInfo::AssetDialogVideoPublishedInfo()
    : FormCard("Your video is published", "Copy the link, or embed the video in a web page.") {
    theLink = named("theLink", addCopyableText("Link", 2));
    theEmbedCode = named("theEmbedCode", addCopyableText("Embed code", 5));

    linkButton = named("linkButton", add<Pressable>(nextRow(TOUCH_TARGET, SPACE_L)));
    const QRectF face = linkButton->frame();
    fillBox(*linkButton, face, ACCENT, TOUCH_TARGET);
    addIcon(*linkButton, {.name = "external-link", .colour = WHITE, .size = 30},
            {face.right() - SPACE_L - SPACE_XS, face.center().y()});
    // The right side gives up twice SPACE_L, which keeps the text clear of the icon.
    theLinkButton = named("theLinkButton", addLabel(*linkButton, {}, ACTION.in(WHITE).centred(),
                                                    face.adjusted(SPACE_L, 0, -2 * SPACE_L, 0)));

    btnClose =
        addButton(*this, "btnClose", nextRow(TOUCH_TARGET, SPACE_S), {.label = "Close", .look = NEUTRAL});
    finishCard();
}

TextFieldPtr AssetDialogVideoPublishedInfo::addCopyableText(const QString& label, int lines) {
    addLabel(*this, label, CAPTION, nextRow(LABEL_HEIGHT, SPACE_S));
    // The line height is rounded up before it is multiplied, so that whole lines fit: at 30.4, two
    // lines would take 62, plus SPACE_S above and below. The inset further down takes the same
    // SPACE_S off again.
    const QRectF box = nextRow(lines * std::ceil(DETAIL.lineHeight()) + 2 * SPACE_S);
    drawFrame(*add(), box, WHITE, HAIRLINE, CONTROL_RADIUS);
    auto field = addParagraph(*this, {}, DETAIL.in(SLATE), inset(box, SPACE_S));
    field->setMode(TextField::Mode::Selectable);
    return field;
}

} // namespace qm
