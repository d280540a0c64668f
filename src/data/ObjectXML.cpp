/*
 * Writes an object's members to XML and sets them again from it, without knowing the object's
 * type. The caller supplies a description whose members carry read and write functions bound to
 * the real fields; `objectToXML` calls the former and `xmlToObject` the latter, matching by name.
 * All values travel as text, and each `variable` overload defines the conversion both ways.
 */
#include "data/ObjectXML.h"

#include "runtime/formats/Numbers.h"

#include <stdexcept>

namespace qm {
namespace {

// Both lambdas hold a reference to the field, so reading gives its value at that moment and
// writing changes the object itself. `convert` turns the parsed number into the field's type.
template <class Number, class Convert>
ObjectMember numberMember(const QString& name, const char* type, Number& field, Convert convert) {
    return {name, type, [&field] { return numberToText(field); },
            [&field, convert](const QString& text) { field = convert(textToNumber(text)); }};
}

void record(XmlElement& xml, const ObjectMember& member) {
    if (std::ranges::count(ObjectXML::TYPE_SERIALISATION_BLACK_LIST, member.type))
        return;
    XmlElement property = xml.appendChild(XmlElement("property"));
    property.setAttribute("name", member.name);
    property.setAttribute("type", member.type);
    property.setAttribute("value", member.read());
}

} // namespace

ObjectMember ObjectMember::variable(const QString& name, bool& field) {
    // Only the exact text "true" sets the field; "TRUE", "1" and an empty text all give false.
    return {name, "Boolean", [&field] { return field ? "true" : "false"; },
            [&field](const QString& text) { field = text == "true"; }};
}

ObjectMember ObjectMember::variable(const QString& name, int& field) {
    return numberMember(name, "int", field, toInt32);
}

ObjectMember ObjectMember::variable(const QString& name, unsigned& field) {
    // The signed result wraps when stored in the unsigned field, so -1 becomes 4294967295.
    return numberMember(name, "uint", field, toInt32);
}

ObjectMember ObjectMember::variable(const QString& name, double& field) {
    return numberMember(name, "Number", field, std::identity());
}

ObjectMember ObjectMember::variable(const QString& name, QString& field) {
    return {name, "String", [&field] { return field; }, [&field](const QString& text) { field = text; }};
}

XmlElement ObjectXML::objectToXML(const ObjectDescription& instance, const QString& baseName,
                                  bool includeGetSet) {
    auto xml = XmlElement::parse(baseName);
    if (!xml)
        throw std::invalid_argument("not XML: " + baseName.toStdString());
    // Keeps the part after the last "::", so "qm::SentenceData" gives "SentenceData"; a plain name
    // stays whole.
    xml->setAttribute("name", instance.className.section("::", -1));
    // Two passes put plain variables ahead of accessors, whatever their order in the description.
    for (const ObjectMember& member : instance.members) {
        if (!member.isAccessor)
            record(*xml, member);
    }
    for (const ObjectMember& member : instance.members) {
        if (member.isAccessor && includeGetSet)
            record(*xml, member);
    }
    return *xml;
}

void ObjectXML::xmlToObject(const XmlElement& xml, const ObjectDescription& object) {
    for (const XmlElement& property : xml.children("property")) {
        // The recorded type is not consulted. Members without a property keep their value, and if
        // a name occurs twice in the XML, the later value wins.
        const auto member =
            std::ranges::find(object.members, property.attribute("name"), &ObjectMember::name);
        if (member != object.members.end() && member->write)
            member->write(property.attribute("value"));
    }
}

} // namespace qm
