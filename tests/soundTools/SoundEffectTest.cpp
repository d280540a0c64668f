/*
 * Follows sound effects through playing, looping, pausing, fading and loading, judged by what the
 * test speaker hears. Each test starts with a loaded effect for element 42, which is registered
 * with SoundEffectManager and listens for the stop message on the bus. Moving the test clock
 * drives playback, fades and loads alike; the download in the last test is awaited for real.
 */
#include "soundTools/SoundEffect.h"

#include "bus/OrvelleBus.h"
#include "soundTools/SoundEffectManager.h"
#include "soundTools/SoundToolsTest.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundEffectTest : public SoundToolsTest {
protected:
    // Effects are told apart by their owner, so a second one made for 42 competes with the
    // fixture's own. The clock's turn finishes the load, and the effect comes back ready to play.
    std::unique_ptr<SoundEffect> makeEffect(quint32 owner, bool unregistered = false) {
        auto made = std::make_unique<SoundEffect>("tone.mp3", true, TrackInfo{}, owner, 0, 0, unregistered);
        clock.advance(0);
        return made;
    }

    std::unique_ptr<SoundEffect> effect = makeEffect(42);
};

TEST_F(SoundEffectTest, LoopsOftenEnoughToFillTheElement) {
    effect->setElementDuration(10);
    // A negative duration is ignored and the 10 stays in force; four passes are needed to fill it.
    effect->setElementDuration(-5);
    effect->setLoop(true);
    // Without the argument the effect plays once, even though looping is switched on.
    effect->play(false);
    EXPECT_EQ(passes(), 1);
    effect->play(true);
    EXPECT_EQ(passes(), 4);

    // Two whole lengths and 500 ms wrap round to 500 ms within a pass. The length may have a
    // fraction, so the position is compared with a small tolerance.
    effect->resume(effect->sound->length() * 2 + 500);
    EXPECT_NEAR(position(), 500, 1e-6);
    EXPECT_EQ(passes(), 4);
    effect->resume(500);
    EXPECT_EQ(passes(), 1);
}

TEST_F(SoundEffectTest, ResumesWhereItWasPausedAtTheVolumeSetSince) {
    effect->play(false);
    clock.advance(300);
    effect->setVolume(0.5);
    // A negative volume leaves the 0.5 in place. The sound already playing keeps its volume of 1,
    // and the new one is heard from the resume on.
    effect->setVolume(-1);
    EXPECT_EQ(volume(), 1);
    effect->pause();
    clock.advance(1000);
    effect->resume();
    // Playing starts at 1 ms, so 300 ms later the pause falls at 301. The second spent paused does
    // not count.
    EXPECT_EQ(position(), 301);
    EXPECT_EQ(volume(), 0.5);
}

TEST_F(SoundEffectTest, APauseAfterTheEndDoesNotPlayItAgain) {
    effect->play(false);
    // Long enough for the tone to end, so the pause finds nothing to hold and the resume has
    // nothing to continue.
    clock.advance(4000);
    effect->pause();
    effect->resume();
    EXPECT_EQ(position(), SILENT);
}

TEST_F(SoundEffectTest, PlayCancelsAFadeButResumeDoesNot) {
    effect->play(false);
    effect->stop();
    clock.advance(500);
    EXPECT_LT(volume(), 0.6);
    effect->play(false);
    clock.advance(1000);
    EXPECT_EQ(volume(), 1);

    effect->stop();
    // The resume starts the sound anew but leaves the fade running, so it is silent once the fade
    // is over.
    effect->resume(0);
    clock.advance(1050);
    EXPECT_EQ(volume(), SILENT);
}

TEST_F(SoundEffectTest, AnImmediateStopDropsTheSoundUntilTheAddressIsSet) {
    effect->play(false);
    // Unlike a fade, this also discards the loaded sound, so playing again has no effect until an
    // address is set.
    SoundEffectManager::stopSoundEffects(true, false);
    effect->play(false);
    EXPECT_EQ(position(), SILENT);

    record(*effect, SoundEffect::EFFECT_READY, SoundEffect::INVALID_EFFECT);
    // The missing file reports a failure, and the effect can still be given a good address
    // afterwards.
    for (const char* address : {"gone.mp3", "tone.mp3"}) {
        effect->setUrl(address);
        clock.advance(0);
    }
    effect->play(false);
    EXPECT_EQ(position(), 1);
    EXPECT_THAT(events, ElementsAre("invalid_sound_effect", "sound_effect_ready"));
}

TEST_F(SoundEffectTest, TheStopMessageFadesEveryEffectRegisteredOrNot) {
    const auto loner = makeEffect(1, true);
    effect->play(false);
    loner->play(false);
    OrvelleBus::tell(SoundEffect::MSG_STOP_SFX);
    clock.advance(900);
    // After 900 ms the fade is still under way and both effects are heard; by 1050 ms it has
    // ended.
    EXPECT_EQ(speaker.heard().size(), 2);
    clock.advance(150);
    EXPECT_THAT(speaker.heard(), IsEmpty());
}

TEST_F(SoundEffectTest, TheManagerListsTheFirstEffectOfAnElement) {
    // A second effect for the same element does not displace the first, and destroying it leaves
    // the first one listed.
    makeEffect(42).reset();
    const auto second = makeEffect(42);
    EXPECT_THAT(SoundEffectManager::soundEffects(), testing::Optional(ElementsAre(effect.get())));
    // The entry belongs to the element, so removing it by way of the second effect takes out the
    // first.
    SoundEffectManager::removeSoundEffect(*second);
    EXPECT_FALSE(SoundEffectManager::hasSoundEffects());
}

TEST_F(SoundEffectTest, ADestroyedEffectLeavesTheBusAndTheManager) {
    effect->play(false);
    // Leaves a fade running and, with the next line, a load begun when the effect is destroyed.
    // The idle clock at the end shows that neither has left a task behind.
    effect->stop();
    effect->createSoundEffectFromBA(mp3);
    effect.reset();
    OrvelleBus::tell(SoundEffect::MSG_STOP_SFX);
    EXPECT_FALSE(SoundEffectManager::hasSoundEffects());
    EXPECT_EQ(position(), SILENT);
    EXPECT_TRUE(clock.idle());
}

TEST_F(SoundEffectTest, OnlyACustomEffectIsDownloadedThoughItsNameIsInDocuments) {
    DrawGlobals::canvasUID = "1234";
    const QString address = serveTone() + "tone.mp3";
    SoundEffect stock(address, false, {}, 7, 0, 0);
    // The stock effect is reduced to its bare file name and nothing is fetched.
    stock.makeEffectLocal(false);
    EXPECT_EQ(stock.url(), "tone.mp3");

    SoundEffect custom(address, false, {}, 42, 0, 0);
    record(custom, SoundEffect::GOT_LOCAL_TRACK_DATA, SoundEffect::EFFECT_READY);
    custom.makeEffectLocal(true);
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_THAT(events, ElementsAre("got_local_sound_effect_data", "sound_effect_ready"));
    // The local name is made of the canvas's id, "sfx", the element's number and the file's
    // extension.
    EXPECT_EQ(custom.url(), "1234.sfx.42.mp3");
    EXPECT_EQ(DrawGlobals::docsPath(custom.url()).readFile(), mp3);
}

} // namespace
} // namespace qm
