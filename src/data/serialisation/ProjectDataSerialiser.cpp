/*
 * Writes a project as one element tree and builds a new project from such a tree, leaving the
 * options and the sentences to their own serialisers. The folio document, the ZIP and the
 * thumbnail are not part of it.
 */
#include "data/serialisation/ProjectDataSerialiser.h"

#include "data/serialisation/OptionsSerialiser.h"
#include "data/serialisation/ProjectText.h"
#include "data/serialisation/SentenceSerialiser.h"

namespace qm {

XmlElement ProjectDataSerialiser::serialise(const ProjectPtr& project) const {
    XmlElement xml("project");
    xml.setAttribute("id", project->uniqueID);
    xml.setAttribute("title", ProjectText::escape(project->name));
    xml.setAttribute("text", ProjectText::escape(project->script));
    // The two counts are for readers of the file; `deserialise` ignores them, since they follow
    // from the sentences.
    xml.setAttribute("audioCount", project->audioCount());
    xml.setAttribute("imageCount", project->imageCount());
    xml.appendChild(OptionsSerialiser().serialise(project->options));
    XmlElement sentences = xml.appendChild(XmlElement("sentences"));
    for (const SentencePtr& sentence : project->sentences)
        sentences.appendChild(SentenceSerialiser().serialise(sentence));
    return xml;
}

ProjectPtr ProjectDataSerialiser::deserialise(const XmlElement& xml) const {
    const std::vector<XmlElement> options = ProjectText::descendants(xml, "options");
    if (options.empty())
        return nullptr;
    auto project = std::make_shared<ProjectData>();
    project->uniqueID = xml.attribute("id");
    project->name = ProjectText::unescape(xml.attribute("title"));
    project->script = ProjectText::unescape(xml.attribute("text"));
    project->options = OptionsSerialiser().deserialise(options.front());
    // The search goes to any depth, so it passes through the `sentences` element, whose own name
    // does not match because names are compared whole.
    for (const XmlElement& sentence : ProjectText::descendants(xml, "sentence"))
        project->sentences.push_back(SentenceSerialiser().deserialise(sentence));
    return project;
}

} // namespace qm
