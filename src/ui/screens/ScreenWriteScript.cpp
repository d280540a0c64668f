/*
 * Takes the script from its field, checks it and sends the project off to be processed. While that
 * runs, a message arrives for each sentence; the first one removes the field, and each one
 * replaces what is shown in the lower area. Whether the field still exists therefore tells the two
 * phases apart.
 */
#include "ui/screens/ScreenWriteScript.h"

#include "bus/OrvelleBus.h"
#include "control/SentencesManager.h"
#include "control/WorkflowManager.h"
#include "ui/controls/ScriptField.h"
#include "ui/symbols/PageSymbols.h"
#include "ui/symbols/ScriptSymbols.h"
#include "ui/theme/Veils.h"

namespace qm {
namespace {

constexpr int SHORTEST_SCRIPT = 10;

} // namespace

ScreenWriteScript::ScreenWriteScript(ProjectPtr project)
    : ScreenBase("ui.screens::ScreenWriteScript"), _project(std::move(project)),
      _field(std::make_shared<ScriptField>()), _shownBelow(std::make_shared<AssetScriptGuide>()) {
    // Remembers the script as it was on opening, for validateAndNext() to compare with. An empty
    // script leaves the earlier oldScript untouched.
    if (!_project->script.isEmpty())
        _project->oldScript = _project->script;
    _onSentence = OrvelleBus::listen(SentencesManager::MSG_PROCESSING_SENTENCE_TEXT, this,
                                     &ScreenWriteScript::processSentence);

    const auto title = std::make_shared<AssetSectionTitle_Script>();
    addAppHeader(title);
    addChildAligned(_field, Alignment::ALIGN_TOP);
    addChildAligned(_lowerArea, Alignment::ALIGN_FULL);
    addVeil(*_lowerArea, {Theme::PAPER, 0.5});
    _lowerArea->addChildAligned(_shownBelow, Alignment::ALIGN_CENTER);
    _controls += title->btnNext->on(PRESS, this, &ScreenWriteScript::validateAndNext);

    // The order matters: the flag is used up only if the script is empty, so opening a project
    // that has a script first does not cost the user the sample.
    const bool showSample = _project->script.isEmpty() && std::exchange(onlyOnce, false);
    _field->input->setText(showSample ? SAMPLE_SCRIPT : _project->script);
}

void ScreenWriteScript::kill() {
    _onSentence.cancel();
    ScreenBase::kill();
}

void ScreenWriteScript::validateAndNext() {
    // The field is gone once sentences are being shown, so further presses on the next button do
    // nothing.
    if (!_field)
        return;
    const QString text = _field->input->text();
    // Spaces and line breaks count too: 9 characters are refused and 10 pass.
    if (text.size() < SHORTEST_SCRIPT) {
        OrvelleBus::tell(
            WorkflowManager::MSG_SHOW_MESSAGE_DIALOG,
            "Your script should be several sentences long, even if you're producing a really short video.");
        return;
    }
    _project->script = text;
    // The flag is only ever raised here. Going back to the old wording after an earlier change
    // does not lower it.
    if (_project->oldScript != text)
        _project->scriptChanged = true;
    OrvelleBus::tell(WorkflowManager::MSG_PROCESS_SCRIPT, _project);
}

void ScreenWriteScript::processSentence(const SentencePtr& sentence) {
    // Only the first sentence finds a field to remove; for later ones it is already null.
    if (_field)
        std::exchange(_field, nullptr)->removeFromParent();
    _shownBelow->removeFromParent();
    _shownBelow = std::make_shared<AssetSentenceText>(sentence->text);
    _lowerArea->addChildAligned(_shownBelow, Alignment::ALIGN_CENTER);
    alignControls();
}

} // namespace qm
