/*
 * Builds a project's folio as XML: the root's attributes, the drawing options and a row of
 * pictures. `generateProjectXML` calls `generateSentenceXML`, which first brings the sentence
 * timings up to date, then places the pictures from left to right with a running x. Sizes come
 * from the records that the picture measurement fills. `timeInFolio` has to agree with the times
 * that `generateElement` writes.
 */
#include "control/ProjectUtilities.h"

#include "common/DrawGlobals.h"
#include "common/DrawOptions.h"
#include "common/enum/ColourEffect.h"
#include "common/enum/DefaultHand.h"
#include "common/enum/DrawStyle.h"
#include "common/enum/VoiceoverExistence.h"
#include "common/utilities/IDUtil.h"
#include "control/QMImageLibrary.h"
#include "control/SentenceUtilities.h"
#include "control/SentencesManager.h"
#include "runtime/formats/Numbers.h"

namespace qm {
namespace {

/// A picture is drawn until this long after its sentence's closing pause would begin.
constexpr double DRAWING_OVERRUN_MS = 100;
/// From a picture's thumbnail to its size in the folio.
constexpr double THUMBNAIL_TO_FOLIO = 5;
// In folio units and added after scaling, so the gap is the same beside large and small pictures.
constexpr double GAP_BETWEEN_PICTURES = 100;

XmlElement generateElement(const JotlyProjectOptionsData& options, const SentenceData& sentence,
                           const SVGImageData& picture, int x) {
    const double time = std::max(sentence.playbackTimeInMS, SentenceData::MIN_SENTENCE_TIME_MS);
    XmlElement element("element");
    element.setAttribute("elementType", "drawing");
    element.setAttribute("descName", sentence.selectedImageFilename);
    element.setAttribute("elementID", IDUtil::create());
    element.setAttribute("drawingXML", picture.svgXML.toString());
    element.setAttribute("customHandMD5", "");
    // The pause cancels out over the three times: with `time` at 4000, target and pause add up to
    // 4100, and the transition comes on top. `timeInFolio` adds the same 100 and transition, so a
    // change here belongs there too.
    element.setAttribute("targetTime", time - SentencesManager::DEFAULT_PAUSE_MS + DRAWING_OVERRUN_MS);
    element.setAttribute("pauseTime", SentencesManager::DEFAULT_PAUSE_MS);
    element.setAttribute("transitionTime", SentencesManager::DEFAULT_TRANSITION_MS);
    element.setAttribute("drawStyle", DrawStyle::NORMAL);
    element.setAttribute("rotation", "0");
    element.setAttribute("colourEffect",
                         options.multiColourMode ? ColourEffect::FILLED : ColourEffect::OUTLINE);
    element.setAttribute("textColour", options.lineColour);
    element.setAttribute("currentPosX", x);
    element.setAttribute("currentPosY", "0");
    // A measured picture's longer side fits 120 in the thumbnail, so it becomes 600 in the folio.
    element.setAttribute("scalesX", picture.scale * THUMBNAIL_TO_FOLIO);
    element.setAttribute("scalesY", picture.scale * THUMBNAIL_TO_FOLIO);
    element.setAttribute("brush", "0");
    return element;
}

/// Where the next picture goes. One that was never measured takes up no room.
int positionAfter(const SVGImageData& picture, int x) {
    if (!picture.totalSizePixels)
        return x;
    // The offset counts because the drawing begins there, not at the picture's origin. With a
    // width of 300, an offset of 10 and a scale of 0.4, the right edge is 310 * 2 = 620, and a
    // picture at 0 puts the next one at 720.
    const double rightEdge = picture.totalSizePixels->x() + picture.xyOffset.value_or(QPointF()).x();
    return toInt32(x + rightEdge * (picture.scale * THUMBNAIL_TO_FOLIO) + GAP_BETWEEN_PICTURES);
}

} // namespace

XmlElement ProjectUtilities::generateProjectXML(ProjectData& project, DocumentId id) {
    const bool hasVoice = project.voiceoverExists();
    XmlElement root("drawing");
    root.setAttribute("app", DrawGlobals::APP_DESCRIPTOR);
    root.setAttribute("ver", "ver 1.0");
    root.setAttribute("filever", DrawGlobals::FILE_VERSION);
    root.setAttribute("name", project.name);
    // `Fresh` gives the document an id of its own and leaves the project's unchanged.
    root.setAttribute("uniqueID", id == DocumentId::Fresh ? IDUtil::create() : project.uniqueID);
    root.setAttribute("defaultHandMD5", project.options.showHand ? DefaultHand::RIGHT : DefaultHand::NONE);
    root.setAttribute("backingTrack", "");
    root.setAttribute("voiceOver", hasVoice ? VoiceoverExistence::EXISTS : VoiceoverExistence::NONE);
    root.setAttribute("voiceOverVolume", hasVoice ? 1 : 0);
    // The options element is stored as text inside an attribute, not as a child.
    root.setAttribute("options", generateOptionsXML(project).toString());
    generateSentenceXML(project, root);
    return root;
}

void ProjectUtilities::generateSentenceXML(ProjectData& project, XmlElement& root) {
    // Must come first, since `generateElement` reads the `playbackTimeInMS` that this rewrites.
    SentenceUtilities::recalculateTimingForNoImages(project);
    int x = 0;
    for (const SentencePtr& sentence : SentenceUtilities::getSentencesWithImages(project.sentences)) {
        // Never null: an unknown filename gets a record with an empty document. A record that was
        // measured earlier keeps its size and scale here.
        const auto picture = QMImageLibrary::getSVGImageData(sentence->selectedImageFilename);
        root.appendChild(generateElement(project.options, *sentence, *picture, x));
        x = positionAfter(*picture, x);
    }
}

XmlElement ProjectUtilities::generateOptionsXML(const ProjectData& project) {
    const DrawOptions options{
        .vignette = project.options.vignette ? 1.0 : 0.0,
        .paperStyle = project.options.paperStyle,
        .paperColour = project.options.backgroundColour,
    };
    return options.getAsXML();
}

double ProjectUtilities::timeInFolio(const SentenceData& sentence) {
    const double addedByPicture = DRAWING_OVERRUN_MS + SentencesManager::DEFAULT_TRANSITION_MS;
    return sentence.timeInMS() + (sentence.chooseNoImage ? 0 : addedByPicture);
}

} // namespace qm
