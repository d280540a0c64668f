/*
 * Checks that stored files and key-value stores survive failing writes, damage and restarts, with
 * `FailingDisk` making disk operations fail while it is in scope.
 */
#include "runtime/storage/KeyValueStore.h"
#include "support/AppTest.h"
#include "support/FailingDisk.h"

namespace qm {
namespace {

using Storage = AppTest;

TEST_F(Storage, AWriteThatFailsAtAnyStepLeavesTheOldContentAndNoLitter) {
    const File file = File::storageFolder().resolve("Documents/take");
    file.write("old");
    // Each round moves the failure one disk step later, until the write gets through and ends the
    // loop.
    for (int step = 0; file.read() == "old"; ++step) {
        const FailingDisk disk(step, 1);
        try {
            file.write("new content");
            EXPECT_FALSE(disk.hasFailed()) << "a failure passed for success";
        } catch (const FileError&) {
            // A single entry means that no temporary file stayed beside the old one.
            EXPECT_EQ(file.parent().list().size(), 1U);
        }
    }
    EXPECT_EQ(file.read(), "new content");
}

TEST_F(Storage, WhatACutShortWriteLeftIsClearedAtTheNextStart) {
    const File file = File::storageFolder().resolve("Documents/take");
    file.write("old");
    {
        const FailingDisk disk;
        EXPECT_THROW(file.write("new"), FileError);
    }
    File::openStorage(File::storageFolder().nativePath());
    EXPECT_THAT(file.parent().list(), testing::ElementsAre(file));
}

TEST_F(Storage, AStoreKeepsWhatWasFlushedAndADamagedOneIsEmpty) {
    KeyValueStore store("tally");
    store.setValue("credits", 3);
    store.flush();
    store.setValue("credits", 4);
    EXPECT_EQ(KeyValueStore("tally").value("credits"), 3);

    // Broken off after the colon, this is no valid JSON; the store opens empty instead of
    // throwing.
    File::storageFolder().resolve("Stores/tally.json").write("{\"credits\": ");
    EXPECT_FALSE(KeyValueStore("tally").contains("credits"));
}

} // namespace
} // namespace qm
