/*
 * Tests how GuidanceTable::Read turns CSV rows into tutorial templates, and how it refuses rows it
 * cannot use. The fixture builds a small content folder on disk: scenes that targets can point
 * into, a skeleton that the templates are built on, and a CSV table that the tests write
 * themselves. Read runs over that folder and fills the errors and warnings that the checks then
 * look at. One test feeds it broken tables and compares messages and places, another follows a
 * good table through WriteTemplates into parsed XML. A separate test checks the name lists in
 * TutorialNames and needs no folder.
 */
#include "GuidanceTable.h"

#include "core/AtomicFile.h"
#include "core/TempFolder.h"
#include "game/story/TutorialNames.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>

namespace zorvan::content {
namespace {

namespace fs = std::filesystem;

constexpr const char* Header = "template,step,kind,actor,text,target,hole,arrow,delay,flags\n";

/// A content folder with one screen (a hub under an included frame), the skeleton's two bubbles and a table.
class GuidanceTableTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can dereference fonts
    // without checking it again.
    void SetUp() override {
        fonts = FontSet::LoadDefault();
        ASSERT_TRUE(fonts) << "M PLUS 1 (fonts-mplus) is needed";
        // The Map screen is here so that a target can name a real object on the wrong screen. The
        // Frame comes in under the name Top, so its button is reached as Top/Close and not as
        // Frame/Close.
        Write("scenes/Port.xml", R"(<Templates>
  <Template name="Frame"><Object name="Frame"><Object name="Close"/></Object></Template>
  <Template name="Screens/Main/Port">
    <Object name="PortScreen">
      <Object name="Hub"><Object name="ResearchCenter"/></Object>
      <Include template="Frame" name="Top"/>
    </Object>
  </Template>
  <Template name="Screens/Map/Map"><Object name="MapScreen"><Object name="Retreat"/></Object></Template>
</Templates>
)");
        // The plate sizes matter to the text checks. At font size 36 a full-width character is
        // about 36 wide, so a line of 600 holds some 16 of them, and a height of 120 has room for
        // about three lines.
        Write("guidance/Skeleton.xml", R"(<Templates>
  <Template name="ZorvanPrefabs/Tutorial/Guide">
    <Object name="Guide">
      <Object name="PlayerSerif"><Object name="Plate"><Object name="Text">
        <RectTransform sizeDelta="600,120"/><Label fontSize="36"/>
      </Object></Object></Object>
      <Object name="ZazudavSerif"><Object name="Plate"><Object name="Text">
        <RectTransform sizeDelta="600,120"/><Label fontSize="36"/>
      </Object></Object></Object>
    </Object>
  </Template>
</Templates>
)");
    }

    // Writing a name again replaces the file, which lets one test run many tables through the same
    // folder. The ASSERT leaves just this helper, not the calling test.
    void Write(const std::string& name, const std::string& text) {
        // The result of create_directories is not looked at: a folder that could not be made shows
        // up as a failed write below.
        std::error_code error;
        fs::create_directories((folder / name).parent_path(), error);
        ASSERT_TRUE(WriteFileAtomic(folder / name, text, error)) << name;
    }

    // Clears both lists first, so what they hold afterwards belongs to this call alone. With
    // complete set, templates that the table lacks count as errors instead of warnings.
    std::optional<GuidanceTable> Read(bool complete = false) {
        errors.clear();
        warnings.clear();
        return GuidanceTable::Read(folder / "guidance", "content/guidance", folder / "scenes", "content/scenes",
                                   &*fonts, complete, errors, warnings);
    }

    // Joins the diagnostics one per line, so a test can search for a part of a message and print
    // the whole lot when it is not there.
    std::string Errors() const {
        std::string text;
        for (const Diagnostic& diagnostic : errors) {
            text += diagnostic.Text() + "\n";
        }
        return text;
    }

    testing::TempFolder folder;
    std::optional<FontSet> fonts;
    std::vector<Diagnostic> errors;
    std::vector<Diagnostic> warnings;
};

TEST_F(GuidanceTableTest, ABadRowIsNamedByFileAndLine) {
    // The error is a part of the expected message, so a case can stop before measured numbers, as
    // "the text needs" does.
    struct Case {
        std::string row;
        const char* error;
    };
    // Each row differs from a usable one in the point its message names. For the hole, 0.1 0.2 0.6
    // 0.4 is accepted, while 0.1 0.2 0.4 0.6 is inverted because its third number is below its
    // fourth, and 1.2 lies beyond the screen's range. Step 2 as a first row "follows step 0",
    // since a template's steps count from 1.
    const Case cases[] = {
        {"TutorialPhase2,1,point,,,,,,,", "the kind 'point' is none of hole, talk and flick"},
        {"TutorialPhase2,1,talk,Admiral,はい,,,,,", "the actor 'Admiral' is neither Player nor Tessaly"},
        {"TutorialPhase2,1,talk,Player,はい,,,,,bright", "the flag 'bright' is unknown for a talk step"},
        {"TutorialPhase2,2,talk,Player,はい,,,,,", "step '2' follows step 0"},
        {"TutorialPhase2,1,hole,,,Screens/Main/Port:Hub/Lab,0.1 0.2 0.6 0.4,10 10,,",
         "Screens/Main/Port has no object Hub/Lab below its root PortScreen"},
        {"TutorialPhase2,1,hole,,,Screens/Main/Dock:Hub,0.1 0.2 0.6 0.4,10 10,,",
         "the target's screen Screens/Main/Dock is no template of content/scenes"},
        {"TutorialPhase2,1,hole,,,Screens/Map/Map:Retreat,0.1 0.2 0.6 0.4,10 10,,",
         "TutorialPhase2 is loaded by Screens/Main/Port, so its target cannot lie on Screens/Map/Map"},
        {"TutorialPhase2,1,hole,,,,0.1 1.2 0.6 0.4,10 10,,", "the hole '0.1 1.2 0.6 0.4' leaves the screen"},
        {"TutorialPhase2,1,hole,,,,0.1 0.2 0.4 0.6,10 10,,", "the hole '0.1 0.2 0.4 0.6' is inverted"},
        {"TutorialPhase2,1,hole,,,,0.1 0.2 0.6,10 10,,", "the hole: '0.1 0.2 0.6' needs 4 numbers"},
        {"TutorialPhase2,1,hole,,,,0.1 0.2 0.6 0.4,,,", "the step needs an arrow (x y), or the flag skipArrow"},
        {"TutorialPhase2,1,hole,,,,0.1 0.2 0.6 0.4,10 10,-1,", "the delay is a number of seconds, 0 or more"},
        {"TutorialPhase2,1,flick,,ここ,,0.1 0.2 0.6 0.4,,,", "a flick step has no hole"},
        {"TutorialPhase2,1,hole,,,,0.1 0.2 0.6 0.4,,,skipArrow noGreyMask",
         "the flag 'noGreyMask' is unknown for a hole step"},
        {std::string("TutorialPhase2,1,talk,Tessaly,") +
             "提督、ようこそ鎮守府へ。ここがあなたの艦隊の母港です。まずは港の中をひと回り案内しますね。"
             "研究所、工廠、作戦室、どこも大事な場所ばかりです。,,,,,",
         "the text needs"},
        // Words under a hole take a bubble as narrow as the hole, which these do not fit.
        {"TutorialPhase2,1,hole,,装備によって、これらの能力も変わります,,0.1 0.2 0.6 0.4,,,skipArrow serifUnderHole",
         "the text needs"},
        {"Unheard,1,talk,Player,はい,,,,,", "no screen of the game loads ZorvanPrefabs/Tutorial/Unheard"},
        {"TutorialPhase1,1,talk,Player,はい,,,,,", "TutorialPhase1 ends in a flick step"},
    };
    for (const Case& test : cases) {
        // The same file is overwritten for each case, so a row from the case before cannot add its
        // own error.
        Write("guidance/10-early.csv", std::string(Header) + test.row + "\n");
        EXPECT_FALSE(Read()) << test.row;
        std::string found = Errors();
        EXPECT_NE(found.find(fmt::format("content/guidance/10-early.csv:2: {}", test.error)), std::string::npos)
            << test.row << "\n"
            << found;
    }

    Write("guidance/10-early.csv", "template,step,kind,text\n");
    EXPECT_FALSE(Read());
    EXPECT_NE(Errors().find("10-early.csv:1: the header must be template,step,kind,actor,"), std::string::npos);

    // One template's rows stand together, also across files.
    Write("guidance/10-early.csv", std::string(Header) + "TutorialPhase2,1,talk,Player,はい,,,,,\n");
    Write("guidance/20-late.csv", std::string(Header) + "TutorialPhase3,1,talk,Player,はい,,,,,\n" +
                                      "TutorialPhase2,2,talk,Player,はい,,,,,\n");
    EXPECT_FALSE(Read());
    EXPECT_NE(Errors().find("20-late.csv:3: TutorialPhase2 has rows at content/guidance/10-early.csv:2 already"),
              std::string::npos)
        << Errors();
}

// Asks for exactly one entry per name, which catches a name left out of LoadedBy as well as one
// entered twice.
TEST(GuidanceNames, EveryGuidanceNamesTheScreenThatLoadsIt) {
    for (std::string_view name : TutorialNames::All) {
        EXPECT_EQ(std::count_if(TutorialNames::LoadedBy.begin(), TutorialNames::LoadedBy.end(),
                                [&](const auto& row) { return row.first == name; }),
                  1)
            << name;
    }
}

TEST_F(GuidanceTableTest, TheTableBecomesTemplatesOnTheSkeleton) {
    // The two talk rows share step 1 and become one conversation of two lines. The quoted cell
    // holds a line break, which must survive into the template, and TutorialPhase2 stands before
    // TutorialPhase1 to show that templates need not be sorted.
    Write("guidance/10-early.csv",
          std::string(Header) +
              "TutorialPhase2,1,talk,Tessaly,\"提督、研究所へ\n向かいましょう。\",,,,,noGreyMask\n"
              "TutorialPhase2,1,talk,Player,了解だ,,,,,\n"
              "TutorialPhase2,2,hole,,ここをタップ,Screens/Main/Port:Top/Close,0.1 0.3 0.6 0.4,400 700,0.5,"
              "useTouchArea\n"
              "TutorialPhase1,1,flick,,秘書艦を上へ,,,,,\n");
    std::optional<GuidanceTable> table = Read();
    ASSERT_TRUE(table) << Errors();
    // Until the table is complete, what it lacks is a warning; then an error.
    EXPECT_EQ(warnings.size(), TutorialNames::All.size() - 2);
    // The same gaps now refuse the table. The one read before is held in its own optional and is
    // still used below.
    EXPECT_FALSE(Read(true));
    EXPECT_EQ(errors.size(), TutorialNames::All.size() - 2);

    // The nodes below are handles into this document, so it has to outlive them. load_string
    // copies its input, so the temporary string may go.
    pugi::xml_document made;
    ASSERT_TRUE(made.load_string(table->WriteTemplates().c_str()));
    pugi::xml_node phase2 =
        made.child("Templates").find_child_by_attribute("name", "ZorvanPrefabs/Tutorial/TutorialPhase2");
    ASSERT_TRUE(phase2);
    pugi::xml_node root = phase2.child("Object");
    EXPECT_STREQ(root.attribute("name").value(), "TutorialPhase2");
    EXPECT_TRUE(root.child("Object").child("Object")) << "the skeleton's tree";
    // In pugixml a lookup that finds nothing gives a null node, and further lookups on it are
    // harmless. A missing link in this chain therefore ends in an empty attribute and a failed
    // check, not a crash.
    pugi::xml_node talk = root.find_child_by_attribute("Object", "name", "Steps")
                              .find_child_by_attribute("Object", "name", "1")
                              .child("TutorialConversation");
    // The flag stood on the first of the two talk rows, yet it holds for the whole conversation.
    EXPECT_STREQ(talk.attribute("isGreyMask").value(), "false");
    std::vector<std::pair<std::string, std::string>> lines;
    for (pugi::xml_node line : talk.child("contents").children()) {
        lines.emplace_back(line.attribute("actor").value(), line.attribute("content").value());
    }
    // The actors are written as numbers, Tessaly as 1 and Player as 0, and the lines keep the
    // order of the rows.
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, std::string>>{{"1", "提督、研究所へ\n向かいましょう。"},
                                                                       {"0", "了解だ"}}));
    pugi::xml_node hole = root.find_child_by_attribute("Object", "name", "Steps")
                              .find_child_by_attribute("Object", "name", "2")
                              .child("TutorialWithHollowMask");
    // The table separates numbers by spaces, the template by commas.
    EXPECT_STREQ(hole.attribute("maskParam").value(), "0.1,0.3,0.6,0.4");
    EXPECT_STREQ(hole.attribute("arrowPos").value(), "400,700");
    EXPECT_STREQ(hole.attribute("delay").value(), "0.5");
    EXPECT_STREQ(hole.attribute("useTouchArea").value(), "true");
    // The screen's template name gives way to the name of its root object:
    // Screens/Main/Port:Top/Close becomes PortScreen/Top/Close.
    EXPECT_STREQ(hole.attribute("target").value(), "PortScreen/Top/Close");
}

} // namespace
} // namespace zorvan::content
