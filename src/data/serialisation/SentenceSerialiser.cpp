/*
 * Writes a sentence with its candidate pictures and reads it back. The recording itself stays out
 * of the element: only its address and a time are stored, and the bytes are read later, when
 * `voiceoverBytes` is first called.
 */
#include "data/serialisation/SentenceSerialiser.h"

#include "common/utilities/StringFunctions.h"
#include "data/Take.h"
#include "data/serialisation/ProjectText.h"
#include "data/serialisation/WordSerialiser.h"
#include "runtime/formats/Numbers.h"

namespace qm {
namespace {

/// While it is being recorded again, a sentence holds an empty take and has no time, but its file
/// still holds the previous take. The stored time must fit that one, or it could never be played.
double storedTime(const SentenceData& sentence) {
    const std::optional<QByteArray>& held = sentence.heldVoiceoverBytes();
    // With a previous take of 88,200 bytes on disk, the file gives 2000 + 1500 = 3500 ms. That is
    // stored in place of the 2000 ms minimum of a sentence without a time.
    if (held && held->isEmpty() && sentence.hasVoiceoverFile())
        return std::max(sentence.timeInMS(), Take::sentenceTimeInMS(sentence.voiceoverFile().size()));
    return sentence.timeInMS();
}

} // namespace

XmlElement SentenceSerialiser::serialise(const SentencePtr& sentence) const {
    XmlElement xml("sentence");
    xml.setAttribute("id", sentence->id);
    xml.setAttribute("chooseNoImage", StringFunctions::boolToStr(sentence->chooseNoImage));
    xml.setAttribute("popWordCount", sentence->popWordCount);
    xml.setAttribute("popImageCount", sentence->popImageCount);
    xml.setAttribute("popImage", ProjectText::escapeNotNull(sentence->popularImage));
    xml.setAttribute("popWord", ProjectText::escapeNotNull(sentence->popularWord));
    xml.setAttribute("selectedImageFilename", ProjectText::escapeNotNull(sentence->selectedImageFilename));
    // Plain `escape`, because a sentence may really consist of the word "null", which
    // `escapeNotNull` would turn into nothing.
    xml.setAttribute("text", ProjectText::escape(sentence->text));
    xml.setAttribute("timeInMS", storedTime(*sentence));
    xml.setAttribute("voFilename", ProjectText::escapeNotNull(sentence->voFilename));
    XmlElement words = xml.appendChild(XmlElement("words"));
    for (const ImageForWordData& pair : sentence->imageForWord)
        words.appendChild(WordSerialiser().serialise(pair));
    return xml;
}

SentencePtr SentenceSerialiser::deserialise(const XmlElement& xml) const {
    auto sentence = std::make_shared<SentenceData>(ProjectText::unescape(xml.attribute("text")));
    // Replaces the fresh id that the constructor made, so that a sentence keeps its identity from
    // one run to the next.
    sentence->id = xml.attribute("id");
    sentence->chooseNoImage = ProjectText::boolean(xml, "chooseNoImage");
    sentence->popWordCount = ProjectText::integer(xml, "popWordCount");
    sentence->popImageCount = ProjectText::integer(xml, "popImageCount");
    sentence->selectedImageFilename = ProjectText::unescape(xml.attribute("selectedImageFilename"));
    sentence->voFilename = ProjectText::unescape(xml.attribute("voFilename"));
    // A time that is no finite number is left out; the sentence then keeps 0, which `timeInMS`
    // reports as its minimum of 2000.
    if (const double time = textToNumber(xml.attribute("timeInMS")); std::isfinite(time))
        sentence->setTimeInMS(time);
    for (const XmlElement& word : ProjectText::descendants(xml, "word"))
        sentence->imageForWord.push_back(WordSerialiser().deserialise(word));
    return sentence;
}

} // namespace qm
