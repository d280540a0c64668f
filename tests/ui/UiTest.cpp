/*
 * Carries out a user's actions on the running app: it finds views by walking the visible tree,
 * taps them at their centre and types into them. The constructor and `restart` both end on a
 * script page that is ready for use, and the `goTo` methods continue from there, page by page.
 */
#include "ui/UiTest.h"

#include "runtime/Device.h"
#include "runtime/Turn.h"
#include "ui/screens/ScreenImageAndVoice.h"
#include "ui/screens/ScreenWriteScript.h"
#include "ui/screens/ScreenYourVideo.h"

namespace qm {

UiTest::UiTest() {
    Device::current().screenResolution = {1920, 1080};
    restart();
}

void UiTest::restart() {
    // Old listeners go first, or they would hear the app being torn down and be doubled
    // afterwards. Whatever a test passed to `note` ends here too.
    subscriptions.clear();
    Turn::run([this] { stage->removeChildren(); });
    // This flag is static and outlives the app's views, so a restart has to set it again to get
    // the sample script.
    ScreenWriteScript::onlyOnce = true;
    Turn::run([this] { stage->add<Main>(); });
    for (const auto page :
         {WorkflowManager::MSG_SHOW_ENTER_SCRIPT, WorkflowManager::MSG_SHOW_IMAGE_AND_VOICEOVER})
        subscriptions += OrvelleBus::listen(page, [this](const ProjectPtr& shown) { project = shown; });
    waitFor<ScreenWriteScript>();
}

// A hidden view hides all that is inside it. Parents come before their children, so the last view
// found is the topmost.
void UiTest::walk(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
    if (!object.visible())
        return;
    visit(object);
    if (const auto* sprite = dynamic_cast<Sprite*>(&object)) {
        for (const auto& child : sprite->children())
            walk(*child, visit);
    }
}

QPointF UiTest::centreOf(const DisplayObject& view) {
    return view.localToGlobal(view.bounds().center());
}

void UiTest::pressWords(const QString& words) {
    const auto fields = findAll<TextField>(*stage);
    const auto found = std::find_if(fields.rbegin(), fields.rend(),
                                    [&](const TextField* field) { return field->text().contains(words); });
    ASSERT_NE(found, fields.rend()) << words.toStdString();
    const TextField& field = **found;
    // Taps the first letter of the words, not the middle of the field, which may hold other text
    // as well.
    stage->tap(field.localToGlobal(field.characterBounds(int(field.text().indexOf(words))).center()));
}

void UiTest::type(const QString& name, const QString& text) {
    // The name may be that of the field itself or of a view around it, as the walk includes its
    // root.
    press(*findAll<TextField>(find(name)).back());
    stage->keyDown({.key = Qt::Key_A, .modifiers = Qt::ControlModifier});
    stage->keyDown({.key = Qt::Key_Backspace});
    stage->inputText(text);
}

void UiTest::goToPictures(const QString& script) {
    type("script", script);
    press("btnNext");
    waitFor<ScreenImageAndVoice>();
}

void UiTest::goToVideo(const QString& script) {
    goToPictures(script);
    press("btnNext");
    waitFor<ScreenYourVideo>();
}

} // namespace qm
