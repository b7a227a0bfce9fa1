/*
 * Writes small content trees into temporary folders, runs a checker over each and searches the
 * joined diagnostics for the expected messages. Faulty and valid files lie side by side, and the
 * number of diagnostics is compared as well, so a false report on a valid file fails a test just
 * as a missing report does. Matching by substring leaves the order of the reports open.
 */
#include "ContentTypes.h"
#include "MotionChecks.h"
#include "SkillChecks.h"
#include "core/AtomicFile.h"
#include "core/TempFolder.h"
#include "engine/scene/Reflection.h"

#include <gtest/gtest.h>

namespace zorvan::content {
namespace {

namespace fs = std::filesystem;

TEST(EnemySkillChecks, SkillsThatCouldNeverBeCastAreReported) {
    // Comes before the check so that element names such as EnemyTorpedo can be resolved to types.
    RegisterContentTypes(TypeRegistry::Instance());
    testing::TempFolder folder;
    fs::path battle = folder / "battle";
    // Files 1, 3 and 5 are faulty: no column filter, no summon entry, and a duration that is not a
    // number. Files 2 and 4 are the valid counterparts of 1 and 3. Enemy 5001 is defined nowhere
    // in this test, yet file 4 must pass.
    const std::pair<const char*, const char*> files[] = {
        {"1", "<EnemyTorpedo/>"},
        {"2", R"(<EnemyTorpedo PositionFilter="SideOnly"/>)"},
        {"3", "<SummonEnemy/>"},
        {"4", R"(<SummonEnemy><infoList><Entry DataId="5001"/></infoList></SummonEnemy>)"},
        {"5", R"(<Firewall FireDuration="ten"/>)"},
    };
    for (const auto& [name, xml] : files) {
        fs::path path = battle / "Battle/Skill/Enemy" / (std::string(name) + ".xml");
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        ASSERT_TRUE(WriteFileAtomic(path, xml, error)) << path;
    }
    std::vector<Diagnostic> errors;
    CheckSkillAssets(battle, "battle", nullptr, errors);
    std::string text;
    for (const Diagnostic& d : errors) {
        text += d.Text() + "\n";
    }
    ASSERT_EQ(errors.size(), 3u) << text;
    EXPECT_NE(text.find("Enemy/1.xml:1: the torpedo skill names no column"), std::string::npos) << text;
    EXPECT_NE(text.find("Enemy/3.xml:1: the summon names no enemy"), std::string::npos) << text;
    // Only the file name is looked for, so the wording of the parse error may change freely.
    EXPECT_NE(text.find("Enemy/5.xml"), std::string::npos) << text;
}

TEST(MotionTimingChecks, TimingsThatDisagreeWithTheirFigureAreReported) {
    testing::TempFolder folder;
    // The figure both timing files are measured against: normal lasts 2 s without an event, attack
    // lasts 0.7 s and fires at 0.3 s.
    const std::string rig = R"(<Skeleton name="f"><Bone name="root"/>
  <Animation name="normal" duration="2"/>
  <Animation name="attack" duration="0.7"><Events><Key time="0.3" name="fire"/></Events></Animation>
</Skeleton>)";
    // Timing 7 repeats the figure exactly. Timing 8 departs from it three times: 2.5 s against 2
    // s, an event at 0.4 s against 0.3 s, and an animation the figure lacks.
    const std::pair<const char*, const char*> timings[] = {
        {"7", R"(<AnimTimings><animations><AnimationTiming name="normal" duration="2"/>
            <AnimationTiming name="attack" duration="0.7" hasEvent="true" eventTime="0.3"/></animations></AnimTimings>)"},
        {"8", R"(<AnimTimings><animations><AnimationTiming name="normal" duration="2.5"/>
            <AnimationTiming name="attack" duration="0.7" hasEvent="true" eventTime="0.4"/>
            <AnimationTiming name="throw" duration="1"/></animations></AnimTimings>)"},
        {"9", R"(<AnimTimings/>)"},
    };
    std::error_code error;
    // Timing 9 is left out here on purpose of its case, which is a timing file without a figure.
    for (const char* id : {"7", "8"}) {
        fs::path path =
            folder / "art/Ship" / id / (std::string("OssaUnits_") + id) / (std::string("OssaUnits_") + id + ".rig");
        fs::create_directories(path.parent_path(), error);
        ASSERT_TRUE(WriteFileAtomic(path, rig, error)) << path;
    }
    for (const auto& [id, xml] : timings) {
        fs::path path = folder / "battle/Battle/Motion" / (std::string(id) + ".xml");
        fs::create_directories(path.parent_path(), error);
        ASSERT_TRUE(WriteFileAtomic(path, xml, error)) << path;
    }
    std::vector<Diagnostic> errors;
    CheckMotionTimings(folder / "battle", "battle", folder / "art", errors);
    std::string text;
    for (const Diagnostic& d : errors) {
        text += d.Text() + "\n";
    }
    EXPECT_EQ(text.find("Motion/7.xml"), std::string::npos) << text;
    EXPECT_NE(text.find("Motion/8.xml:1: normal lasts 2 s in the figure"), std::string::npos) << text;
    EXPECT_NE(text.find("Motion/8.xml:1: the first event of attack in the figure is at 0.3 s"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Motion/8.xml:1: the figure has no animation throw"), std::string::npos) << text;
    EXPECT_NE(text.find("Motion/9.xml:1: no figure Ship/9/OssaUnits_9 was made for it"), std::string::npos) << text;
    // Three reports come from timing 8 and one from timing 9. The matching 0.7 s of attack must
    // not add a fifth.
    EXPECT_EQ(errors.size(), 4u) << text;
}

} // namespace
} // namespace zorvan::content
