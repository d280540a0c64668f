/*
 * Describes a small object, writes it as XML and fills a second object from the result, which
 * covers both directions.
 */
#include "data/ObjectXML.h"

#include "support/AppTest.h"

namespace qm {
namespace {

struct Sample {
    bool flag = false;
    double size = 0;
    QString text;

    ObjectDescription describe() {
        return {"Sample",
                {{"length", "int", [] { return "3"; }, {}, true},
                 ObjectMember::variable("flag", flag),
                 {"sound", "ByteArray", [] { return "bytes"; }},
                 ObjectMember::variable("size", size),
                 ObjectMember::variable("text", text)}};
    }
};

TEST(ObjectRecords, HoldVariablesThenAccessorsAndFillWhatCanBeSet) {
    Sample from{true, 2.5, "a<b"}, to;
    // The three variables are written by default; the accessors length and sound are left out.
    EXPECT_EQ(ObjectXML::objectToXML(from.describe()).children().size(), 3U);
    const XmlElement record = ObjectXML::objectToXML(from.describe(), "<sample/>", true);
    EXPECT_EQ(record.name() + record.attribute("name"), "sampleSample");
    // Described first, length still comes last, because accessors follow the variables.
    EXPECT_EQ(record.children().back().toString(), R"(<property name="length" type="int" value="3"/>)");

    // The record also holds length, which has no setter, so reading must pass over it.
    ObjectXML::xmlToObject(record, to.describe());
    EXPECT_EQ(std::tie(to.flag, to.size, to.text), std::tie(from.flag, from.size, from.text));
}

} // namespace
} // namespace qm
