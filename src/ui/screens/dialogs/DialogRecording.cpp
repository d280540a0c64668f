/*
 * Keeps a bar at the bottom of a veil while a voiceover is taken; its time text follows a bus
 * message until the dialog is killed.
 */
#include "ui/screens/dialogs/DialogRecording.h"

#include "control/VoiceoverManager.h"
#include "ui/symbols/DialogSymbols.h"

namespace qm {

DialogRecording::DialogRecording() {
    setCursor(Cursor::Pointing);
    addVeil(*this, Theme::RECORDING_VEIL);
    const auto asset = std::make_shared<AssetRecordingBottom>();
    addChildAligned(asset, Alignment::ALIGN_BOTTOM);
    _onTimerText = OrvelleBus::listen(VoiceoverManager::MSG_VOICEOVER_TIMER_MESSAGE,
                                      [asset](const QString& text) { asset->recordingTime->setText(text); });
    closeOnPressBeside(*this, VoiceoverManager::MSG_USER_FINISH_RECORD_VOICEOVER);
}

void DialogRecording::kill() {
    // Cancelled before the base class does its part, so that no later timer text is written to the
    // bar.
    _onTimerText.cancel();
    DialogBase::kill();
}

} // namespace qm
