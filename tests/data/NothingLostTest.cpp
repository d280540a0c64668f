/*
 * Breaks saves and deletes at one disk operation after another, and by killing the process, then
 * checks what a restart finds. Project "1" is written in numbered versions whose contents follow
 * from the number, so storedVersion() can tell a whole version from a mixture of two. Project "2"
 * is the bystander, saved once and compared after the failures to show that they reach no other
 * project.
 */
#include "data/StoreTest.h"
#include "support/FailingDisk.h"

#include <QScopeGuard>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>

namespace qm {
namespace {

// A number of failures so large that the disk does not recover during a test.
constexpr int FOR_GOOD = 1'000'000;

class NothingLost : public StoreTest {
public:
    NothingLost() { store.saveProject(bystander()); }

    /// Another project, which none of these saves may touch.
    static ProjectPtr bystander() {
        ProjectPtr project = projectWithTakes("2", {"another take"});
        project->name = "bystander";
        project->thumbnail = "another picture";
        return project;
    }

    /// The stored project of that id, if it opens.
    static const ProjectData* opened(const std::vector<ProjectPtr>& projects, const QString& id) {
        // The result points into `projects`, so it is valid only while that list keeps the
        // project.
        const auto found =
            std::ranges::find(projects, id, [](const ProjectPtr& each) { return each->uniqueID; });
        return found == projects.end() ? nullptr : found->get();
    }

    static void expectWhole(const ProjectData* stored, const ProjectData& expected) {
        ASSERT_NE(stored, nullptr) << expected.uniqueID.toStdString();
        EXPECT_EQ(stored->name, expected.name);
        EXPECT_EQ(stored->thumbnail, expected.thumbnail);
        // Must stop here on a difference, because the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(stored->sentences.size(), expected.sentences.size());
        for (std::size_t i = 0; i < expected.sentences.size(); ++i)
            EXPECT_EQ(stored->sentences[i]->voiceoverBytes(), expected.sentences[i]->voiceoverBytes());
    }

    /// The project file, the thumbnail and two of the three takes differ from one version to the next.
    static ProjectPtr version(int number) {
        const QByteArray mark = QByteArray::number(number);
        ProjectPtr project = projectWithTakes("1", {mark.repeated(9000), "unchanged", mark + "last"});
        project->name = mark;
        project->thumbnail = "picture" + mark;
        return project;
    }

    /// Restarts, expects one version whole beside the bystander and no other file, and gives its number.
    static int storedVersion() {
        // Project "1" has five files and the bystander three. A leftover from a broken save would
        // be one name too many.
        const std::vector<ProjectPtr>& projects = restart();
        EXPECT_EQ(storedNames(), QStringList({"1-0.voiceover", "1-1.voiceover", "1-2.voiceover", "1.jotly",
                                              "1.thumb", "2-0.voiceover", "2.jotly", "2.thumb"}));
        expectWhole(opened(projects, "2"), *bystander());
        const ProjectData* stored = opened(projects, "1");
        // ASSERT macros need a function that returns void, so the failure is added by hand and -1
        // matches no version.
        if (!stored) {
            ADD_FAILURE() << "the project does not open";
            return -1;
        }
        // The stored name says which version this claims to be, and the takes and the thumbnail
        // must then be of that version too.
        expectWhole(stored, *version(stored->name.toInt()));
        return stored->name.toInt();
    }

    static bool succeeds(const std::function<void()>& operation) {
        try {
            operation();
            return true;
        } catch (const FileError&) {
            return false;
        }
    }

    /// Calls `attempt` with 0, 1, 2 and so on, until it says that its failing disk was not reached.
    static void forEachOperation(const std::function<bool(int)>& attempt) {
        int operation = 0;
        // Stops at the first failed expectation too, as the attempts might otherwise not come to
        // an end.
        while (attempt(operation) && !HasFailure())
            ++operation;
        // At least three attempts must have gone on to another, so a disk that is not being
        // intercepted cannot pass unnoticed.
        EXPECT_GT(operation, 2);
    }
};

TEST_F(NothingLost, ASaveIsWholeOrUndoneAndSaysWhichWhereverItFails) {
    // After a single failure the store can still use the disk to undo its work. After a lasting
    // one it cannot, and the restart has to find a whole version.
    for (const int failures : {1, FOR_GOOD}) {
        forEachOperation([&](int operation) {
            SCOPED_TRACE(operation);
            store.saveProject(version(1));
            // An optional, so that the failures can be ended by reset() before the restart reads
            // the disk. hasFailed() has to be asked before that.
            std::optional<FailingDisk> disk(std::in_place, operation, failures);
            const bool saved = succeeds([&] { store.saveProject(version(2)); });
            const bool reached = disk->hasFailed();
            disk.reset();
            // A save may succeed although an operation failed, so the result is judged by what the
            // save reported and not by `reached`.
            EXPECT_EQ(storedVersion(), saved ? 2 : 1);
            return reached;
        });
    }
}

TEST_F(NothingLost, AFailedSaveCanBeRepeatedOnceThereIsRoom) {
    forEachOperation([&](int operation) {
        store.saveProject(version(1));
        const ProjectPtr changed = version(2);
        std::optional<FailingDisk> disk(std::in_place, operation);
        succeeds([&] { store.saveProject(changed); });
        const bool reached = disk->hasFailed();
        disk.reset();
        // The same object again: parts that were not written the first time must not be taken for
        // stored.
        store.saveProject(changed);
        EXPECT_EQ(storedVersion(), 2);
        return reached;
    });
}

TEST_F(NothingLost, AFailedFirstSaveLeavesNothingBehind) {
    forEachOperation([&](int operation) {
        // In the first round there is no such project yet, and deleting it must not fail.
        store.deleteProject(*version(1));
        std::optional<FailingDisk> disk(std::in_place, operation);
        const bool saved = succeeds([&] { store.saveProject(version(1)); });
        disk.reset();
        expectWhole(opened(restart(), "2"), *bystander());
        // The bystander's three files, plus five if the save succeeded.
        EXPECT_EQ(storedNames().size(), saved ? 8 : 3);
        return !saved;
    });
}

TEST_F(NothingLost, AFailedDeleteNeverLeavesAProjectWithoutItsTakes) {
    forEachOperation([&](int operation) {
        store.saveProject(version(1));
        std::optional<FailingDisk> disk(std::in_place, operation);
        const bool deleted = succeeds([&] { store.deleteProject(*version(1)); });
        disk.reset();
        const std::vector<ProjectPtr>& projects = restart();
        expectWhole(opened(projects, "2"), *bystander());
        // After a failed delete the project may be gone from the list, but if it opens it must be
        // whole, with its five files.
        if (opened(projects, "1")) {
            EXPECT_EQ(storedVersion(), 1);
        }
        return !deleted;
    });
}

// Starts a one-shot timer that sends SIGKILL, which cannot be caught, so no destructor or clean-up
// runs. It has to be called in the child, because fork() does not pass timers on. The time must
// stay below 1,000,000,000 ns, the limit of that field.
void killThisProcessIn(long nanoseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const itimerspec when{.it_interval = {}, .it_value = {0, nanoseconds}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
        _exit(1);
}

TEST_F(NothingLost, AProcessKilledWhileSavingLosesNoFinishedSave) {
    // Shared between processes, so the parent can read the child's count after its death. In
    // ordinary memory the child would count in its own copy.
    void* shared =
        mmap(nullptr, sizeof(std::atomic_int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    const auto unmap = qScopeGuard([&] { munmap(shared, sizeof(std::atomic_int)); });
    std::atomic_int& lastFinished = *new (shared) std::atomic_int(0);
    store.saveProject(version(0));

    // From 0.1 to 50 ms, evenly on a logarithmic scale, to reach every step on fast disks and slow ones.
    std::mt19937 random(10); // NOLINT(cert-msc51-cpp)
    // Powers of ten in nanoseconds: 10^5 is 0.1 ms and 10^7.7 is about 50 ms.
    std::uniform_real_distribution exponent(5.0, 7.7);
    for (int round = 0; round < 150 && !HasFailure(); ++round) {
        const long lifetime = std::lround(std::pow(10, exponent(random)));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            killThisProcessIn(lifetime);
            // Counts a version only after its save has returned, so the counter never runs ahead
            // of the disk.
            while (succeeds([&] { store.saveProject(version(lastFinished + 1)); }))
                ++lastFinished;
            // Reached when a save fails. _exit() keeps the child from running the parent's
            // clean-up, and the check for SIGKILL below then fails the test.
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(testing::KilledBySignal(SIGKILL)(status));

        const int stored = storedVersion();
        // With 7 counted, 7 is stored if the kill came before save 8 took effect, and 8 if it came
        // after that but before the count. Less than 7 would be a lost save.
        EXPECT_THAT(stored - lastFinished, testing::AnyOf(0, 1));
        // Brings the counter level with the disk, so the next child goes on from the version that
        // is really stored.
        lastFinished = stored;
    }
}

} // namespace
} // namespace qm
