/*
 * Exercises the canvas in edit mode: selecting, resizing and dragging elements, placing new ones,
 * and writing the folio to XML, backup and library. Each test starts with an empty 700 by 400
 * canvas on the stage, adds pictures or loads a document, acts through the canvas or its editor,
 * and advances the clock where work is deferred. The canvas's changes flag, its saved XML and the
 * files on disk are the evidence. Several tests clear that flag first, so that a later true can
 * come from the tested action alone.
 */
#include "common/DrawGlobals.h"
#include "common/ui/utilities/SupportLog.h"
#include "database/DrawingData.h"
#include "drawing/DrawCanvas.h"
#include "runtime/formats/Images.h"
#include "runtime/formats/Zip.h"
#include "support/AppTest.h"
#include "support/FailingDisk.h"

namespace qm {
namespace {

// Both results are dereferenced unchecked, so the archive must hold an entry and that entry must
// be well-formed XML.
XmlElement documentIn(const QByteArray& archive) {
    return *XmlElement::parseBytes(*readFirstZipEntry(archive));
}

class CanvasEditingTest : public AppTest {
protected:
    CanvasEditingTest() {
        // This record is static and would otherwise carry a document over from an earlier test.
        DrawingData::xmlDrawData = {};
        canvas->setWidth(700);
        canvas->setHeight(400);
        canvas->setEditMode(true);
    }

    /// Its bitmap is 105 by 55.
    DrawImagePtr addPicture(QPointF position = {200, 200}) {
        const auto record = std::make_shared<ElementProperties>(
            ElementProperties::TYPE_DRAWING, "box",
            *XmlElement::parse(R"(<svg><rect width="100" height="50"/></svg>)"));
        // At its natural size the bitmap does not depend on the canvas, so the pixel positions and
        // bounds in the tests can be fixed numbers.
        record->targetHeight = ElementProperties::NATURAL_SIZE;
        record->currentPos = position;
        DrawImagePtr view = canvas->addElement(record);
        clock.runUntil([&] { return view->prepared(); });
        return view;
    }

    void load(const XmlElement& document) {
        canvas->createFromXML(document);
        // The document is held in xmlToLoad until loading is done, so waiting for it to empty lets
        // a test read the canvas straight afterwards. A failed assertion here leaves this helper
        // but not the calling test.
        ASSERT_TRUE(clock.runUntil([&] { return !canvas->xmlToLoad(); }));
    }

    std::shared_ptr<DrawCanvas> canvas = stage->add<DrawCanvas>();
    // Taken from canvas, so it must stay declared after it: members are initialised in order of
    // declaration.
    CanvasEditor& editor = canvas->editor();
};

TEST_F(CanvasEditingTest, TheFrameShowsOnlyWhileEditingAndFollowsTheZoom) {
    const DrawImagePtr view = addPicture();
    const QImage plain = stage->snapshot();
    view->setAllowEditing(true);
    // The frame's colour, 0x55B9F3, taken from the white paper.
    const QRgb edge = stage->snapshot().pixel(252, 200);
    // The frame is subtracted from white: 0xFF - 0x55 = 0xAA for red and 0xFF - 0xF3 = 0x0C for
    // blue. Column 252 is the picture's right edge, since its centre is at 200 and half its width
    // is 52.5.
    EXPECT_NEAR(qRed(edge), 0xAA, 2);
    EXPECT_NEAR(qBlue(edge), 0x0C, 2);
    canvas->stopAllEdits();
    EXPECT_EQ(stage->snapshot(), plain);

    canvas->setZoom(4);
    // The inverse of the zoom, 1 / 4, keeps this part the same size on screen. The text element
    // below is added after the zoom and must take the same scale at once.
    EXPECT_EQ(view->visualShape()->ron()->scaleX(), 0.25);
    const DrawImagePtr text =
        canvas->addElement(std::make_shared<ElementProperties>(ElementProperties::TYPE_TEXT));
    EXPECT_EQ(text->visualShape()->ron()->scaleX(), 0.25);
    EXPECT_FALSE(text->visualShape()->container()->childByName("tn")->visible());
    EXPECT_TRUE(view->visualShape()->container()->childByName("tn")->visible());
}

TEST_F(CanvasEditingTest, DraggingAHandleResizesTheElementAboutItsCentre) {
    const DrawImagePtr view = addPicture();
    view->setAllowEditing(true);
    canvas->setChanges(false);
    int updates = 0;
    const Subscription buttons = canvas->on(DrawCanvas::UPDATE_BUTTONS, [&] { ++updates; });

    // The view's handles are empty, so no real press can land on one.
    view->visualShape()->container()->childByName("brn")->dispatch(DisplayObject::PRESS,
                                                                   {.buttonDown = true});
    // The pointer ends 105 right of and 55 below the centre. Half the bitmap is 52.5 by 27.5, so
    // both scales become 2, and the bounds run from 200 - 105 = 95 and 200 - 55 = 145.
    stage->pointerMove({200 + 105, 200 + 55});
    clock.frames();
    stage->pointerUp({305, 255});
    clock.frames();
    EXPECT_EQ(view->properties()->scales, QPointF(2, 2));
    EXPECT_EQ(view->trueBounds(), QRectF(95, 145, 210, 110));
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(canvas->changes());

    view->visualShape()->showShape(210, 110, 30);
    view->changedShape();
    EXPECT_EQ(view->properties()->rotation, 30);
    // Without a bitmap the shown width is 0 and gives no ratio to work out a scale from, so the
    // record must keep the scales it had.
    view->clearBmdToShow();
    view->changedShape();
    EXPECT_EQ(view->shownWidth(), 0);
    EXPECT_EQ(view->properties()->scales, QPointF(2, 2));
}

TEST_F(CanvasEditingTest, NewElementsGoToTheMiddleOfTheViewAtABoundedScale) {
    EXPECT_EQ(editor.centerPoint(), QPointF(350, 200));
    addPicture({5000, -3000});
    canvas->zoomToFitAllInstant();
    EXPECT_LT((editor.getPosForNewElement() - QPointF(5000, -3000)).manhattanLength(), 1);

    canvas->setSlowMode(true);
    // Were the scale simply inverse to the zoom, the middle case would put 25 at zoom 0.02 and
    // 0.005 at zoom 100. The 10 and 0.01 expected instead are the limits.
    for (const auto& [zoom, scale] : {std::pair{0.02, 10.0}, {2, 0.25}, {100, 0.01}}) {
        canvas->setZoom(zoom);
        EXPECT_EQ(editor.getScaleForNewElement(), scale);
    }
}

TEST_F(CanvasEditingTest, EdgeScrollingMeasuresFromEachEdge) {
    editor.selectedDI = addPicture({100, 60});
    editor.canvasTopLeft = {7, 9};
    editor.gap = {20, 30};
    canvas->setRawZoom(2);
    // At zoom 2 half the element's size on screen equals its whole unzoomed size, so no division
    // is needed.
    const QPointF half(editor.selectedDI->width(), editor.selectedDI->height());
    editor.moveCanvasLeft();
    editor.moveCanvasUp();
    // Left is gap - canvasTopLeft - zoomed position, 20 - 7 - 200 = -187. Upwards a further 50 is
    // added to the gap: 30 + 50 - 9 - 120 = -49.
    EXPECT_EQ(editor.distanceToMoveCanvas, QPointF(-187, -49) + half);
    editor.moveCanvasRight();
    editor.moveCanvasDown();
    // Here the far side of the canvas counts: 200 + 7 - 700 - 20 = -513 across, and 120 + 9 - 400
    // - 80 = -351 down, again with the extra 50.
    EXPECT_EQ(editor.distanceToMoveCanvas, QPointF(-513, -351) + half);
}

TEST_F(CanvasEditingTest, OnlyADragOfAnElementOutsideAPinchCountsAsAChange) {
    const DrawImagePtr view = addPicture();
    EXPECT_EQ(CanvasEditor::findParentDrawImage(*view->originalDrawing()), view.get());
    // Clears the flag before each drag, so the answer belongs to that drag and not to the one
    // before.
    const auto changesWith = [&](DisplayObject* target) {
        canvas->setChanges(false);
        editor.startRealDrag({.target = target, .buttonDown = true});
        return canvas->changes();
    };
    EXPECT_FALSE(changesWith(view.get()));
    editor.inDragMode = true;
    EXPECT_FALSE(changesWith(canvas.get()));
    EXPECT_TRUE(changesWith(view.get()));
    canvas->zoomByPinch(DrawCanvas::Gesture::Begin, 1);
    EXPECT_FALSE(changesWith(view.get()));

    canvas->deleteElement(*view);
    EXPECT_FALSE(canvas->hasItems());
    EXPECT_FALSE(canvas->changes());
}

TEST_F(CanvasEditingTest, ASavedFolioLoadsAndSavesAsTheSameDocument) {
    // The document below says that a voiceover exists, so its file has to be in the cache before
    // the load.
    DrawGlobals::cachePath("42.drawing.voiceover").writeFile(QByteArray(400, 0));
    load(*XmlElement::parse(
        R"(<drawing uniqueID="42" name="Café" desc="d" tags="t" lastRenderDateTime="1700000000000"
        backingTrack="tune.mp3" backingTrackVolume="0.4" backingTrackTitle="Tune" backingTrackAuthor="Ann"
        voiceOver="exists" voiceOverVolume="0.8"/>)"));
    addPicture({10, 20});
    canvas->currentEdit = addPicture({300, 40});
    EXPECT_TRUE(editor.isLastElement() && !editor.isFirstElement());
    editor.setHandForIndex(*canvas->hand()->customHand());
    canvas->drawOptions.paperStyle = 4;
    DrawGlobals::docsPath("41.drawing.voiceover").writeFile("take");
    // A previousUID makes the save copy that folio's voiceover to the current id, here from 41 to
    // 42. Once copied, the id is emptied so that a later save does not repeat it.
    canvas->previousUID = "41";

    int saves = 0;
    const Subscription saved = canvas->on(DrawCanvas::XML_SAVED, [&] { ++saves; });
    canvas->saveToXML();
    // The save is deferred: the flag stays set until the clock has moved on and XML_SAVED has been
    // sent.
    EXPECT_TRUE(canvas->changes());
    clock.advance(20);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(canvas->changes());
    EXPECT_EQ(DrawingData::readFile("42.drawing.voiceover"), "take");
    EXPECT_EQ(canvas->previousUID, "");

    const XmlElement document = canvas->lastSavedXML();
    const std::map<QString, QString> root{{"app", "Quillmark Go"},
                                          {"name", "Café"},
                                          {"backingTrack", "tune.mp3"},
                                          {"backingTrackVolume", "0.4"},
                                          {"backingTrackAuthor", "Ann"},
                                          {"voiceOverVolume", "0.8"},
                                          {"lastRenderDateTime", "1700000000000"}};
    for (const auto& [name, value] : root)
        EXPECT_EQ(document.attribute(name), value);
    // The second child is the picture that was currentEdit when the hand was set.
    EXPECT_EQ(document.children().at(1).attribute("customHandMD5"), canvas->defaultHandMD5());
    load(document.copy());
    // Comparing whole texts catches any attribute that is lost, added or reformatted between
    // reading and writing.
    EXPECT_EQ(canvas->getXML().toString(), document.toString());
}

TEST_F(CanvasEditingTest, AVoiceoverThatCannotBeCopiedIsLoggedAndTheSaveStillEnds) {
    DrawGlobals::cachePath("42.drawing.voiceover").writeFile(QByteArray(400, 0));
    load(*XmlElement::parse(R"(<drawing uniqueID="42" voiceOver="exists"/>)"));
    DrawGlobals::docsPath("41.drawing.voiceover").writeFile("take");
    canvas->previousUID = "41";
    int saves = 0;
    const Subscription saved = canvas->on(DrawCanvas::XML_SAVED, [&] { ++saves; });
    {
        // The first disk operation inside this block fails. The block ends before the second save,
        // which therefore finds a working disk.
        const FailingDisk disk(0, 1);
        canvas->saveToXML();
        clock.advance(20);
        EXPECT_TRUE(disk.hasFailed());
    }
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(canvas->lastSavedXML().attribute("voiceOver"), "exists");
    EXPECT_TRUE(SupportLog::getLog().contains("saveDrawingToXML: "));
    EXPECT_FALSE(DrawGlobals::docsPath("42.drawing.voiceover").exists());

    // The id is kept, so the next save copies the voiceover.
    EXPECT_EQ(canvas->previousUID, "41");
    canvas->saveToXML();
    clock.advance(20);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(DrawingData::readFile("42.drawing.voiceover"), "take");
    EXPECT_EQ(canvas->previousUID, "");
}

TEST_F(CanvasEditingTest, StoringInTheLibraryWritesTheFolioAndItsThumbnailAndDropsTheBackup) {
    addPicture();
    canvas->drawingName = "Draft";
    DrawingData::saveBackup(*canvas);
    EXPECT_EQ(ZipReader::open(*DrawingData::backupBytes())->names(), QStringList{"drawing.xml"});
    // The name passed in goes into the written document alone; the canvas keeps its own.
    EXPECT_EQ(documentIn(DrawingData::saveCanvasToZIPBytes(*canvas, "Export")).attribute("name"), "Export");
    EXPECT_EQ(canvas->drawingName, "Draft");

    DrawingData::saveDrawingXMLToFile(*canvas, "Final");
    const QString file = canvas->uniqueID + ".drawing";
    EXPECT_EQ(documentIn(*DrawingData::readFile(file)).attribute("uniqueID"), canvas->uniqueID);
    EXPECT_EQ(Images::decode(*DrawingData::readFile(file + ".thumb"))->size(), QSize(734, 416));
    EXPECT_TRUE(DrawingData::folioNameInUse("Final", "another"));
    // Right after storing there is nothing left to back up, so this call must not bring a backup
    // into being.
    DrawingData::saveBackup(*canvas);
    EXPECT_FALSE(DrawingData::backupExists());
}

TEST_F(CanvasEditingTest, AFailedBackupLeavesTheOldOneAndNothingElse) {
    addPicture();
    DrawingData::saveBackup(*canvas);
    const std::vector<File> files = FilePro("Documents/").file.list();
    addPicture();
    // Fails the first disk operation of the backup, then the second, and so on, until a backup
    // completes before the failing step is reached. Up to then the old backup with one picture
    // must still be readable; the last pass must find two. The unchanged file list shows that no
    // temporary file stays behind.
    for (int step = 0;; ++step) {
        const FailingDisk disk(step, 1);
        DrawingData::saveBackup(*canvas);
        EXPECT_EQ(documentIn(*DrawingData::backupBytes()).children().size(), disk.hasFailed() ? 1U : 2U);
        EXPECT_EQ(FilePro("Documents/").file.list(), files) << "step " << step;
        if (!disk.hasFailed())
            break;
    }
}

} // namespace
} // namespace qm
