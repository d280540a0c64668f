/*
 * Holds what a sentence knows of its pictures and its recording. The pictures are word and
 * filename pairs, from which one is selected and which travel as XML text. The recording lives in
 * memory, in a file or in both, and memory goes first. Its file is found anew from `voFilename` on
 * each call.
 */
#include "data/SentenceData.h"

#include "common/DataStore.h"
#include "common/utilities/IDUtil.h"
#include "data/ObjectXML.h"
#include "data/Take.h"

namespace qm {
namespace {

// The description refers to the pair's own fields, so one function serves both for writing them
// out and for filling them in.
ObjectDescription describe(ImageForWordData& pair) {
    return {"ImageForWordData",
            {ObjectMember::variable("word", pair.word),
             ObjectMember::variable("imageFilename", pair.imageFilename)}};
}

} // namespace

SentenceData::SentenceData(QString sentenceText) : id(IDUtil::create()), text(std::move(sentenceText)) {}

double SentenceData::timeInMS() const {
    return std::max(MIN_SENTENCE_TIME_MS, _timeInMS);
}

QStringList SentenceData::justWords() const {
    QStringList words;
    for (const ImageForWordData& pair : imageForWord)
        words.append(pair.word);
    words.removeDuplicates();
    return words;
}

void SentenceData::assignSelectedImage() {
    selectedImageFilename = popularImage;
    if (!selectedImageFilename.isEmpty() || imageForWord.empty())
        return;
    // With the pairs cat/a, dog/b, dog/c and the popular word "dog" this selects b; with a popular
    // word that no pair has, a.
    const auto pair = std::ranges::find(imageForWord, popularWord, &ImageForWordData::word);
    selectedImageFilename = (pair == imageForWord.end() ? imageForWord.front() : *pair).imageFilename;
}

bool SentenceData::imageForWordExists(const QString& word, const QString& imageFilename) const {
    return std::ranges::any_of(imageForWord, [&](const ImageForWordData& pair) {
        return pair.word == word && pair.imageFilename == imageFilename;
    });
}

bool SentenceData::voiceoverExists() const {
    return _voiceoverBytes.has_value() || hasVoiceoverFile();
}

bool SentenceData::hasVoiceoverFile() const {
    const File file = voiceoverFile();
    return file.exists() && !file.isFolder();
}

File SentenceData::voiceoverFile() const {
    // An address such as "x/y/z" comes down to "z". The names of folders and the text "null" count
    // as no file.
    const QString name = voFilename.section('/', -1);
    if (name.isEmpty() || name == "." || name == ".." || voFilename == "null")
        return {};
    return DataStore::file(DataStore::docsPath() + name);
}

const std::optional<QByteArray>& SentenceData::voiceoverBytes() const {
    // A held empty take is still a take, so the file is not read over it; only `std::nullopt`
    // leads to the file.
    if (!_voiceoverBytes && hasVoiceoverFile())
        _voiceoverBytes = voiceoverFile().read();
    return _voiceoverBytes;
}

void SentenceData::keepTake(const QByteArray& take) {
    setVoiceoverBytes(take);
    setTimeInMS(Take::sentenceTimeInMS(take.size()));
}

QString SentenceData::imageForWordData() const {
    XmlElement list("imageForWord");
    // A copy, since `describe` needs a pair that it may change.
    for (ImageForWordData pair : imageForWord)
        list.appendChild(ObjectXML::objectToXML(describe(pair)));
    return list.toString();
}

void SentenceData::setImageForWordData(const QString& xml) {
    imageForWord.clear();
    for (const XmlElement& record : XmlElement::parse(xml).valueOr({}).children())
        ObjectXML::xmlToObject(record, describe(imageForWord.emplace_back()));
}

} // namespace qm
