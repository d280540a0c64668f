#include "control/SentencesManager.h"

#include "bus/OrvelleBus.h"
#include "control/QMImageLibrary.h"
#include "control/ScriptWords.h"
#include "runtime/time/Clock.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <utility>

namespace qm {

namespace {

constexpr double TICK_MS = 50;
constexpr double CHARACTERS_A_WORD = 6;
constexpr double WORDS_A_MINUTE = 120;

/// Fills in the sentence's keyword pictures and its popular word.
void lookUpWords(SentenceData& sentence, QStringList words) {
    // A repeated word finds nothing new, and no word finds a picture twice, so no pair comes twice.
    words.removeDuplicates();
    for (const QString& word : std::as_const(words)) {
        if (!ScriptWords::isKeyword(word))
            continue;
        QStringList filenames;
        for (const XmlElement& item : QMImageLibrary::getImagesForKeyword(word))
            filenames.append(QMImageLibrary::filenameOf(item));
        if (filenames.size() > sentence.popWordCount) {
            sentence.popWordCount = int(filenames.size());
            sentence.popularWord = word;
        }
        filenames.removeDuplicates();
        for (const QString& filename : std::as_const(filenames))
            sentence.imageForWord.push_back({word, filename});
    }
}

/// Of the pictures that several words found, takes the one found most often; among equals, the first by name.
void choosePopularImage(SentenceData& sentence, QSet<QString>& used) {
    std::map<QString, int> wordCounts;
    for (const ImageForWordData& pair : sentence.imageForWord)
        ++wordCounts[pair.imageFilename];
    for (const auto& [filename, count] : wordCounts) {
        if (count > std::max(1, sentence.popImageCount) && !used.contains(filename)) {
            sentence.popularImage = filename;
            sentence.popImageCount = count;
        }
    }
    if (sentence.popImageCount > 0)
        used.insert(sentence.popularImage);
}

} // namespace

SentencesManager::SentencesManager()
    : _onScript(OrvelleBus::listen(MSG_SCRIPT_TO_SENTENCES, this, &SentencesManager::start)) {}

double SentencesManager::estimateTimeInMS(const QString& text) {
    const auto characters = double(std::ranges::count_if(text, [](QChar c) { return !c.isSpace(); }));
    return std::max(characters / CHARACTERS_A_WORD / WORDS_A_MINUTE * 60'000, MIN_SENTENCE_TIME_MS);
}

void SentencesManager::start(const ProjectPtr& project) {
    static const QRegularExpression sentenceEnd("[.!?\r\n]");
    if (!project)
        return;
    _analysis = {.project = project,
                 .fragments = project->script.split(sentenceEnd),
                 .previousSentences = project->sentences};
    scheduleTick();
}

void SentencesManager::scheduleTick() {
    _nextTick = Clock::setTimeout(TICK_MS, [this] { tick(); });
}

void SentencesManager::tick() {
    if (_analysis.fragments.isEmpty()) {
        finish();
        return;
    }
    // First, so that a listener that throws cannot leave the analysis, and the loading overlay, hanging.
    scheduleTick();
    addNewSentence(_analysis.fragments.takeFirst());
}

void SentencesManager::addNewSentence(const QString& fragment) {
    const QString normalised = ScriptWords::normalise(fragment);
    if (normalised.isEmpty())
        return;
    const auto sentence = std::make_shared<SentenceData>(fragment);
    OrvelleBus::tell(MSG_PROCESSING_SENTENCE_TEXT, sentence);

    lookUpWords(*sentence, normalised.split(' ') + ScriptWords::splitEndings(normalised).split(' '));
    choosePopularImage(*sentence, _analysis.usedPopularImages);
    sentence->setTimeInMS(estimateTimeInMS(fragment));
    _analysis.newSentences.push_back(sentence);
}

void SentencesManager::finish() {
    Analysis done = std::exchange(_analysis, {});
    std::vector<SentencePtr>& unmatched = done.previousSentences;
    for (SentencePtr& sentence : done.newSentences) {
        // Each previous sentence is matched once, so that repeated sentences keep their own takes and
        // pictures.
        if (const auto same = std::ranges::find(unmatched, sentence->text, &SentenceData::text);
            same != unmatched.end()) {
            sentence = *same;
            unmatched.erase(same);
        }
    }
    done.project->sentences = std::move(done.newSentences);
    OrvelleBus::tell(MSG_SENTENCES_CREATED, done.project);
}

} // namespace qm
