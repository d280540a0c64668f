/*
 * Drives a sound track through play, pause, fade, kill, download and copying, and judges it by
 * what the fake speaker hears and by the names of its events. Time passes when a test advances the
 * clock, so positions in milliseconds can be compared exactly. Tests that use the network pump the
 * clock until enough events are in, because the replies come from a real loopback server. A play
 * starts 5 ms into the sound, which is why 5 turns up in the expected positions.
 */
#include "soundTools/SoundTrack.h"

#include "soundTools/SoundToolsTest.h"
#include "support/FailingDisk.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SoundTrackTest : public SoundToolsTest {
protected:
    // `track` is a member, so it is built before this body runs. Advancing by nothing lets work
    // that is already due run before a test starts to record events.
    SoundTrackTest() { clock.advance(0); }

    // Hides the inherited template. Progress events are left out, so the exact lists that tests
    // compare don't depend on how many pieces a download arrives in.
    void record(SoundTrack& source) {
        SoundToolsTest::record(source, SoundTrack::TRACK_READY, SoundTrack::INVALID_TRACK,
                               SoundTrack::GOT_LOCAL_TRACK_DATA, SoundTrack::DOWNLOAD_ERROR);
    }

    SoundTrack track{"tone.mp3", true};
};

TEST_F(SoundTrackTest, ResumesWhereItWasPausedAndOnlyOnce) {
    track.play(false);
    clock.advance(700);
    track.pause();
    clock.advance(9000);
    EXPECT_EQ(position(), SILENT);

    track.resume();
    // The start at 5 plus 700 ms of play; the 9000 ms of pause don't count.
    EXPECT_EQ(position(), 705);
    clock.advance(100);
    // While the sound plays, a resume must neither go back to 705 nor start a second sound.
    track.resume();
    EXPECT_EQ(position(), 805);

    track.pause();
    // The second pause finds nothing playing, and the resume after it has no place to go back to.
    track.pause();
    track.resume();
    EXPECT_EQ(position(), SILENT);
}

TEST_F(SoundTrackTest, OnlyALoopingTrackGoesOnPastItsEnd) {
    const double length = track.lengthInSec() * 1000;
    track.play(false);
    clock.advance(length + 100);
    track.pause();
    track.resume();
    EXPECT_EQ(position(), SILENT);
    track.resume(length + 2000);
    EXPECT_EQ(position(), SILENT);

    track.play(true);
    // From 5, the end is reached after length - 5 ms. The next pass starts at 5 again, so 100 ms
    // later the position is 105.
    clock.advance(length - 5 + 100);
    EXPECT_NEAR(position(), 105, 1);
    // In a looping track a position past the end wraps round: length + 2000 becomes 2000.
    track.resume(length + 2000);
    EXPECT_NEAR(position(), 2000, 1e-6);
}

TEST_F(SoundTrackTest, FadesOutOverASecond) {
    track.play(false);
    track.setVolume(0.8);
    EXPECT_EQ(volume(), 0.8);
    track.stop(false, false);
    // The flag is set at once, although the sound is still heard for a second.
    EXPECT_TRUE(track.hasStopped);
    clock.advance(500);
    EXPECT_THAT(volume(), testing::AllOf(testing::Gt(0), testing::Lt(0.5)));
    clock.advance(550);
    EXPECT_EQ(volume(), SILENT);
}

TEST_F(SoundTrackTest, PlayAndResumeCancelAFade) {
    for (const bool resume : {false, true}) {
        track.play(false);
        track.stop(false, false);
        clock.advance(500);
        resume ? track.resume(5) : track.play(false);
        // Longer than the fade, so a fade that was still running would have silenced the sound by
        // now. Both ways of starting begin at 5 and reach 1505.
        clock.advance(1500);
        EXPECT_EQ(volume(), 1) << resume;
        EXPECT_EQ(position(), 1505) << resume;
    }
}

TEST_F(SoundTrackTest, AKilledTrackIsSilentUntilItsAddressIsSet) {
    track.play(false);
    track.stop(true, true);
    track.play(false);
    track.resume(100);
    EXPECT_EQ(position(), SILENT);
    EXPECT_FALSE(track.loaded);

    track.setUrl("tone.mp3");
    track.play(false);
    clock.advance(20);
    EXPECT_EQ(position(), 25);
}

TEST_F(SoundTrackTest, AMissingFileIsReportedAndPlaysNothing) {
    record(track);
    track.setUrl("gone.mp3");
    track.play(true);
    clock.advance(100);
    track.resume(50);
    EXPECT_THAT(events, ElementsAre("invalid_track"));
    EXPECT_EQ(position(), SILENT);
    EXPECT_THAT(SupportLog::getLog().toStdString(), HasSubstr("invalid Sound IO event ("));
}

TEST_F(SoundTrackTest, TakesSamplesCompressedOrNot) {
    // Two seconds in 8 bytes per unit of the sample rate make 4 bytes for each sample period.
    // `qCompress` puts a length of 4 bytes before the zlib data, and `sliced(4)` takes it off.
    const QByteArray twoSeconds(qsizetype{8} * Sound::PCM_SAMPLE_RATE, 0);
    for (const QByteArray& bytes : {twoSeconds, qCompress(twoSeconds).sliced(4)}) {
        FilePro("samples").writeFile(bytes);
        EXPECT_EQ(SoundTrack("samples", true, true).lengthInSec(), 2);
    }
}

TEST_F(SoundTrackTest, PlaysFromTheWebAndKeepsALocalCopy) {
    const QString folder = serveTone();
    DrawGlobals::canvasUID = "1234";
    record(track);
    double fraction = 0;
    const Subscription progress =
        track.on(SoundTrack::DOWNLOAD_PROGRESS, [&](Progress now) { fraction = now.loaded / now.total; });
    // The copy is named after the decoded last part of the address, or after the folio id if it is
    // custom.
    for (const auto& [custom, name] : {std::pair{false, "my song.mp3"}, {true, "1234.backingtrack.mp3"}}) {
        events.clear();
        track.setUrl(folder + "my%20song.mp3");
        ASSERT_TRUE(waitForEvents(1));
        track.makeTrackLocal(custom);
        // The second "track_ready" comes from the track having moved on to its local copy.
        ASSERT_TRUE(waitForEvents(3));
        EXPECT_THAT(events, ElementsAre("track_ready", "got_local_track_data", "track_ready"));
        EXPECT_EQ(track.url(), name);
        EXPECT_EQ(DrawGlobals::docsPath(name).readFile(), mp3);
    }
    EXPECT_EQ(fraction, 1);
}

TEST_F(SoundTrackTest, AFailedDownloadOrWriteIsAnErrorAndKeepsTheAddress) {
    const QString address = serveTone() + "gone.ogg";
    SoundTrack remote(address, false);
    record(remote);
    remote.makeTrackLocal(false);
    ASSERT_TRUE(waitForEvents(1));
    // Made after the download has failed, so the first error is the network's (the server answers
    // just ".mp3") and the second is the disk's.
    const FailingDisk disk;
    remote.createBackingFromBA(mp3);
    EXPECT_THAT(events, ElementsAre("download_error", "download_error"));
    EXPECT_EQ(remote.url(), address);
}

TEST_F(SoundTrackTest, NeitherAddressNorFolioIdSteersTheCopyOutOfDocuments) {
    DrawGlobals::canvasUID = "../escaped";
    // No name at all, a name that decodes to "../escaped", and the parent folder itself. Each must
    // end in an error before a file appears beside "Documents/".
    for (const char* address : {"", "http://127.0.0.1/..%2Fescaped", "http://127.0.0.1/.."}) {
        SoundTrack remote(address, false);
        record(remote);
        remote.createBackingFromBA(mp3);
    }
    EXPECT_THAT(events, ElementsAre("download_error", "download_error", "download_error"));
    EXPECT_FALSE(FilePro("escaped").exists());
    EXPECT_FALSE(FilePro("escaped.backingtrack.mp3").exists());
}

} // namespace
} // namespace qm
