/*
 * Runs the content build and its separate checks over small folders written to a temporary place,
 * and compares the diagnostics with the expected file, line and message. Tests on the fixture
 * change its tables, layout and panel in memory, and Build writes these out before it runs the
 * build. Calling Build again in one test works on the output of the call before, which the tests
 * of skipping and of mended content rely on. The other tests write their files themselves and call
 * one reader or check directly, with a list of errors that each call adds to. Line numbers in the
 * expected messages count the lines of the text written, so adding a line to a sample moves them.
 */
#include "ContentBuild.h"

#include "AircraftChecks.h"
#include "ContentTypes.h"
#include "MasterTables.h"
#include "ScenarioChecks.h"
#include "SkillChecks.h"
#include "TextChecks.h"
#include "core/AtomicFile.h"
#include "core/TempFolder.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Reflection.h"
#include "platform/Package.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace zorvan::content {
namespace {

namespace fs = std::filesystem;

// A failure to make the folder is not tested by itself; it shows when the file cannot be written.
// The ASSERT leaves only this helper, so the calling test is marked as failed but goes on.
void Write(const fs::path& path, const std::string& text) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    ASSERT_TRUE(WriteFileAtomic(path, text, error)) << path;
}

// Writes a square of a single colour, so a change of colour alone is enough to change the file's
// content.
void WritePng(const fs::path& path, int size, Color colour) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    ASSERT_TRUE(Bitmap(size, size, colour).SavePng(path.string()));
}

// Ends each diagnostic with a line break, which lets a test either search for one message or
// compare the whole list, order included.
std::string All(const std::vector<Diagnostic>& diagnostics) {
    std::string text;
    for (const Diagnostic& diagnostic : diagnostics) {
        text += diagnostic.Text() + "\n";
    }
    return text;
}

/// A small content folder: every table (most of them empty), a few pictures and a template, and the sound files
/// the checks ask for already in the output.
class ContentFixture : public ::testing::Test {
protected:
    // Runs once before the fixture's first test. The types have to be registered before a build
    // reads templates or assets made of them; tests outside the fixture that need them register
    // them on their own.
    static void SetUpTestSuite() { RegisterContentTypes(TypeRegistry::Instance()); }

    void SetUp() override {
        // Each table starts as its header alone, made from the schema, so a new column needs no
        // change here. The first row a test appends is therefore the second line of its file, and
        // the second row the third.
        for (const TableSchema& schema : MasterSchemas()) {
            std::string header;
            for (const TableSchema::Column& column : schema.columns) {
                header += (header.empty() ? "" : ",") + column.name;
            }
            tables[schema.name] = header + "\n";
        }
        for (const char* name :
             {"CommonSE.acb", "CommonSE.awb", "BGM01.acb", "BGM01.awb", "BattleSE.acb", "BattleSE.awb", "Noise.acb",
              "StorySE.acb", "StorySE.awb", "Voice/1.acb", "Voice/1.awb", "BattleVoice/1.acb", "BattleVoice/1.awb"}) {
            Write(out / "Sound" / name, "sound");
        }
        // Ship 1 gets both a figure and an icon, ship 2 only a figure. The test of missing
        // packages counts on that difference.
        WritePng(source / "pictures" / "Ship" / "1" / "Chara00.png", 8, {1, 0, 0, 1});
        WritePng(source / "pictures" / "Ship" / "1" / "Icon_L.png", 4, {0, 1, 0, 1});
        WritePng(source / "pictures" / "Ship" / "2" / "Chara00.png", 8, {0, 0, 1, 1});
        WritePng(source / "pictures" / "Frames" / "item_frame_gold.png", 6, {1, 1, 0, 1});
        WritePng(source / "pictures" / "Frames" / "item_frame_white.png", 6, {1, 1, 1, 1});
        // {1} and {2} stand for what the first and second star matched: pictures/Ship/1/Icon_L.png
        // becomes the package Ship/1/Icon_L. The frames have no such part in their name, so both
        // pictures go into one package.
        layout = R"(<Content>
  <Tables folder="tables"/>
  <Package name="Ship/{1}/{2}" files="pictures/Ship/*/*.png"/>
  <Package name="UI/ItemFrames" files="pictures/Frames/*.png" atlas="true">
    <Sprite name="item_frame_gold" border="2,2,2,2"/>
  </Package>
  <Package name="Panel" files="screens/Panel.xml"/>
</Content>
)";
        // The panel names a sprite of the frames' package, which is what gives the manifest a
        // dependency to record.
        panel = R"(<Templates>
  <Template name="Panel">
    <Object name="Panel">
      <Image sprite="UI/ItemFrames/item_frame_gold"/>
    </Object>
  </Template>
</Templates>
)";
    }

    // Writes the layout, the panel and every table again on each call, so whatever a test changed
    // since the last call takes effect. Nothing in the output folder is cleared, and files a test
    // wrote itself stay as they are.
    ContentBuild::Report Build() {
        Write(source / "packages.xml", layout);
        Write(source / "screens" / "Panel.xml", panel);
        for (const auto& [name, text] : tables) {
            Write(source / "tables" / (name + ".csv"), text);
        }
        return ContentBuild({source, out, {}, 1}).Run();
    }

    // Has to be declared before source and out: members are initialised in the order of their
    // declaration, and both paths are built from this one.
    testing::TempFolder folder;
    fs::path source = folder / "content";
    fs::path out = folder / "out";
    std::map<std::string, std::string> tables;
    std::string layout;
    std::string panel;
};

// Each case breaks a single table in one way and looks for the exact message. The others hold just
// their headers, so the broken one is the reason the read fails.
TEST(MasterTables, TableErrorsNameTheFileAndLine) {
    struct Case {
        const char* csv;
        const char* expected;
    };
    const Case cases[] = {
        {"Id,Skeleton,Skin,Colour\n1,a,b,c\n", "content/tables/AircraftSkin.csv:1: unknown column 'Colour'"},
        {"Id,Skeleton\n1,a\n", "content/tables/AircraftSkin.csv:1: the column 'Skin' is missing"},
        {"Id,Skeleton,Skin,Skin\n1,a,b,c\n", "content/tables/AircraftSkin.csv:1: the column 'Skin' is given twice"},
        {"# note\nId,Skeleton,Skin\n1,a,b\nx,a,b\n",
         "content/tables/AircraftSkin.csv:4: Id: 'x' is not a whole number"},
        {"Id,Skeleton,Skin\n1,a,b\n\n1,c,d\n", "content/tables/AircraftSkin.csv:4: the Id 1 is taken by line 2"},
        {"Id,Skeleton,Skin\n1,a\n", "content/tables/AircraftSkin.csv:2: 2 cells where the header has 3"},
        {"Id,Skeleton,Skin\n1,\"a,\nb,c\n", "content/tables/AircraftSkin.csv:2: a quoted cell is not closed"},
        {"Id,Skeleton,Skin\n,a,b\n", "content/tables/AircraftSkin.csv:2: the row has no Id"},
    };
    for (const Case& c : cases) {
        testing::TempFolder folder;
        for (const TableSchema& schema : MasterSchemas()) {
            std::string header;
            for (const TableSchema::Column& column : schema.columns) {
                header += (header.empty() ? "" : ",") + column.name;
            }
            // Only AircraftSkin gets the case's text; a bare header is enough for any other table
            // to be accepted.
            Write(folder / (schema.name + ".csv"), schema.name == "AircraftSkin" ? c.csv : header + "\n");
        }
        std::vector<Diagnostic> errors;
        EXPECT_FALSE(MasterTables::Read(folder.path, "content/tables", errors));
        EXPECT_NE(All(errors).find(c.expected), std::string::npos) << c.expected << " in\n" << All(errors);
    }

    // A folder without any table gives one error for each schema, and the stray file adds one
    // more, hence the size plus one.
    testing::TempFolder empty;
    Write(empty / "Stray.csv", "Id\n");
    std::vector<Diagnostic> errors;
    EXPECT_FALSE(MasterTables::Read(empty.path, "content/tables", errors));
    EXPECT_EQ(errors.size(), MasterSchemas().size() + 1) << "every table is missing, and one file is no table";
    EXPECT_NE(All(errors).find("content/tables/Stray.csv:0: no master table is called Stray"), std::string::npos);
}

// Compares the skins named in a table with the rig files in the art folder. The rows are valid as
// a table, so Read succeeds and the faults come from CheckAircraftSkins alone.
TEST(MasterTables, AnAircraftSkinNamesASkinAndMotionItsSkeletonHas) {
    testing::TempFolder folder;
    for (const TableSchema& schema : MasterSchemas()) {
        std::string header;
        for (const TableSchema::Column& column : schema.columns) {
            header += (header.empty() ? "" : ",") + column.name;
        }
        Write(folder / "tables" / (schema.name + ".csv"), header + "\n");
    }
    Write(folder / "tables" / "AircraftSkin.csv",
          "Id,Skeleton,Skin\n1,Plane,navy\n2,Plane,gold\n3,Still,navy\n4,Unmade,navy\n");
    const char* plane = R"(<Skeleton name="Plane"><Bone name="root"/><Skin name="default"/><Skin name="navy"/>
<Animation name="normal" duration="1"/></Skeleton>)";
    const char* still = R"(<Skeleton name="Still"><Bone name="root"/><Skin name="navy"/></Skeleton>)";
    Write(folder / "art" / "Battle" / "Aircraft" / "Plane" / "Plane.rig", plane);
    Write(folder / "art" / "Battle" / "Aircraft" / "Still" / "Still.rig", still);
    std::vector<Diagnostic> errors;
    auto tables = MasterTables::Read(folder / "tables", "content/tables", errors);
    ASSERT_TRUE(tables) << All(errors);
    CheckAircraftSkins(*tables, folder / "art", errors);
    // Comparing the whole text also proves that reading left no errors in the list and that rows 1
    // and 4 add none.
    EXPECT_EQ(All(errors), "content/tables/AircraftSkin.csv:3: the aircraft skeleton Plane has no skin gold\n"
                           "content/tables/AircraftSkin.csv:4: the aircraft skeleton Still has no motion normal\n")
        << "a skeleton that was not made is the package check's to report";
}

// Three builds share one output folder: the first makes everything, the second finds nothing to
// do, and the third follows the change of one picture.
TEST_F(ContentFixture, SecondBuildSkipsWhatIsUpToDate) {
    // The name holds a comma and the description a line break, both inside quotes, so one row
    // spans two lines of the file without being split into more cells.
    tables["Item"] += "1201,\"資金, 共通\",1,1,2,\"改行\nを含む説明\",0\n";
    ContentBuild::Report first = Build();
    ASSERT_TRUE(first.errors.empty()) << All(first.errors);
    EXPECT_TRUE(first.databaseWritten);
    // The five are the two pictures of ship 1, the one picture of ship 2, the atlas of the frames
    // and the panel.
    EXPECT_EQ(first.packages, 5u);
    EXPECT_EQ(first.packagesRebuilt, 5u);
    EXPECT_TRUE(first.manifestWritten);

    // Taken after the first build and before the second, so any file the second one writes again
    // shows a later time.
    std::map<fs::path, fs::file_time_type> times;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        times[entry.path()] = entry.last_write_time();
    }
    ContentBuild::Report second = Build();
    ASSERT_TRUE(second.errors.empty()) << All(second.errors);
    EXPECT_FALSE(second.databaseWritten);
    EXPECT_EQ(second.packagesRebuilt, 0u);
    EXPECT_FALSE(second.manifestWritten);
    for (const auto& [path, time] : times) {
        // The build's own state file is left out of the comparison: it may be written again even
        // when no content has changed.
        if (path.filename() != ContentBuild::StateFile) {
            EXPECT_EQ(fs::last_write_time(path), time) << path << " was written again";
        }
    }

    // One changed picture rebuilds its own package alone, under a new name, and the old one goes.
    std::vector<std::string> before;
    // The file's name has to be kept before the third build, as the rebuilt package gets another
    // one. The folder is in small letters although the layout writes Ship.
    for (const auto& entry : fs::recursive_directory_iterator(out / "Bundle" / "ship" / "2")) {
        before.push_back(entry.path().filename().string());
    }
    // Same path and same size as before; only the blue goes from 1 to 0.5, so the content alone
    // tells the build that the package is out of date.
    WritePng(source / "pictures" / "Ship" / "2" / "Chara00.png", 8, {0, 0, 0.5f, 1});
    ContentBuild::Report third = Build();
    ASSERT_TRUE(third.errors.empty()) << All(third.errors);
    EXPECT_EQ(third.packagesRebuilt, 1u);
    EXPECT_TRUE(third.manifestWritten);
    // A picture is no table, so the database stays, while the manifest has to change because it
    // lists the package under its new name.
    EXPECT_FALSE(third.databaseWritten);
    // Stops the test unless there was exactly one file, since before[0] is read next.
    ASSERT_EQ(before.size(), 1u);
    EXPECT_FALSE(fs::exists(out / "Bundle" / "ship" / "2" / before[0]));
    // Counts what is left: the new package took the place of the old one and was not put beside
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(out / "Bundle" / "ship" / "2"), fs::directory_iterator()), 1);

    // The database is what the game reads: rows with quoted commas and line breaks intact.
    std::string error;
    // The manifest is stored as an entry of a package of its own, so it is opened like any other
    // package and the text is read out of it.
    std::optional<Package> manifest = Package::Open(out / "Bundle" / "Parcels", error);
    ASSERT_TRUE(manifest) << error;
    std::string text = manifest->Read("parcelmanifest.manifest", error).value_or("");
    // Just the start of each name is searched for. What follows the underscore is not fixed, and
    // the names are in small letters here as well.
    EXPECT_NE(text.find("name=\"panel_"), std::string::npos);
    EXPECT_NE(text.find("<Dependency name=\"ui/itemframes_"), std::string::npos) << "the picture it names" << text;
}

// Puts faults into two tables and a template at once and expects a single build to report them
// all, each at its own row or line.
TEST_F(ContentFixture, ChecksNameTheRowOrTemplateAtFault) {
    // The 45 commas and the one before the last 0 leave 45 empty cells, so the row has 2 + 45 + 1
    // = 48 cells. That number has to match the columns of Ship, or the row is refused for its
    // length before the packages are checked.
    tables["Ship"] += fmt::format("1,汐音{},0\n", std::string(45, ','));
    tables["Ship"] += fmt::format("2,凪羽{},0\n", std::string(45, ','));
    tables["ShipSkin"] += "10101,1,夏,説明,0\n10102,7,冬,説明,0\n";
    panel = R"(<Templates>
  <Template name="Panel">
    <Object name="Panel">
      <Image sprite="UI/ItemFrames/item_frame_gold"/>
      <Image sprite="UI/ItemFrames/item_frame_none"/>
    </Object>
  </Template>
</Templates>
)";
    ContentBuild::Report report = Build();
    std::string errors = All(report.errors);
    // The template's message is looked for in two pieces, the place and the sprite's name, so its
    // wording in between is left open. The second Image is on the panel's fifth line.
    for (const char* expected : {
             "content/tables/Ship.csv:3: the package Ship/2/Icon_L is missing",
             "content/tables/ShipSkin.csv:3: ShipId 7 names no Ship row",
             "content/tables/ShipSkin.csv:2: the package Ship/10101/Chara00 is missing",
             "content/screens/Panel.xml:5: ",
             "item_frame_none",
         }) {
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << " in\n" << errors;
    }
    // Ship 1 has its icon, so its row must not be reported along with that of ship 2.
    EXPECT_EQ(errors.find("Ship.csv:2: the package Ship/1/Icon_L"), std::string::npos) << errors;
    // No ship has a battle skeleton yet: one warning, not an error per ship.
    std::string warnings = All(report.warnings);
    EXPECT_NE(warnings.find("Ship/{0}/OssaUnits_{0} exists yet; 2 rows"), std::string::npos) << warnings;
}

// An enemy's row names assets by path, while the packages hold whole folders of them. The check
// therefore has to look for the asset inside the package, not for a package of that name.
TEST_F(ContentFixture, BattleAssetsThatRowsNameAreEntriesOfTheirFolderPackage) {
    // The two patterns cover the two depths of folders: AI/Skirmisher.xml goes into
    // Battle/Data/AI, and Skill/Enemy/701.xml into Battle/Data/Skill/Enemy. The rows' messages
    // name the asset itself, Battle/Skill/Enemy/702, without the Data part.
    layout = R"(<Content>
  <Tables folder="tables"/>
  <Package name="Battle/Data/{1}" files="battle/Battle/*/*.xml"/>
  <Package name="Battle/Data/{1}/{2}" files="battle/Battle/*/*/*.xml"/>
</Content>
)";
    Write(source / "battle/Battle/AI/Skirmisher.xml", "<EnemyAI/>");
    Write(source / "battle/Battle/Skill/Enemy/701.xml", "<EnemySkill/>");
    // Skirmisher and skill 701 were written above; the addon Boss1891 and skill 702 were not. One
    // row thus shows both outcomes, a name that is found and one that is missing.
    const std::map<std::string, std::string> cells = {
        {"Id", "1"},           {"ShipId", "9001"},      {"AIType", "Skirmisher"},
        {"Addon", "Boss1891"}, {"ActiveSkill1", "701"}, {"ActiveSkill2", "702"}};
    std::string row;
    for (const TableSchema& schema : MasterSchemas()) {
        if (schema.name != "Enemy") {
            continue;
        }
        // Follows the order of the schema's columns and fills those not listed with 0, so the row
        // fits the header wherever the named columns stand.
        for (const TableSchema::Column& column : schema.columns) {
            auto cell = cells.find(column.name);
            row += (row.empty() ? "" : ",") + (cell != cells.end() ? cell->second : std::string("0"));
        }
    }
    tables["Enemy"] += row + "\n";
    std::string errors = All(Build().errors);
    for (const char* expected : {"content/tables/Enemy.csv:2: the battle asset Battle/Skill/Enemy/702 is missing",
                                 "content/tables/Enemy.csv:2: the battle asset Battle/Addon/Boss1891 is missing"}) {
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << " in\n" << errors;
    }
    // Without this, a check that reported each asset as missing would pass as well.
    for (const char* present : {"Battle/AI/Skirmisher is missing", "Battle/Skill/Enemy/701 is missing"}) {
        EXPECT_EQ(errors.find(present), std::string::npos) << present << " in\n" << errors;
    }
}

// The battle stands still for a cut-in exactly as long as the cut-in plays: where a hold and its cut-in's clip
// differ, or one of them is missing, the build fails naming the files.
TEST_F(ContentFixture, EveryCutInHoldsTheBattleForItsOwnLength) {
    // Only the animator graphs are packaged. The holds and the scene are read from the source
    // folder by the check, although no line of this layout names them.
    layout = R"(<Content>
  <Tables folder="tables"/>
  <Package name="Battle/CutIn" files="anim/*.animator"/>
</Content>
)";
    // The check measures the second clip, play. The idle clip before it has another length, 0.1 s,
    // so picking the wrong one would show in the seconds of the message.
    auto graph = [&](const char* name, const char* length) {
        Write(source / "anim" / (std::string(name) + ".animator"), fmt::format(R"(<AnimatorGraph name="{}">
  <Clip name="idle" length="0.1"/>
  <Clip name="play" length="{}"/>
  <Layer name="Base"><State name="Idle" clip="idle"/><State name="Play" clip="play"/></Layer>
</AnimatorGraph>
)",
                                                                               name, length));
    };
    auto hold = [&](const char* name, const char* length) {
        Write(source / "battle/Battle/Timing" / (std::string(name) + ".xml"),
              fmt::format(R"(<PresentationTiming Length="{}"/>)", length));
    };
    auto cutIn = [](const char* name, const char* graphName) {
        return fmt::format(
            R"(  <Template name="Battle/Core/{}"><Object name="A"><Animator graph="{}"/></Object></Template>
)",
            name, graphName);
    };
    // Three pairs are set up. SkillCutIn holds 1.5 s for CommonCutIn_DD, whose graph also plays
    // 1.5 s; WarningCutIn holds 2.5 s against a clip of 1.5 s; BrokenCutIn plays the 1.5 s of
    // CutIn.animator and has no hold at all.
    graph("CutIn", "1.5");
    graph("WarningCutIn", "1.5");
    hold("SkillCutIn", "1.5");
    hold("WarningCutIn", "2.5");
    Write(source / "scenes/Battle.xml", "<Templates>\n" + cutIn("CommonCutIn_DD", "Battle/CutIn") +
                                            cutIn("WarningCutIn", "Battle/CutIn/WarningCutIn") +
                                            cutIn("BrokenCutIn", "Battle/CutIn") + "</Templates>\n");
    std::string errors = All(Build().errors);
    for (const char* expected :
         {"content/battle/Battle/Timing/WarningCutIn.xml:1: holds the battle 2.5 s, but Battle/Core/WarningCutIn "
          "(content/scenes/Battle.xml) plays the second clip of content/anim/WarningCutIn.animator for 1.5 s",
          "content/scenes/Battle.xml:4: Battle/Core/BrokenCutIn plays 1.5 s (content/anim/CutIn.animator), but "
          "content/battle/Battle/Timing/BrokenCutIn.xml does not hold the battle for it"}) {
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << " in\n" << errors;
    }
    // The pair that agrees must not be mentioned, under any message.
    EXPECT_EQ(errors.find("SkillCutIn"), std::string::npos) << errors;

    // Mended, and a hold left over without its cut-in.
    graph("WarningCutIn", "2.5");
    hold("BrokenCutIn", "1.5");
    // The warning now plays 2.5 s as its hold says, and BrokenCutIn has a hold of 1.5 s.
    // CommonCutIn_DD is left out of the scene, so the SkillCutIn hold from the first build, still
    // in the folder, serves nothing.
    Write(source / "scenes/Battle.xml", "<Templates>\n" + cutIn("WarningCutIn", "Battle/CutIn/WarningCutIn") +
                                            cutIn("BrokenCutIn", "Battle/CutIn") + "</Templates>\n");
    std::vector<Diagnostic> left = Build().errors;
    // A single error also shows that the two mended pairs are accepted; the check stops here if
    // there is none to read below.
    ASSERT_EQ(left.size(), 1u) << All(left);
    EXPECT_EQ(left[0].Text(), "content/battle/Battle/Timing/SkillCutIn.xml:1: holds the battle 1.5 s for "
                              "Battle/Core/CommonCutIn_{type}, which no template of content/scenes makes");
}

// Follows the chain from a row of Build to its pool's rows and on to the web page that states
// their rates. The first build lacks a page; the second has it, but with rates that no longer fit.
TEST_F(ContentFixture, EveryRatesButtonHasItsPoolsPageWithThePoolsRates) {
    // A row of a table by column, the rest empty, in the order of the table's header.
    auto row = [](const std::string& table, const std::map<std::string, std::string>& cells) {
        const auto& schemas = MasterSchemas();
        auto schema =
            std::find_if(schemas.begin(), schemas.end(), [&](const TableSchema& s) { return s.name == table; });
        std::string text;
        for (const TableSchema::Column& column : schema->columns) {
            auto cell = cells.find(column.name);
            // The comma depends on the text so far, so the table's first column needs a filled
            // cell: after an empty one the next would get no comma and the row would be one cell
            // short. The calls below give each row its Id.
            text += (text.empty() ? "" : ",") + (cell != cells.end() ? cell->second : std::string());
        }
        return text + "\n";
    };
    tables["Ship"] += row("Ship", {{"Id", "1"}, {"ShipName", "汐音"}, {"Rarity", "3"}});
    tables["Ship"] += row("Ship", {{"Id", "2"}, {"ShipName", "凪羽"}, {"Rarity", "1"}});
    tables["Equipment"] += row("Equipment", {{"Id", "101"}, {"Name", "連装砲"}, {"Rarity", "3"}});
    tables["Equipment"] += row("Equipment", {{"Id", "102"}, {"Name", "機銃"}, {"Rarity", "1"}});
    tables["Equipment"] += row("Equipment", {{"Id", "103"}, {"Name", "装甲"}, {"Rarity", "1"}});
    // A ship build (shows the button), a plain development (hides it) and a limited one (shows it).
    tables["Build"] += row("Build", {{"Id", "1"}, {"IsAvailable", "1"}, {"GachaType", "1"}, {"GachaTableId", "1"}});
    tables["Build"] += row("Build", {{"Id", "2"}, {"IsAvailable", "1"}, {"GachaType", "5"}, {"GachaTableId", "2"}});
    tables["Build"] += row("Build", {{"Id", "3"}, {"IsAvailable", "1"}, {"GachaType", "7"}, {"GachaTableId", "3"}});
    // The weights 1.0 and 3.0 add up to 4, so ship 1 has 1/4 = 25% and ship 2 has 3/4 = 75%. With
    // one ship to each rarity, the rate of the rarity and the rate per ship are equal, as the page
    // below states them.
    tables["ShipBuild"] += row("ShipBuild", {{"Id", "1"}, {"GachaTableId", "1"}, {"ShipId", "1"}, {"Weight", "1.0"}});
    tables["ShipBuild"] += row("ShipBuild", {{"Id", "2"}, {"GachaTableId", "1"}, {"ShipId", "2"}, {"Weight", "3.0"}});
    // Rows 1 and 2 go to pool 2, rows 3 to 5 to pool 3. Pool 3 thus holds one piece of rarity 3
    // and two of rarity 1, and none of them is given a weight.
    for (const auto& [id, equipment] :
         std::vector<std::pair<int, int>>{{1, 101}, {2, 102}, {3, 101}, {4, 102}, {5, 103}}) {
        tables["EquipmentBuild"] += row("EquipmentBuild", {{"Id", std::to_string(id)},
                                                           {"GachaTableId", id <= 2 ? "2" : "3"},
                                                           {"EquipmentId", std::to_string(equipment)}});
    }
    Write(source / "web" / "ship1.html",
          "<p>★3  25.00%（1隻あたり 25.000%）  汐音<br>★1  75.00%（1隻あたり 75.000%）  凪羽</p>");
    // The old rates of a pool that has since gained a piece.
    Write(source / "web" / "equip3.html",
          "<p>★3  50.00%（1種あたり 50.000%）  連装砲<br>★1  50.00%（1種あたり 50.000%）  機銃</p>");
    const std::string tablesLine = "  <Tables folder=\"tables\"/>\n";
    layout = "<Content>\n" + tablesLine +
             "  <Copy from=\"web/ship1.html\" to=\"Web/ship_gacha_rate_forgame/1.html\"/>\n</Content>\n";
    std::string errors = All(Build().errors);
    EXPECT_NE(errors.find("content/tables/Build.csv:4: gacha 3 shows the rates button, but no Copy writes its page "
                          "Web/equip_gacha_rate_forgame/3.html"),
              std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("gacha 1 shows"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("gacha 2 shows"), std::string::npos) << "the plain development has no rates button\n"
                                                               << errors;
    EXPECT_EQ(errors.find("ship1.html"), std::string::npos) << "the ship page states its pool's rates\n" << errors;

    // Now both pages are copied. The second Copy is the layout's fourth line, where the complaints
    // about the page's content are placed.
    layout = "<Content>\n" + tablesLine +
             "  <Copy from=\"web/ship1.html\" to=\"Web/ship_gacha_rate_forgame/1.html\"/>\n" +
             "  <Copy from=\"web/equip3.html\" to=\"Web/equip_gacha_rate_forgame/3.html\"/>\n</Content>\n";
    errors = All(Build().errors);
    EXPECT_EQ(errors.find("shows the rates button"), std::string::npos) << errors;
    // Three pieces share pool 3 evenly, 33.333% each. The one of rarity 3 makes 33.33% for its
    // rarity; the two of rarity 1 make 66.67% together and are listed on one line. The page still
    // says 50% for both rarities and leaves out the third piece.
    for (const char* expected : {
             "content/packages.xml:4: web/equip3.html does not state the rates of pool 3: "
             "\"★3  33.33%（1種あたり 33.333%）  連装砲\" is missing",
             "content/packages.xml:4: web/equip3.html does not state the rates of pool 3: "
             "\"★1  66.67%（1種あたり 33.333%）  機銃、装甲\" is missing",
         }) {
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << " in\n" << errors;
    }
}

TEST_F(ContentFixture, LayoutErrorsNameTheirLine) {
    // Three lines are at fault, but only the path that climbs out of the folder is looked for
    // here. The second layout drops that line and looks for the other two.
    layout = R"(<Content>
  <Tables folder="tables"/>
  <Package name="Ship/{1}/{3}" files="pictures/Ship/*/*.png"/>
  <Package name="Lost" files="pictures/none/*.png"/>
  <Package name="Up" files="../outside.png"/>
</Content>
)";
    std::string errors = All(Build().errors);
    for (const char* expected : {"content/packages.xml:5: '../outside.png' leaves its folder"}) {
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << " in\n" << errors;
    }
    // {3} asks for a third star where the pattern has two, and the folder pictures/none does not
    // exist. Both are found in one build, each under its own line.
    layout = R"(<Content>
  <Tables folder="tables"/>
  <Package name="Ship/{1}/{3}" files="pictures/Ship/*/*.png"/>
  <Package name="Lost" files="pictures/none/*.png" depends="Nowhere"/>
</Content>
)";
    errors = All(Build().errors);
    for (const char* expected : {"content/packages.xml:3: 'Ship/{1}/{3}' names a part",
                                 "content/packages.xml:4: 'pictures/none/*.png' matches no file"}) {
        EXPECT_NE(errors.find(expected), std::string::npos) << expected << " in\n" << errors;
    }
}

} // namespace
} // namespace zorvan::content

namespace zorvan::content {
namespace {

// Checks the same chapters three times while the faults in chapter 2 are taken away one kind at a
// time, because a fault of an earlier kind keeps the later ones from being reported. Chapter 1 is
// right throughout, so it also shows that sound commands, pictures and speech pass without errors.
TEST(ScenarioChecks, AnUnknownCommandAMissingFileOrLabelNamesTheChapterAndLine) {
    testing::TempFolder folder;
    Write(folder / "sound/StorySE.xml", R"(<cuesheet name="StorySE"><cue id="0" name="Door"/></cuesheet>)");
    Write(folder / "sound/BGM01.xml", R"(<cuesheet name="BGM01"><cue id="0" name="Main"/></cuesheet>)");
    Write(folder / "story/1.txt", "Bg\t\tBackgrounds/Port/BGDay\nPlaySE\t\tDoor\nPlayBGM\t\tBGM01\n"
                                  "CharaOn\t\tStory/Chara/1\tHappy\tLeft\n\tおはよう\t汐音\nEnd\n");
    // Besides the unknown command, the chapter has a missing picture, sound, piece of music and
    // label. The count of two errors below, one of them from chapter 3, shows that these stay
    // hidden for now.
    Write(folder / "story/2.txt", "Fly\n"
                                  "Bg\t\tBackgrounds/Nowhere\n"
                                  "PlaySE\t\tBell\n"
                                  "Bgm\t\tBGM99\n"
                                  "Jump\t\tlater\n");
    Write(folder / "story/3.txt", "ShowScreenMessage\tx\t1200\t400\tSideways\tfalse\t40\n");
    std::vector<Diagnostic> errors;
    // The known pictures are given in small letters while the chapter writes
    // Backgrounds/Port/BGDay, so the comparison does not depend on case. The character's picture
    // is the path and the expression joined, story/chara/1/happy.
    CheckScenarios(folder / "story", "story", {"backgrounds/port/bgday", "story/chara/1/happy"}, folder / "sound",
                   errors);
    std::string text = All(errors);
    EXPECT_EQ(errors.size(), 2u) << text;
    EXPECT_NE(text.find("story/2.txt:1: unknown command \"Fly\""), std::string::npos) << text;
    EXPECT_NE(text.find("story/3.txt:1: \"Sideways\" names no alignment"), std::string::npos) << text;

    // Every row can be read now, so the jump is looked at. The picture, sound and music are still
    // missing but not yet reported.
    Write(folder / "story/2.txt", "Bg\t\tBackgrounds/Nowhere\nPlaySE\t\tBell\nBgm\t\tBGM99\nJump\t\tlater\n");
    // Chapter 3 now has a label called later. The jump in chapter 2 is reported all the same,
    // since a label only counts within its own chapter.
    Write(folder / "story/3.txt", "*later\n\tどこへも\n");
    // The check adds to the list it is given, so it is emptied before each run to make the counts
    // mean that run alone.
    errors.clear();
    CheckScenarios(folder / "story", "story", {"backgrounds/port/bgday", "story/chara/1/happy"}, folder / "sound",
                   errors);
    text = All(errors);
    EXPECT_EQ(errors.size(), 1u) << "a chapter stops at its first unreadable row: " << text;
    EXPECT_NE(text.find("story/2.txt:4: no label \"later\" to go to"), std::string::npos) << text;

    // With the jump gone, the three missing files come up together, one for each row.
    Write(folder / "story/2.txt", "Bg\t\tBackgrounds/Nowhere\nPlaySE\t\tBell\nBgm\t\tBGM99\n");
    errors.clear();
    CheckScenarios(folder / "story", "story", {"backgrounds/port/bgday", "story/chara/1/happy"}, folder / "sound",
                   errors);
    text = All(errors);
    EXPECT_EQ(errors.size(), 3u) << text;
    EXPECT_NE(text.find("story/2.txt:1: no picture \"Backgrounds/Nowhere\""), std::string::npos) << text;
    EXPECT_NE(text.find("story/2.txt:2: no sound \"Bell\" in StorySE"), std::string::npos) << text;
    EXPECT_NE(text.find("story/2.txt:3: no music \"BGM99\""), std::string::npos) << text;
}

// Skill files are checked first, then the scene templates that show skills. Each part has at least
// one correct sample among the faulty ones, and the number of errors proves that the correct ones
// stay silent.
TEST(SkillChecks, EverySkillIsReadAndItsAuthoringChecksRun) {
    // This test does not use the fixture, so it registers the types itself; it has to work when
    // run on its own.
    RegisterContentTypes(TypeRegistry::Instance());
    testing::TempFolder folder;
    fs::path battle = folder / "battle";
    // Skill 1 is the correct one. Skill 2 uses a placeholder numbered 5, skill 3 repeats after 0 s
    // where at least 0.1 s is asked for, skill 4 has an attribute its type does not know, and
    // skill 5 leaves a brace open after a good {0}.
    Write(battle / "Battle/Skill/Player/1.xml", "<FocusAP/>");
    Write(battle / "Battle/Skill/Player/2.xml", R"(<FocusAP Description="{5}"/>)");
    Write(
        battle / "Battle/Skill/Player/3.xml",
        R"(<GeneralPassive><TriggerList><GPTrigger TriggerType="TimeInterval" TimeInterval="0"/></TriggerList></GeneralPassive>)");
    Write(battle / "Battle/Skill/Player/4.xml", R"(<FocusAP Unknown="1"/>)");
    Write(battle / "Battle/Skill/Player/5.xml", R"(<FocusAP Description="{0}発 {1"/>)");
    std::vector<Diagnostic> errors;
    CheckSkillAssets(battle, "battle", nullptr, errors);
    std::string text = All(errors);
    // One error for each of the skills 2 to 5: a faulty file does not stop the check from reading
    // the next.
    EXPECT_EQ(errors.size(), 4u) << text;
    EXPECT_NE(text.find("battle/Battle/Skill/Player/2.xml:1: the description does not format"), std::string::npos)
        << text;
    EXPECT_NE(text.find("battle/Battle/Skill/Player/5.xml:1: the description does not format"), std::string::npos)
        << text;
    EXPECT_NE(text.find("battle/Battle/Skill/Player/3.xml:1: Trigger #0: Interval < 0.1"), std::string::npos) << text;
    EXPECT_NE(text.find("battle/Battle/Skill/Player/4.xml"), std::string::npos) << text;

    // A view that restyles shots must listen to shots or attacks.
    Write(folder / "scenes/Skills.xml", R"(<Templates><Template name="Battle/Skill/Visual/A"><Object name="A">
  <SpawnBulletVisual Hit="Hit_SmallAP"><Trigger Type="AttackInfo"/></SpawnBulletVisual>
  <SpawnBulletVisual Hit="Hit_SmallAP"><Trigger Type="ActiveSkillCast"/></SpawnBulletVisual>
  <SpawnBulletVisual Hit="Hit_SmallAP"/>
</Object></Template></Templates>)");
    errors.clear();
    CheckSkillVisuals(folder / "scenes", "scenes", errors);
    text = All(errors);
    EXPECT_EQ(errors.size(), 2u) << text;
    EXPECT_NE(text.find("scenes/Skills.xml:3: a SpawnBulletVisual restyles shots"), std::string::npos) << text;
    EXPECT_NE(text.find("scenes/Skills.xml:4:"), std::string::npos) << text;
}

} // namespace
} // namespace zorvan::content

namespace zorvan::content {
namespace {

// Runs two checks over one folder into one list: whether the fonts can draw each character, and
// whether labels stay at size 24 or above, also after shrinking.
TEST(TextChecks, ACharacterNoFontDrawsAndASmallLabelNameTheirFileAndLine) {
    // The fonts are looked up on the machine, so without them the test stops here with a hint at
    // the package to install.
    std::optional<FontSet> fonts = FontSet::LoadDefault();
    ASSERT_TRUE(fonts) << "M PLUS 1 (fonts-mplus) is needed";
    testing::TempFolder folder;
    fs::path content = folder / "content";
    // "※" and "～" come from the fallback face; nothing draws the hieroglyph, in text or as a reference.
    Write(content / "text/Texts.xml", "<Texts>\n  <!-- 𓀀 in a comment -->\n  <Item value=\"※ 1～2\"/>\n"
                                      "  <Item value=\"𓀀\"/>\n  <Item value=\"&#x13000;\"/>\n</Texts>\n");
    Write(content / "tables/Ship.csv", "Id,Name\n# 𓀀 in a comment\n1,𓀀\n");
    // Has the sign in real text, yet no error is expected: the folder art is passed to both checks
    // as one to leave out.
    Write(content / "art/Picture.xml", "<svg><text>𓀀</text></svg>\n");
    // Sizes come from several places. The style's 20 is reported at the style and again at the
    // label Note that uses it. The caption's 40 may shrink to half, 20, which is too small, while
    // its include raises the floor to 28 and passes. Fixed has a floor of 24, just enough, until
    // the second override lowers it to 16.
    Write(content / "scenes/Panel.xml", R"(<Templates>
  <Style name="Small"><Label fontSize="20"/></Style>
  <Template name="Caption">
    <Object name="Caption">
      <Label fontSize="40" overflow="Shrink"/>
      <Object name="Fixed"><Label overflow="Shrink" minFontSize="24"/></Object>
    </Object>
  </Template>
  <Template name="Panel">
    <Object name="Panel">
      <Object name="Title"><Label fontSize="56" bold="true"/></Object>
      <Object name="Note"><Label style="Small"/></Object>
      <Include template="Caption" name="Raised">
        <Override path="."><Label minFontSize="28"/></Override>
        <Override path="Fixed"><Label fontSize="30" minFontSize="16"/></Override>
      </Include>
    </Object>
  </Template>
</Templates>
)");
    std::vector<Diagnostic> errors;
    CheckTextGlyphs(content, "content", *fonts, {"art"}, errors);
    CheckLabelSizes(content, "content", {"art"}, errors);
    // The list is compared as a whole and in order: first the characters, with tables before text,
    // then the label sizes by line. Swapping the two checks above would change it.
    const std::vector<std::string> expected = {
        "content/tables/Ship.csv:3: no font draws \"𓀀\" (U+13000)",
        "content/text/Texts.xml:4: no font draws \"𓀀\" (U+13000)",
        "content/text/Texts.xml:5: no font draws \"𓀀\" (U+13000)",
        "content/scenes/Panel.xml:2: the label's font size 20 is under 24",
        "content/scenes/Panel.xml:5: the label shrinks to half its size, 20, under 24: give it a minFontSize",
        "content/scenes/Panel.xml:12: the label's font size 20 (set at content/scenes/Panel.xml:2) is under 24",
        "content/scenes/Panel.xml:15: the label shrinks to 16, under 24",
    };
    // The errors are turned into text first, so that a mismatch prints both lists in readable
    // form.
    std::vector<std::string> found;
    for (const Diagnostic& diagnostic : errors) {
        found.push_back(diagnostic.Text());
    }
    EXPECT_EQ(found, expected);
}

} // namespace
} // namespace zorvan::content
