/*
 * Works out a project's counts and default name, and turns its sentences into one XML text and
 * back. Both directions go through `describe`, so they share a single list of names and fields.
 */
#include "data/ProjectData.h"

#include "common/utilities/IDUtil.h"
#include "data/ObjectXML.h"

namespace qm {
namespace {

constexpr qsizetype MAX_NAME_LENGTH = 160;

// The names are the keys of the stored XML. After renaming one, older records would no longer
// match it, and the field would keep its default on loading.
ObjectDescription describe(SentenceData& sentence) {
    return {"SentenceData",
            {
                ObjectMember::variable("id", sentence.id),
                ObjectMember::variable("playbackTimeInMS", sentence.playbackTimeInMS),
                ObjectMember::variable("text", sentence.text),
                ObjectMember::variable("selectedImageFilename", sentence.selectedImageFilename),
                ObjectMember::variable("chooseNoImage", sentence.chooseNoImage),
                ObjectMember::variable("popularWord", sentence.popularWord),
                ObjectMember::variable("popWordCount", sentence.popWordCount),
                ObjectMember::variable("popularImage", sentence.popularImage),
                ObjectMember::variable("popImageCount", sentence.popImageCount),
                ObjectMember::variable("voFilename", sentence.voFilename),
            }};
}

} // namespace

ProjectData::ProjectData() : uniqueID(IDUtil::create()) {}

int ProjectData::imageCount() const {
    // Counts the sentences that have not declined a picture, whether or not one is selected: with
    // three sentences, one of them declined, the result is 2.
    return static_cast<int>(std::ranges::count(sentences, false, &SentenceData::chooseNoImage));
}

int ProjectData::audioCount() const {
    return static_cast<int>(std::ranges::count_if(sentences, &SentenceData::voiceoverExists));
}

void ProjectData::generateNameIfEmpty() {
    if (name == EMPTY_NAME)
        name = script.section('\n', 0, 0).section('\r', 0, 0).left(MAX_NAME_LENGTH);
}

QString ProjectData::sentenceData() const {
    XmlElement list("sentences");
    for (const SentencePtr& sentence : sentences)
        list.appendChild(ObjectXML::objectToXML(describe(*sentence)));
    return list.toString();
}

void ProjectData::setSentenceData(const QString& xml) {
    sentences.clear();
    // Text that cannot be parsed leaves the list empty. Otherwise each child element adds one
    // sentence, whatever its tag, and properties it lacks keep their defaults.
    for (const XmlElement& record : XmlElement::parse(xml).valueOr({}).children())
        ObjectXML::xmlToObject(record, describe(*sentences.emplace_back(std::make_shared<SentenceData>())));
}

} // namespace qm
