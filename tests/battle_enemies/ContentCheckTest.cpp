#include "ContentTypes.h"
#include "SkillChecks.h"
#include "core/AtomicFile.h"
#include "core/TempFolder.h"
#include "engine/scene/Reflection.h"

#include <gtest/gtest.h>

namespace zorvan::content {
namespace {

namespace fs = std::filesystem;

TEST(EnemySkillChecks, SkillsThatCouldNeverBeCastAreReported) {
    RegisterContentTypes(TypeRegistry::Instance());
    testing::TempFolder folder;
    fs::path battle = folder / "battle";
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
    EXPECT_NE(text.find("Enemy/5.xml"), std::string::npos) << text;
}

} // namespace
} // namespace zorvan::content
