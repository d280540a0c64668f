#pragma once

#include "data/ImageForWordData.h"
#include "runtime/storage/File.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace qm {

/// One sentence of a script, with its candidate pictures, its chosen picture, its time and its take.
class SentenceData {
public:
    static constexpr double MIN_SENTENCE_TIME_MS = 2000;

    explicit SentenceData(QString sentenceText = {});

    QString id;
    /// The sentence's time with that of its neighbours without a picture; set by the folio generator.
    double playbackTimeInMS = 0;
    /// As cut from the script, not trimmed.
    QString text;
    QString selectedImageFilename;
    bool chooseNoImage = false;
    /// The keyword that found the most pictures, and how many it found.
    QString popularWord;
    int popWordCount = 0;
    /// The picture that the most keywords found, and how many found it.
    QString popularImage;
    int popImageCount = 0;
    std::vector<ImageForWordData> imageForWord;
    /// The address of the stored take, or empty. Reach the file through `voiceoverFile`.
    QString voFilename;

    /// Never less than `MIN_SENTENCE_TIME_MS`.
    double timeInMS() const;
    void setTimeInMS(double time) { _timeInMS = time; }
    void resetPlaybackTimeInMS() { playbackTimeInMS = timeInMS(); }

    /// The distinct keywords, in the order found.
    QStringList justWords() const;
    /// Selects the popular picture, else the popular word's first, else the first of all.
    void assignSelectedImage();
    bool imageForWordExists(const QString& word, const QString& imageFilename) const;

    /// Whether a take is held, even an empty one, or stored.
    bool voiceoverExists() const;
    bool hasVoiceoverFile() const;
    /// The file in "Documents/" that the last component of `voFilename` names, or a null file. The
    /// rest of the address is ignored, so a project file cannot point outside that folder.
    File voiceoverFile() const;
    /// The take (see `Take`), read from its file when first asked for. Throws `FileError`.
    const std::optional<QByteArray>& voiceoverBytes() const;
    /// Leaves the file alone.
    void setVoiceoverBytes(std::optional<QByteArray> bytes) { _voiceoverBytes = std::move(bytes); }
    /// Holds a new take, and sets the sentence's time from its length.
    void keepTake(const QByteArray& take);
    /// The take only if it is in memory already.
    const std::optional<QByteArray>& heldVoiceoverBytes() const { return _voiceoverBytes; }

    /// `imageForWord` as the XML text of `ObjectXML` records.
    QString imageForWordData() const;
    void setImageForWordData(const QString& xml);

private:
    double _timeInMS = 0;
    mutable std::optional<QByteArray> _voiceoverBytes;
};

using SentencePtr = std::shared_ptr<SentenceData>;

} // namespace qm
