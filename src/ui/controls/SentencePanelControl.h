#pragma once

#include "common/ui/BookClip.h"
#include "data/SentenceData.h"

namespace qm {

class AssetNoImageChoice;
class PictureMeasurement;
class TextField;
struct AssetTimingForSentence;
struct AssetVoiceoverRecord;
struct TextRange;

/// One sentence's row: its text with the keywords as links, its picture, its time and its voiceover button.
/// It writes the picture choice and the estimated time into the sentence.
class SentencePanelControl : public BookClip {
public:
    /// The height of the controls under the text, and the space above and below them.
    static constexpr double THUMB_ALLOW = 150;
    static constexpr double SPACING = 25;

    /// Its thumbnails have their pictures measured by `measuring`, which outlives the row.
    SentencePanelControl(SentencePtr sentence, PictureMeasurement& measuring);

protected:
    void kill() override;

private:
    void listenToRecording();
    /// The stretches of the field's text that link to a keyword's pictures.
    std::vector<TextRange> getHighlightText(const TextField& field) const;
    void addImageChoice(double y);
    void addVoiceoverButton(double y);

    void selectImage();
    void selectNoImage();
    void showSelectedImage();
    /// The candidates of one keyword, or of all for the empty keyword.
    QStringList buildImagesForWord(const QString& keyword) const;
    void showAllImages() { openChooser(buildImagesForWord({})); }
    void clickLinkWord(const QString& keyword) { openChooser(buildImagesForWord(keyword)); }
    void openChooser(const QStringList& filenames);
    void imageSelected(const QString& filename);
    void forgetImageListeners() { _imageListeners.clear(); }

    void resetTime();
    void recordVoiceClick();
    void startShowRecordingIfThisSentence(const SentencePtr& sentence);
    void stopShowRecording();
    void startRecording(const SentencePtr& sentence);
    void updateSentence(const SentencePtr& sentence);

    SentencePtr _sentence;
    PictureMeasurement& _measuring;
    std::shared_ptr<AssetNoImageChoice> _choice;
    std::shared_ptr<AssetTimingForSentence> _time;
    std::shared_ptr<AssetVoiceoverRecord> _voice;
    Subscriptions _controls, _listeners;
    /// Only while the chooser that this row opened is showing, so that no other row takes its answer.
    Subscriptions _imageListeners;
    Subscription _onThumbnailPress;
};

} // namespace qm
