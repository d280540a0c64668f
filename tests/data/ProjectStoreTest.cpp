/*
 * Runs the project store against real files: a test saves projects or writes raw documents, then
 * calls restart, which reopens the storage folder and loads it again. Loading and saving both work
 * on the shared list JotlyAllProjectsData::projects, which listedIds reads. What was set on a
 * project object but not saved is therefore lost at a restart. The later tests feed the loader
 * unusable and randomly damaged files and check that other projects keep their data.
 */
#include "common/ui/utilities/SupportLog.h"
#include "data/StoreTest.h"
#include "data/serialisation/ProjectText.h"

#include <random>

namespace qm {
namespace {

using ProjectStore = StoreTest;

/// Every attribute, in the order in which it is written.
constexpr auto FULL_FILE = R"(
<project id="12" title="Caf%E9%20%u20AC+/" text="One%21%0D%0Anull" audioCount="0" imageCount="1">
  <options backgroundColour="255" lineColour="-2" multiColourMode="no" paperStyle="3" showHand="no" vignette="yes"/>
  <sentences>
    <sentence id="7" chooseNoImage="no" popWordCount="2" popImageCount="3" popImage="a%20b.svg" popWord="one"
        selectedImageFilename="c.svg" text="One" timeInMS="2500.25" voFilename="">
      <words><word text="one" image="a%20b.svg"/><word text="one" image="c.svg"/></words>
    </sentence>
    <sentence id="8" chooseNoImage="yes" popWordCount="0" popImageCount="0" popImage="" popWord=""
        selectedImageFilename="" text="null" timeInMS="2000" voFilename=""><words/></sentence>
  </sentences>
</project>)";

// Reads the shared list and not the disk, so files written by hand show up only after a restart.
QStringList listedIds() {
    QStringList ids;
    for (const ProjectPtr& project : JotlyAllProjectsData::projects)
        ids.append(project->uniqueID);
    return ids;
}

TEST_F(ProjectStore, ReadsAndWritesTheDocumentedFormat) {
    const File file = documents().resolve("12.jotly");
    file.write(FULL_FILE);
    const ProjectPtr project = restart().at(0);
    // %E9 is é, %20 a space and %u20AC the euro sign; the plus sign stands for itself and not for
    // a space.
    EXPECT_EQ(project->name, "Café €+/");
    EXPECT_EQ(project->script, "One!\r\nnull");
    EXPECT_EQ(project->options, (JotlyProjectOptionsData{255, false, -2, false, true, 3}));
    EXPECT_EQ(project->sentences.at(1)->text, "null");

    SentenceData& first = *project->sentences.at(0);
    EXPECT_EQ(first.popularWord + first.popularImage, "") << "written, but never read";
    // These two must be set again, or the saved file would lack the popWord and popImage of the
    // first sentence.
    first.popularWord = "one";
    first.popularImage = "a b.svg";
    store.saveProject(project);
    // Parsing and printing the sample removes its layout, so what is compared is the content and
    // the order of the attributes.
    EXPECT_EQ(file.read(), XmlElement::parse(FULL_FILE)->toString().toUtf8());
}

TEST_F(ProjectStore, EveryCodeUnitSurvivesEscaping) {
    // Includes the null character and surrogates without a partner, which UTF-8 cannot carry; the
    // escapes have to.
    QString all;
    for (int unit = 0; unit <= 0xFFFF; ++unit)
        all += QChar(unit);
    const ProjectPtr project = projectWithTakes("1", {});
    project->script = all;
    store.saveProject(project);
    // Compared inside EXPECT_TRUE, so that a failure does not print 65,536 units.
    EXPECT_TRUE(restart().at(0)->script == all);

    // Units below 0x100 take two digits, the others %u and four. The emoji is two units, so it
    // gives two escapes.
    EXPECT_EQ(ProjectText::escape("@*_+-./ %~ÿĀ😀"), "@*_+-./%20%25%7E%FF%u0100%uD83D%uDE00");
    // Lower-case digits are accepted. An incomplete escape, such as %4% or %u12, and one with a
    // capital U stay as they are.
    EXPECT_EQ(ProjectText::unescape("%e9%u20ac+%%4%+1%u12%U0041%"), "é€+%%4%+1%u12%U0041%");
}

TEST_F(ProjectStore, MissingAndMalformedValuesReadAsNothing) {
    documents().resolve("1.jotly").write(R"(<project id="1"><x><options lineColour="red" showHand="YES"/></x>
        <sentence/><sentence timeInMS="soon"/><sentence timeInMS="Infinity"/><sentence timeInMS="1500"/></project>)");
    // The options stand inside an unknown element and the project still loads.
    const ProjectPtr project = restart().at(0);
    EXPECT_EQ(project->name, "");
    EXPECT_EQ(project->options, (JotlyProjectOptionsData{0, false, 0, false, false, 0}));
    ASSERT_EQ(project->sentences.size(), 4U);
    // 1500 is a valid number but also reads as 2000, so 2000 is the lower bound as well as the
    // default.
    for (const SentencePtr& sentence : project->sentences)
        EXPECT_EQ(sentence->timeInMS(), 2000);
}

TEST_F(ProjectStore, TakesAndThumbnailFollowAMovedStorageFolder) {
    const ProjectPtr project = projectWithTakes("1", {"first", "", "third"});
    project->thumbnail = "picture";
    store.saveProject(project);
    // A take is named after the project's id and the sentence's id. The empty second take leaves
    // no 1-1.voiceover.
    EXPECT_EQ(storedNames(), QStringList({"1-0.voiceover", "1-2.voiceover", "1.jotly", "1.thumb"}));
    EXPECT_EQ(project->sentences[0]->voFilename, DataStore::docsPath() + "1-0.voiceover");

    const QString moved = scratch.filePath("new place");
    ASSERT_TRUE(QDir().rename(File::storageFolder().nativePath(), moved));
    // Must come before restart, which reopens whatever folder is current. The path held in
    // voFilename points into the old place, so the takes have to be found under the new one.
    File::openStorage(moved);
    const ProjectPtr loaded = restart().at(0);
    EXPECT_EQ(loaded->thumbnail, "picture");
    EXPECT_EQ(loaded->audioCount(), 2);
    EXPECT_EQ(loaded->sentences[2]->voiceoverBytes(), "third");
}

TEST_F(ProjectStore, ANewProjectGoesFirstAndAKnownOneKeepsItsPlace) {
    store.saveProject(projectWithTakes("1", {}));
    store.saveProject(projectWithTakes("2", {}));
    // A different object with the same id: it replaces the older one at its position, as the
    // pointer comparison shows.
    const ProjectPtr again = projectWithTakes("1", {});
    store.saveProject(again);
    EXPECT_EQ(listedIds(), QStringList({"2", "1"}));
    EXPECT_EQ(JotlyAllProjectsData::projects.back(), again);
}

TEST_F(ProjectStore, DeletingTakesAllOfAProjectsFilesAndNoOthers) {
    const ProjectPtr project = projectWithTakes("12", {"kept", "left the script"});
    project->thumbnail = "picture";
    store.saveProject(project);
    // No sentence refers to 12-1.voiceover from here on, yet it must be gone after the deletion.
    project->sentences.pop_back();
    store.saveProject(project);
    // "123" begins with both "12" and "1", so a match on the bare start of a name would take its
    // files too.
    store.saveProject(projectWithTakes("123", {"other"}));
    const File voice = JotlyAllProjectsData::renderedVoiceoverFile(*project);
    voice.write("voice");

    store.deleteProject(*project);
    // This project was never saved; deleting it must leave "123" alone.
    store.deleteProject(*projectWithTakes("1", {}));
    EXPECT_EQ(listedIds(), QStringList({"123"}));
    EXPECT_EQ(storedNames(), QStringList({"123-0.voiceover", "123.jotly"}));
    EXPECT_FALSE(voice.exists());
}

TEST_F(ProjectStore, UnusableFilesAreLoggedSkippedAndLeftOnDisk) {
    // In turn: no content, XML that breaks off, no options, no id, and two ids that hold path
    // steps. Ids become part of file names, so those must not be used.
    const std::map<QString, QByteArray> unusable{
        {"empty.jotly", ""},
        {"cut.jotly", QByteArray(FULL_FILE).left(300)},
        {"bare.jotly", R"(<project id="5"/>)"},
        {"nameless.jotly", "<project><options/></project>"},
        {"climbing.jotly", R"(<project id="../5"><options/></project>)"},
        {"sentence.jotly", R"(<project id="6"><options/><sentence id="/../../x"/></project>)"},
    };
    for (const auto& [name, bytes] : unusable)
        documents().resolve(name).write(bytes);
    documents().resolve("folder.jotly").createFolder();
    // The content is valid and its id would be 12; the capital ending alone keeps it from being
    // loaded.
    documents().resolve("12.JOTLY").write(FULL_FILE);
    store.saveProject(projectWithTakes("1", {}));

    restart();
    EXPECT_EQ(listedIds(), QStringList({"1"}));
    for (const auto& [name, bytes] : unusable) {
        // Loading neither repairs nor removes what it cannot use.
        EXPECT_EQ(documents().resolve(name).read(), bytes);
        EXPECT_TRUE(SupportLog::getLog().contains(name)) << name.toStdString();
    }
}

TEST_F(ProjectStore, SentencesThatShareAnIdDoNotShareATake) {
    documents().resolve("1.jotly").write(
        R"(<project id="1"><options/><sentence id="2"/><sentence id="2"/></project>)");
    // Both takes would be named 1-2.voiceover, and the second would overwrite the first.
    const ProjectPtr project = restart().at(0);
    project->sentences[0]->setVoiceoverBytes("first");
    project->sentences[1]->setVoiceoverBytes("second");
    store.saveProject(project);
    EXPECT_EQ(restart().at(0)->sentences[0]->voiceoverBytes(), "first");
}

TEST_F(ProjectStore, RandomlyDamagedFilesNeverHarmAnotherProject) {
    store.saveProject(projectWithTakes("safe", {"take"}));
    const QByteArrayList inserts{"<", "\"",    "%",          "%u",      "&",   "../",
                                 "-", "1e999", "<sentence>", {1, '\0'}, "\xFF"};
    std::mt19937 random(4); // NOLINT(cert-msc51-cpp): the same damage at every run
    // Gives 0 to limit - 1, so limit must not be 0. At most three blows of three bytes each are
    // cut per round, so the text never runs empty.
    const auto below = [&](qsizetype limit) { return static_cast<qsizetype>(random() % limit); };

    int opened = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = FULL_FILE;
        for (qsizetype blows = 1 + below(3); blows > 0; --blows) {
            const QByteArray noise(1, static_cast<char>(random()));
            // The empty choice is a pure deletion; the last one repeats up to 60 bytes from
            // elsewhere in the file.
            const QByteArray choices[] = {
                {}, noise, inserts[below(inserts.size())], bytes.mid(below(bytes.size()), 60)};
            const qsizetype at = below(bytes.size());
            const qsizetype length = std::min(below(4), bytes.size() - at);
            bytes.replace(at, length, choices[below(4)]);
        }
        documents().resolve("12.jotly").write(bytes);

        // Loops over a copy, because restart returns the shared list itself and saving and
        // deleting change it during the loop.
        for (const ProjectPtr& project : std::vector(restart())) {
            if (project->uniqueID == "safe")
                continue;
            ++opened;
            // An inserted 1e999 overflows to infinity if it is taken as it stands.
            for (const SentencePtr& sentence : project->sentences)
                ASSERT_TRUE(std::isfinite(sentence->timeInMS()));
            // Saving first sends the damaged ids through the naming of files; the deletion must
            // then clear the project again.
            store.saveProject(project);
            store.deleteProject(*project);
        }
        ASSERT_EQ(listedIds(), QStringList({"safe"})) << bytes.toStdString();
        ASSERT_EQ(JotlyAllProjectsData::projects[0]->sentences.at(0)->voiceoverBytes(), "take");
    }
    // Without this, damage that made each file unreadable would let the test pass with the loop
    // body hardly run.
    EXPECT_GT(opened, 40) << "the damage is too heavy to reach the serialisers";
}

} // namespace
} // namespace qm
