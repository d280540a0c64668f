/*
 * Builds the row of one sentence: its text with the keywords as links, the picture choice, the
 * time and the voiceover button. Choices are written straight into the sentence. Recording news
 * arrives for other sentences too, so handlers that are given a sentence compare it with their
 * own. A picture is picked by a round trip: `openChooser` starts to listen and asks for the
 * chooser, and either answer ends the listening.
 */
#include "ui/controls/SentencePanelControl.h"

#include "bus/OrvelleBus.h"
#include "control/QMImageLibrary.h"
#include "control/SentencesManager.h"
#include "control/VoiceoverManager.h"
#include "control/WorkflowManager.h"
#include "ui/controls/KeywordLinks.h"
#include "ui/controls/ShowSVGThumbControl.h"
#include "ui/symbols/RowSymbols.h"

namespace qm {
namespace {

constexpr double TIME_X = 325;
constexpr double THUMB_MARGIN = 15;

} // namespace

SentencePanelControl::SentencePanelControl(SentencePtr sentence, PictureMeasurement& measuring)
    : _sentence(std::move(sentence)), _measuring(measuring) {
    listenToRecording();

    const auto panel = add<AssetSentencePanel>();
    // A sentence keeps the blank that followed the one before it, which would indent its first line.
    panel->words->setText(_sentence->text.trimmed());
    for (const TextRange& link : getHighlightText(*panel->words))
        panel->words->addRange(link);
    _controls += panel->words->on(TextField::LINK, this, &SentencePanelControl::clickLinkWord);
    // The row's height follows from its text, so this is measured only after the words and links
    // are in. The controls below are placed from it.
    const double textBottom = std::ceil(panel->words->y() + panel->words->height());
    panel->backing->setHeight(textBottom + THUMB_ALLOW + 2 * SPACING);

    const double controlsY = textBottom + SPACING;
    addImageChoice(controlsY);
    _time = add<AssetTimingForSentence>();
    _time->setPosition(TIME_X, controlsY);
    resetTime();
    addVoiceoverButton(controlsY);
}

void SentencePanelControl::kill() {
    // Both sets of bus listeners go before the base class cleans up, so that no message reaches a
    // row that is being taken down.
    _listeners.clear();
    forgetImageListeners();
    BookClip::kill();
}

void SentencePanelControl::listenToRecording() {
    using Voice = VoiceoverManager;
    const auto listen = [this](auto message, auto handler) {
        _listeners += OrvelleBus::listen(message, this, handler);
    };
    // Two handlers take the start message: this one lights the recording mark or puts it out, and
    // `startRecording` hides the sign of an earlier recording.
    listen(Voice::MSG_START_RECORD_VOICEOVER_FOR_SENTENCE,
           &SentencePanelControl::startShowRecordingIfThisSentence);
    listen(Voice::MSG_USER_FINISH_RECORD_VOICEOVER, &SentencePanelControl::stopShowRecording);
    listen(Voice::MSG_START_RECORD_VOICEOVER_FOR_SENTENCE, &SentencePanelControl::startRecording);
    listen(Voice::MSG_END_RECORD_VOICEOVER_FOR_SENTENCE, &SentencePanelControl::updateSentence);
    listen(Voice::MSG_ACTUAL_DELETE_VOICEOVER, &SentencePanelControl::updateSentence);
    listen(Voice::MSG_UPDATE_VOICEOVER, &SentencePanelControl::updateSentence);
}

std::vector<TextRange> SentencePanelControl::getHighlightText(const TextField& field) const {
    TextFormat linkFormat = field.format();
    linkFormat.colour = Theme::RED;
    linkFormat.underline = true;
    std::vector<TextRange> ranges;
    // The range covers the whole word but the link carries the bare keyword: "cats" gives a range
    // 4 long and the link "cat".
    for (const KeywordLink& link : findKeywordLinks(field.text(), _sentence->justWords()))
        ranges.push_back(
            {.start = link.start, .length = link.length, .format = linkFormat, .link = link.keyword});
    return ranges;
}

void SentencePanelControl::addImageChoice(double y) {
    _choice = add<AssetNoImageChoice>(!_sentence->imageForWord.empty());
    _choice->setPosition(SPACING, y);
    _controls += _choice->darkLeft->on(PRESS, this, &SentencePanelControl::selectImage);
    _controls += _choice->darkRight->on(PRESS, this, &SentencePanelControl::selectNoImage);

    // A sentence without a chosen file gets the chance of one first. If it still has none, the row
    // shows and stores the choice of no picture.
    if (_sentence->selectedImageFilename.isEmpty())
        _sentence->assignSelectedImage();
    showSelectedImage();
    if (_sentence->chooseNoImage || _sentence->selectedImageFilename.isEmpty())
        selectNoImage();
}

void SentencePanelControl::addVoiceoverButton(double y) {
    _voice = named("voiceover", add<AssetVoiceoverRecord>());
    _voice->setPosition(Theme::PAGE_WIDTH - THUMB_ALLOW - SPACING, y);
    _voice->recorded->setVisible(_sentence->voiceoverExists());
    _voice->recordBacking->setVisible(false);
    _controls += _voice->on(PRESS, this, &SentencePanelControl::recordVoiceClick);
}

void SentencePanelControl::selectImage() {
    if (_sentence->imageForWord.empty())
        return;
    _choice->show(AssetNoImageChoice::Side::Picture);
    _sentence->chooseNoImage = false;
}

void SentencePanelControl::selectNoImage() {
    _choice->show(AssetNoImageChoice::Side::NoPicture);
    _sentence->chooseNoImage = true;
}

void SentencePanelControl::showSelectedImage() {
    // A picture that is being replaced first turns the choice to no picture, which sets
    // `chooseNoImage`. The `selectImage` at the end is then skipped, so `imageSelected` has to
    // call it itself. With nothing to replace, the stored choice decides.
    if (_choice->content->numChildren() > 0)
        selectNoImage();
    _choice->content->removeChildren();
    if (_sentence->selectedImageFilename.isEmpty())
        return;

    const auto thumbnail = _choice->content->add<ShowSVGThumbControl>(
        QMImageLibrary::getSVGImageData(_sentence->selectedImageFilename), _measuring);
    thumbnail->setPosition(THUMB_MARGIN, THUMB_MARGIN);
    _onThumbnailPress = thumbnail->on(PRESS, this, &SentencePanelControl::showAllImages);
    if (!_sentence->chooseNoImage)
        selectImage();
}

QStringList SentencePanelControl::buildImagesForWord(const QString& keyword) const {
    QStringList filenames;
    // An empty keyword takes every picture. With cat for a.svg and dog for b.svg, "Cat" gives only
    // a.svg.
    for (const auto& [word, filename] : _sentence->imageForWord) {
        if (keyword.isEmpty() || word.toLower() == keyword.toLower())
            filenames.append(filename);
    }
    return filenames;
}

void SentencePanelControl::openChooser(const QStringList& filenames) {
    // The answer holds a file name but no sentence, so only the row that asked may listen, and
    // only until it is answered. Listening starts before the request, so that even an immediate
    // answer is heard.
    _imageListeners +=
        OrvelleBus::listen(WorkflowManager::MSG_IMAGE_SELECTED, this, &SentencePanelControl::imageSelected);
    _imageListeners += OrvelleBus::listen(WorkflowManager::MSG_NO_IMAGE_SELECTED, this,
                                          &SentencePanelControl::forgetImageListeners);
    OrvelleBus::tell(WorkflowManager::MSG_SHOW_SELECT_IMAGE, filenames);
}

void SentencePanelControl::imageSelected(const QString& filename) {
    forgetImageListeners();
    _sentence->selectedImageFilename = filename;
    showSelectedImage();
    selectImage();
}

// An estimate is written into the sentence and not only shown, so later readers find the same
// time.
void SentencePanelControl::resetTime() {
    // A time that was cleared reads as the shortest.
    if (_sentence->timeInMS() == SentencesManager::MIN_SENTENCE_TIME_MS)
        _sentence->setTimeInMS(SentencesManager::estimateTimeInMS(_sentence->text));
    _time->timing->setText(QString::number(std::floor(_sentence->timeInMS() / 1000 + 0.5)) + "s");
}

void SentencePanelControl::recordVoiceClick() {
    OrvelleBus::tell(VoiceoverManager::MSG_REQUEST_RECORD_VOICEOVER_FOR_SENTENCE, _sentence);
}

void SentencePanelControl::startShowRecordingIfThisSentence(const SentencePtr& sentence) {
    _voice->recordBacking->setVisible(sentence == _sentence);
}

void SentencePanelControl::stopShowRecording() {
    _voice->recordBacking->setVisible(false);
    // The button takes no presses while `isRecording` still holds, until `updateSentence` brings
    // it back.
    _voice->setPointerEnabled(!VoiceoverManager::isRecording);
}

void SentencePanelControl::startRecording(const SentencePtr& sentence) {
    if (sentence == _sentence)
        _voice->recorded->setVisible(false);
}

void SentencePanelControl::updateSentence(const SentencePtr& sentence) {
    if (sentence == _sentence) {
        _voice->recorded->setVisible(_sentence->voiceoverExists());
        resetTime();
    }
    // This stands outside the comparison because `stopShowRecording` may have disabled the button
    // in every row, whichever sentence was recorded.
    _voice->setPointerEnabled(true);
}

} // namespace qm
