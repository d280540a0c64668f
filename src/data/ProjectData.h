#pragma once

#include "data/JotlyProjectOptionsData.h"
#include "data/SentenceData.h"
#include "runtime/formats/Xml.h"
#include "runtime/storage/File.h"

namespace qm {

/// One project: its script, its sentences, its look and what was built from it.
class ProjectData {
public:
    static constexpr auto EMPTY_NAME = "untitled";

    ProjectData();

    QString uniqueID;
    QString name = EMPTY_NAME;
    QString script;
    /// The script as it stood when the script page was opened.
    std::optional<QString> oldScript;
    bool scriptChanged = false;
    /// The folio document that the app plays; null before the first conversion.
    XmlElement xmlOutput;
    std::vector<SentencePtr> sentences;
    JotlyProjectOptionsData options;
    /// The folio ZIP for uploads; null until one is built.
    File folio;
    /// A PNG of the loaded folio; empty for none.
    QByteArray thumbnail;

    /// How many sentences show a picture.
    int imageCount() const;
    /// How many sentences have a take.
    int audioCount() const;
    bool voiceoverExists() const { return audioCount() > 0; }
    bool containsOneValidImage() const { return imageCount() > 0; }

    /// Names a project that is still `EMPTY_NAME` after the first line of its script.
    void generateNameIfEmpty();

    /// The sentences' plain fields as the XML text of `ObjectXML` records.
    QString sentenceData() const;
    void setSentenceData(const QString& xml);
    /// The options have no such form: this reads as empty, and writing it does nothing.
    QString optionData() const { return {}; }
    void setOptionData(const QString& /*xml*/) {}
};

using ProjectPtr = std::shared_ptr<ProjectData>;

} // namespace qm
