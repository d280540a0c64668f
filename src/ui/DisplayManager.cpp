/*
 * Turns messages on the OrvelleBus into what the user sees. The constructor subscribes to the
 * messages and stacks three layers over a background: screens, then popups, then the loading
 * screen. A handler builds its screen or dialog afresh from what the message carries and puts it
 * on the matching layer. Questions are handed the message for each answer instead of a callback,
 * so an answer can come back over the bus to another handler here. The Escape key goes to the
 * topmost popup.
 */
#include "ui/DisplayManager.h"

#include "common/Settings.h"
#include "control/ConnectionManager.h"
#include "control/OrvelleUserManager.h"
#include "control/ProjectManager.h"
#include "control/VoiceoverManager.h"
#include "control/WorkflowManager.h"
#include "runtime/Device.h"
#include "runtime/display/Stage.h"
#include "ui/screens/LoadingProgressScreen.h"
#include "ui/screens/ScreenBrowseProjects.h"
#include "ui/screens/ScreenImageAndVoice.h"
#include "ui/screens/ScreenWriteScript.h"
#include "ui/screens/ScreenYourVideo.h"
#include "ui/screens/dialogs/DialogColourPicker.h"
#include "ui/screens/dialogs/DialogErrorControl.h"
#include "ui/screens/dialogs/DialogJotlyMenu.h"
#include "ui/screens/dialogs/DialogLogin.h"
#include "ui/screens/dialogs/DialogMessage.h"
#include "ui/screens/dialogs/DialogRecording.h"
#include "ui/screens/dialogs/DialogRegister.h"
#include "ui/screens/dialogs/DialogSelectImage.h"
#include "ui/screens/dialogs/DialogShowLinkDetails.h"
#include "ui/screens/dialogs/DialogTexturePicker.h"
#include "ui/screens/dialogs/DialogYesNo.h"
#include "ui/symbols/PageSymbols.h"
#include "ui/symbols/SampleSymbols.h"

#include <QUrl>

namespace qm {
namespace {

using Account = OrvelleUserManager;
using Voice = VoiceoverManager;
using Workflow = WorkflowManager;

// Quotes at most 120 characters and marks a longer text with dots. Trimming follows the cut, so a
// cut just after a word leaves no space before the dots.
QString replaceQuestion(const SentenceData& sentence) {
    constexpr int LONGEST_QUOTE = 120;
    const QString quote = sentence.text.left(LONGEST_QUOTE).trimmed();
    return "Replace the existing voiceover for \"" + quote +
           (sentence.text.size() > LONGEST_QUOTE ? "...\"?" : "\"?");
}

// The host part of the configured address, which may be written without a scheme. An empty or
// unreadable setting gives an empty string, and both the about text and its link depend on that.
QString labsSite() {
    return QUrl::fromUserInput(Settings::current().labsUrl).host();
}

QString aboutText() {
    QStringList lines{"Quillmark Go!", "Version " + Device::current().appVersion, "An app from Orvelle Labs",
                      "", "What would make this app better?"};
    // Without a site the invitation would end in mid-air.
    if (const QString site = labsSite(); !site.isEmpty())
        lines << "Give us feedback at" << site;
    return lines.join('\n');
}

// The view is stretched over its layer, and the layer is aligned at once, so that a view added
// long after start-up gets its size too.
void fillLayer(ContainerBase& layer, const DisplayObjectPtr& view) {
    layer.addChildAligned(view, Alignment::ALIGN_FULL);
    layer.alignControls();
}

} // namespace

DisplayManager::DisplayManager() {
    listenForPages();
    listenForChoosers();
    listenForQuestions();
    listenForMessages();
    listenForAccount();

    // Later children lie above earlier ones, so this order keeps dialogs over screens and the
    // loading screen over both. `keyDown` relies on the same rule when it takes the last popup for
    // the topmost.
    addChildAligned(std::make_shared<AssetBackground>(), Alignment::ALIGN_FULL);
    for (const auto& layer : {screenHolder, popups, loading})
        addChildAligned(layer, Alignment::ALIGN_FULL);
    // There is no stage to listen to until this object has been added to one, so the key listener
    // waits for that event.
    _onAddedToStage =
        on(ADDED_TO_STAGE, [this] { _keys = stage()->on(Stage::KEY_DOWN, this, &DisplayManager::keyDown); });
}

void DisplayManager::showScreen(const std::shared_ptr<ScreenBase>& screen, Placing placing) {
    // Replacing clears the whole layer, including a screen that was laid over another. An overlay
    // leaves what is beneath it in place.
    if (placing == Placing::Replace)
        screenHolder->removeChildren();
    fillLayer(*screenHolder, screen);
}

// Popups pile up: a new dialog goes on top and the ones below stay.
void DisplayManager::showPopupScreen(const std::shared_ptr<ContainerBase>& dialog) {
    fillLayer(*popups, dialog);
}

void DisplayManager::showLoading() {
    // Requests are not counted. A second one while the screen is up adds nothing, and a single
    // hide message takes it away however many asked for it.
    if (loading->numChildren() == 0)
        fillLayer(*loading, std::make_shared<LoadingProgressScreen>());
}

void DisplayManager::keyDown(const KeyEvent& event) {
    // While the loading screen is up, Escape does nothing, even with a dialog open beneath it.
    if (event.key != Qt::Key_Escape || loading->numChildren() > 0 || popups->numChildren() == 0)
        return;
    // The pointer is copied, not referenced, so the dialog outlives the call below even if that
    // takes it off the layer.
    const DisplayObjectPtr topmost = popups->children().back();
    // Escape counts as a press beside the dialog, so each kind of dialog answers it in its own
    // way. A popup that is no DialogBase ignores the key.
    if (auto* dialog = dynamic_cast<DialogBase*>(topmost.get()))
        dialog->pressBeside();
}

void DisplayManager::listenForPages() {
    _listeners += OrvelleBus::listen(Workflow::MSG_SHOW_ENTER_SCRIPT, [this](const ProjectPtr& project) {
        showScreen(std::make_shared<ScreenWriteScript>(project));
    });
    _listeners +=
        OrvelleBus::listen(Workflow::MSG_SHOW_IMAGE_AND_VOICEOVER, [this](const ProjectPtr& project) {
            showScreen(std::make_shared<ScreenImageAndVoice>(project));
        });
    _listeners += OrvelleBus::listen(Workflow::MSG_SHOW_YOUR_VIDEO_SCREEN, [this](const ProjectPtr& project) {
        showScreen(std::make_shared<ScreenYourVideo>(project));
    });
    // The browser is laid over the current screen, which therefore stays on the layer instead of
    // being built again.
    _listeners += OrvelleBus::listen(Workflow::MSG_SHOW_PROJECTS_BROWSE, [this] {
        showScreen(std::make_shared<ScreenBrowseProjects>(), Placing::Overlay);
    });
    _listeners += OrvelleBus::listen(Workflow::MSG_SHOW_LOADING, this, &DisplayManager::showLoading);
    _listeners += OrvelleBus::listen(Workflow::MSG_HIDE_LOADING, [this] { loading->removeChildren(); });
}

// The choosers do not report back to this class. A colour picker is given the ProjectManager
// message that stands for its choice, so one dialog class serves both backgrounds and lines.
void DisplayManager::listenForChoosers() {
    using Picker = DialogColourPicker;
    _listeners += OrvelleBus::listen(Workflow::MSG_SHOW_MENU, [this] { popUp<DialogJotlyMenu>(); });
    _listeners += OrvelleBus::listen(Workflow::MSG_SHOW_SELECT_IMAGE, [this](const QStringList& filenames) {
        popUp<DialogSelectImage>(filenames);
    });
    _listeners += OrvelleBus::listen(Workflow::MSG_USER_CHOOSE_BACKGROUND_COLOUR, [this] {
        popUp<Picker>(ProjectManager::MSG_SELECTED_BACKGROUND_COLOUR, Picker::Palette::Whites);
    });
    _listeners += OrvelleBus::listen(Workflow::MSG_USER_CHOOSE_LINE_COLOUR, [this] {
        // Lines may also go without one fixed colour. That choice has a cell and a message of its
        // own, as the ordinary message stands for a picked colour.
        popUp<Picker>(ProjectManager::MSG_SELECTED_LINE_COLOUR, Picker::Palette::Full,
                      Picker::ExtraCell{std::make_shared<AssetMultiColourSample>(),
                                        ProjectManager::MSG_SELECTED_LINE_NO_COLOUR});
    });
    _listeners += OrvelleBus::listen(Workflow::MSG_USER_CHOOSE_TEXTURE, [this](const ProjectPtr& project) {
        popUp<DialogTexturePicker>(project);
    });
}

void DisplayManager::listenForQuestions() {
    // The handlers below capture this helper by value, because it is a local that is gone when
    // they run; a reference to it would dangle.
    const auto ask = [this](const QString& question, const PendingMessage& onYes) {
        popUp<DialogYesNo>(question, onYes);
    };
    _listeners += OrvelleBus::listen(Voice::MSG_SHOW_REPLACE_VOICEOVER, [this](const SentencePtr& sentence) {
        // The dialog has two outcomes besides dismissal: record anew, or delete. Deleting does not
        // act at once but sends the message that the next handler answers with a second question,
        // so a voiceover is removed after two confirmations.
        popUp<DialogYesNoDelete>(replaceQuestion(*sentence),
                                 PendingMessage(Voice::MSG_START_RECORD_VOICEOVER_FOR_SENTENCE, sentence),
                                 PendingMessage(Workflow::MSG_CONFIRM_DELETE_VOICEOVER, sentence));
    });
    _listeners +=
        OrvelleBus::listen(Workflow::MSG_CONFIRM_DELETE_VOICEOVER, [ask](const SentencePtr& sentence) {
            // The message that really deletes is a different one from the message handled here;
            // sending the same one again would just repeat the question.
            ask("Completely remove the voiceover?", {Voice::MSG_ACTUAL_DELETE_VOICEOVER, sentence});
        });
    _listeners += OrvelleBus::listen(Workflow::MSG_CONFIRM_DELETE_PROJECT, [ask](const ProjectPtr& project) {
        // The project travels with the pending message, so the answer concerns the project named
        // in the question, whatever is open by then.
        ask("Delete \"" + project->name + "\". Are you sure?", {ProjectManager::MSG_DELETE_PROJECT, project});
    });
    _listeners += OrvelleBus::listen(Workflow::MSG_SHOW_PUBLISH_CONFIRM, [ask](const ProjectPtr& project) {
        ask("Publish your video to the sharing website Playvio?",
            {Workflow::MSG_PUBLISH_BUY_OR_REGISTER_FOR_VIDEO, project});
    });
    _listeners += OrvelleBus::listen(Workflow::MSG_APPROVAL_NEEDED_TO_OVERWRITE_ONLINE_FOLIO, [ask] {
        ask("This project already exists online, would you like to overwrite it?",
            Account::MSG_CONFIRM_PROJECT_OVERWRITE);
    });
    _listeners += OrvelleBus::listen(Workflow::MSG_SHOW_IOS_RATING_DIALOG, [ask] {
        // The connection is checked when the request arrives. Offline, the request is dropped, not
        // kept for later.
        if (ConnectionManager::connected) {
            ask("Your feedback helps Orvelle Labs to make Quillmark Go! even better – rate now?",
                Workflow::MSG_LAUNCH_IOS_RATING);
        }
    });
}

void DisplayManager::listenForMessages() {
    _listeners += OrvelleBus::listen(Workflow::MSG_SHOW_MESSAGE_DIALOG,
                                     [this](const QString& text) { popUp<DialogMessage>(text); });
    _listeners += OrvelleBus::listen(Workflow::MSG_SHOW_MESSAGE_DIALOG_BLACK, [this](const QString& text) {
        popUp<DialogMessage>(text, MessageOptions{.dark = true});
    });
    _listeners += OrvelleBus::listen(Workflow::MSG_SHOW_ABOUT, [this] {
        // Nor is there a link to nowhere.
        const PendingMessage link =
            labsSite().isEmpty() ? PendingMessage() : PendingMessage(Workflow::MSG_GOTO_LABS_BLOG);
        popUp<DialogMessage>(aboutText(), MessageOptions{.optionalMessageClickText = link});
    });
    _listeners += OrvelleBus::listen(Workflow::MSG_SHOW_FORM_ERROR,
                                     [this](const QString& text) { popUp<DialogErrorControl>(text); });
    // Besides other senders, the replace question above sends this message on a yes. The sentence
    // that it then carries is not passed on to the dialog.
    _listeners += OrvelleBus::listen(Voice::MSG_START_RECORD_VOICEOVER_FOR_SENTENCE,
                                     [this] { popUp<DialogRecording>(); });
    _listeners += OrvelleBus::listen(Voice::MSG_RECORDING_ERROR, [this] {
        popUp<DialogMessage>(
            "It looks like we can't start the recording, please check your microphone settings.");
    });
}

void DisplayManager::listenForAccount() {
    // The account page and the login request share one dialog.
    _listeners += OrvelleBus::listen(Workflow::MSG_SHOW_YOUR_ACCOUNT, [this] { popUp<DialogLogin>(); });
    _listeners += OrvelleBus::listen(Account::MSG_SHOW_LOGIN_SCREEN, [this] { popUp<DialogLogin>(); });
    _listeners += OrvelleBus::listen(Account::MSG_SHOW_REGISTER_SCREEN, [this] { popUp<DialogRegister>(); });
    _listeners +=
        OrvelleBus::listen(Workflow::MSG_SHOW_UPLOADED_LINK_DETAILS,
                           [this](const PublishLinks& links) { popUp<DialogShowLinkDetails>(links); });
    _listeners += OrvelleBus::listen(Account::MSG_LOGIN_SUCCESSFUL, [this] {
        // `exchange` sets the flag and returns its former value, so the greeting appears on the
        // first success and not again for as long as the flag stays true.
        if (!std::exchange(_isUserLoggedIn, true))
            popUp<DialogMessage>("You're logged in!");
    });
    // The handler takes no reason for the failure, so the text names both wrong details and an
    // unavailable server. The login flag is left as it was.
    _listeners += OrvelleBus::listen(Account::MSG_LOGIN_FAIL, [this] {
        popUp<DialogMessage>("Sorry, we can’t log you in. It could be that those log in details are not "
                             "right or the server is unavailable at this moment.\n\n"
                             "Please check your details and retry.");
    });
    // Registering does not set the login flag, so the first login afterwards still brings its
    // greeting.
    _listeners += OrvelleBus::listen(Account::MSG_REGISTER_SUCCESSFUL, [this] {
        popUp<DialogMessage>("Check your inbox! We’ve sent you an email. Click the verification link in the "
                             "email to continue.");
    });
    _listeners += OrvelleBus::listen(Account::MSG_REGISTER_FAIL, [this] {
        popUp<DialogMessage>("Sorry, we can’t create an account. That email address is being used by a "
                             "Orvelle account already.");
    });
}

} // namespace qm
