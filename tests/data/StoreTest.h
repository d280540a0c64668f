#pragma once

#include "common/DataStore.h"
#include "data/JotlyAllProjectsData.h"
#include "support/AppTest.h"

#include <QDir>

namespace qm {

/// The fixture of the project store's tests.
class StoreTest : public AppTest {
public:
    static File documents() { return DataStore::file(DataStore::docsPath()); }

    /// Every name in "Documents/", also those that `File::list` hides.
    static QStringList storedNames() { return QDir(documents().nativePath()).entryList(QDir::Files); }

    /// What the next run of the app would find.
    static const std::vector<ProjectPtr>& restart() {
        File::openStorage(File::storageFolder().nativePath());
        const JotlyAllProjectsData loaded;
        return JotlyAllProjectsData::projects;
    }

    /// A project with one sentence for each take. The sentences' ids count from 0.
    static ProjectPtr projectWithTakes(const QString& id, const QByteArrayList& takes) {
        auto project = std::make_shared<ProjectData>();
        project->uniqueID = id;
        for (const QByteArray& take : takes) {
            const auto sentence = std::make_shared<SentenceData>("A sentence");
            sentence->id = QString::number(project->sentences.size());
            sentence->setVoiceoverBytes(take);
            project->sentences.push_back(sentence);
        }
        return project;
    }

    JotlyAllProjectsData store;
};

} // namespace qm
