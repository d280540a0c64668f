/*
 * Uploads a small file to a scripted server and checks which events come back, and in what order.
 * The fixture writes the file and turns the events into one list of strings, apart from progress,
 * of which it keeps the latest value.
 */
#include "common/FilePro.h"
#include "wire/WireTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

class FileUploadTest : public WireTest {
protected:
    FileUploadTest() {
        file.writeFile("content");
        listeners += file.on(FilePro::PROGRESS, [this](const Progress& sent) { progress = sent; });
        listeners += file.on(FilePro::HTTP_STATUS, [this](int status) { events << QString::number(status); });
        listeners += file.on(FilePro::COMPLETE, [this] { events << "complete"; });
        listeners +=
            file.on(FilePro::UPLOAD_COMPLETE_DATA, [this](const QByteArray& body) { events << body; });
        listeners += file.on(FilePro::IO_ERROR, [this] { events << "error"; });
    }

    FilePro file{"Library/Caches/a.bin"};
    Progress progress;
    QStringList events;
    Subscriptions listeners;
};

TEST_F(FileUploadTest, ASecondUploadTakesThePlaceOfTheFirst) {
    server.replies["POST /second"] = WireReply::ok("thanks");
    // No reply is scripted for this address, so the request is still open when the second upload
    // replaces it.
    file.upload({.url = server.address() + "/first"});
    awaitRequests(1);
    file.upload({.url = server.address() + "/second"}, "picture");
    await([&] { return events.size() == 3 && !server.isOpen(0); });

    EXPECT_THAT(events, ElementsAre("200", "complete", "thanks"));
    // Without a name from the caller, the form field is called Filedata.
    EXPECT_TRUE(server.requests[0].body.contains(R"(name="Filedata"; filename="a.bin")"));
    EXPECT_TRUE(server.requests[1].body.contains(R"(name="picture")"));
    // Progress counts the whole request body with its form parts, not just the 7 bytes of the
    // file.
    EXPECT_EQ(progress.loaded, server.requests[1].body.size());
}

TEST_F(FileUploadTest, ARefusalAndAMissingFileAreErrorsAndACancelIsSilent) {
    server.replies["POST /refused"] = WireReply::of(403);
    file.upload({.url = server.address() + "/refused"});
    await([&] { return events.size() == 2; });

    file.deleteFile();
    file.upload({.url = server.address()});
    // The error for a missing file comes after upload() has returned, once the clock runs. That
    // gives the next upload time to be cancelled before its error is told.
    clock.advance(0);
    file.upload({.url = server.address()});
    file.cancel();
    drain();
    EXPECT_THAT(events, ElementsAre("403", "error", "error"));
    EXPECT_EQ(server.requests.size(), 1);
}

} // namespace
} // namespace qm
