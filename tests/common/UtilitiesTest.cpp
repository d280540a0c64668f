/*
 * Pins down the small helpers for texts, names, times, options and devices by their results.
 * Tables of input and expected output carry most of the cases, and the clock and the current
 * device are set by hand so that the results do not depend on the machine.
 */
#include "common/DrawGlobals.h"
#include "common/DrawOptions.h"
#include "common/EnvironmentManager.h"
#include "common/utilities/IDUtil.h"
#include "common/utilities/StringFunctions.h"
#include "common/utilities/UrlUtilities.h"
#include "runtime/Device.h"
#include "runtime/time/Clock.h"
#include "support/AppTest.h"

namespace qm {
namespace {

using Utilities = AppTest;

TEST_F(Utilities, TextsComeOutAsDocumented) {
    using Strings = StringFunctions;
    // Seven minutes past midnight, so that ten minutes earlier is already yesterday and the hour
    // reads as 0.
    clock.setDate(QDateTime({2026, 3, 5}, {0, 7}));
    // Some rows guard edge cases. fileName() takes the ending off once, so "x.old.old" keeps one.
    // File tells an empty extension ("take.") from none ("take"), and the dot in the folder's name
    // does not count. replaceAllText() goes on until nothing is left to replace, abbb to abb to ab
    // to a, yet must not run forever when the new text contains the old one, as in "bab" to
    // "baab". 59,960 ms round up to a full minute and not to 60 seconds. docsPath() keeps the file
    // name and drops the folders before it.
    const std::pair<QString, const char*> cases[]{
        {UrlUtilities::fileName("a/b/x.old.old", ".old"), "x.old"},
        {UrlUtilities::fileName("/only"), "/only"},
        {UrlUtilities::fileExtension("a.b.mp3?x=1"), "mp3"},
        {UrlUtilities::fileExtension("a?b"), ""},
        {DrawGlobals::extensionFromFilename("take.2.wav"), "wav"},
        {DrawGlobals::extensionFromFilename("take"), ""},
        {File("/a.b/take.").extension().value_or("none"), ""},
        {File("/a.b/take").extension().value_or("none"), "none"},
        {UrlUtilities::formatURL("example.org"), "http://example.org"},
        {UrlUtilities::formatURL("HTTPS://example.org"), "HTTPS://example.org"},
        {Strings::replaceAllText("ab", "a", "abbb"), "a"},
        {Strings::replaceAllText("a", "aa", "bab"), "baab"},
        {Strings::sizeAsMB(1.26 * 1024 * 1024), "1.3MB"},
        {Strings::getFriendlyDate(Clock::date()), "today"},
        {Strings::getFriendlyDate(Clock::date().addSecs(-600)), "yesterday"},
        {Strings::getFriendlyDate(Clock::date().addDays(-2)), "Tue Mar 3 2026"},
        {Strings::getFriendlyTime(Clock::date()), "0:07am"},
        {Strings::getFriendlyTime(Clock::date().addSecs(12 * 3600)), "12:07pm"},
        {Strings::formatMSAsDescTime(0, {.longUnits = true}), "0 seconds"},
        {Strings::formatMSAsDescTime(59'960), "1 min"},
        {Strings::formatMSAsDescTime(62'500), "1 min, 2.5 sec"},
        {Strings::formatMSAsDescTime(2'500, {.longUnits = true, .showFraction = false, .shortUnits = true}),
         "2.5s"},
        {DrawGlobals::checkURL("a\\b.mp3", true, "x/"), "a/b.mp3"},
        {DrawGlobals::checkURL("b.mp3", true, "x/"), "x/b.mp3"},
        {DrawGlobals::docsPath("../../elsewhere/b.mp3").path, "Documents/b.mp3"},
    };
    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made, expected);
}

TEST_F(Utilities, OnlyPlainNamesMayNameFiles) {
    EXPECT_TRUE(IDUtil::isPlainName(IDUtil::create()));
    // Empty names, parent folders, separators of either kind, escapes and line breaks are all
    // refused, while a freshly created id passes.
    for (const char* id : {"", "..", "../1", "a/b", "a\\b", "a%20b", "a\nb"})
        EXPECT_FALSE(IDUtil::isPlainName(id)) << id;
}

TEST_F(Utilities, DrawingTimesGoUpToHalfSecondsWithinTheirLimits) {
    // Times go up to the next half second, 4200 to 4500, and 4500 stays. The result is then held
    // between 3000 and 15,000. Zero and -1 come back unchanged instead of being raised to the
    // lower limit.
    for (const auto& [time, sensible] : {std::pair(0, 0),
                                         {-1, -1},
                                         {2000, 3000},
                                         {4200, 4500},
                                         {4500, 4500},
                                         {4700, 5000},
                                         {20'000, 15'000}})
        EXPECT_EQ(DrawGlobals::sensibleTargetTime(time, 3000, 15'000), sensible);
    EXPECT_EQ(DrawGlobals::noNaN(std::nan("")), 1);
    EXPECT_EQ(DrawGlobals::noNaN(2.345678, 5), 2.34568);
}

TEST_F(Utilities, FolioOptionsSurviveTheirXmlAndAbsentNumbersReadAsZero) {
    // Compared as text, so the order of the attributes counts too. 16777215 is 0xFFFFFF, white.
    EXPECT_EQ(DrawOptions().getAsXML().toString(),
              R"(<drawingOptions paperStyle="1" paperColour="16777215" threeDMode="no" loopSound="no" )"
              R"(zoomAtEnd="yes" vignette="0" xPerspective="0" yPerspective="0" zPerspective="0"/>)");
    DrawOptions options{true, 0.25, 1, 2, 3, 7, 0x123456, true, false};
    EXPECT_EQ(options.clone(), options);
    options.setFromXML(XmlElement("drawingOptions"));
    // Nothing of the old values survives an empty element. The paper's style and colour become 0,
    // although a new DrawOptions has 1 and white; the other fields end up equal to their defaults.
    EXPECT_EQ(options, (DrawOptions{.paperStyle = 0, .paperColour = 0}));
}

TEST_F(Utilities, DevicesAreToldByTheirSystemTextAndScreen) {
    // "iPhone OS" names the system here, so the device must be told by the model after it.
    Device::current().os = "iPhone OS 8.1 iPad4,1";
    EXPECT_TRUE(EnvironmentManager::isIPad() && EnvironmentManager::isIOS7orMore());
    EXPECT_FALSE(EnvironmentManager::isIPhone());
    Device::current().os = "iPhone OS 10 iPhone7,2";
    EXPECT_TRUE(EnvironmentManager::isIPhone() && EnvironmentManager::isIPhone6());
    EXPECT_FALSE(EnvironmentManager::isIPhone5());
    // Some tests count only what stands after the first character.
    Device::current().os = "iPad1,1 OS 9";
    EXPECT_TRUE(EnvironmentManager::isIPad() && EnvironmentManager::isIOS7orMore());
    // The model stands at the very start, where this test does not see it, though isIPad() does.
    // In the next text the two parts change places: the model is found, and the version at the
    // start is missed.
    EXPECT_FALSE(DrawGlobals::isiPad1() || DrawGlobals::isiPad2OrHigher());
    Device::current().os = "OS 9 iPad1,1";
    EXPECT_TRUE(DrawGlobals::isiPad1());
    EXPECT_FALSE(EnvironmentManager::isIOS7orMore());
    Device::current().screenResolution = {640, 960};
    EXPECT_TRUE(EnvironmentManager::isIPhone4());
    Device::current().screenResolution = {640, 1136};
    EXPECT_FALSE(EnvironmentManager::isIPhone4());
}

} // namespace
} // namespace qm
