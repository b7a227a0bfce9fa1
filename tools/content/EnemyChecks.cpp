/*
 * Reads the enemies' AI, add-on and skill assets and reports values that parse but make no sense
 * in battle. CheckEnemyAssets walks the three folders, reads each file as its base type and hands
 * add-ons and skills to CheckAddon and CheckSkill, which find the concrete class by dynamic_cast.
 * Classes they do not know pass without a check. Every finding goes to the caller's `errors` under
 * the file's shown name.
 */
#include "EnemyChecks.h"

#include "battle/enemies/ai/EnemyAI.h"
#include "battle/enemies/bosses/Boss1891.h"
#include "battle/enemies/bosses/Boss1891Summon.h"
#include "battle/enemies/bosses/BossMultiPart.h"
#include "battle/enemies/bosses/BossMultiPartSkills.h"
#include "battle/enemies/bosses/BossTypes.h"
#include "battle/enemies/bosses/EnemyTimeline.h"
#include "battle/skills/PositionParam.h"
#include "engine/scene/DataAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zorvan::content {
namespace {

namespace fs = std::filesystem;

/// The XML files of a folder, sorted, with the names messages show.
std::vector<std::pair<fs::path, std::string>> Files(const fs::path& battleFolder, const std::string& shownFolder,
                                                    const fs::path& folder) {
    // Searches subfolders too. The shown name is relative to `battleFolder`, not to `folder`: with
    // "data" shown as "content", data/Battle/AI/a.xml appears as content/Battle/AI/a.xml. A
    // missing folder gives an empty list and no error.
    std::vector<std::pair<fs::path, std::string>> files;
    std::error_code code;
    if (!fs::is_directory(folder, code)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder, code)) {
        if (entry.is_regular_file() && entry.path().extension() == ".xml") {
            files.emplace_back(entry.path(),
                               shownFolder + "/" + fs::relative(entry.path(), battleFolder, code).generic_string());
        }
    }
    // The order in which a directory is walked is unspecified, so sorting by path keeps messages
    // in a stable order.
    std::sort(files.begin(), files.end());
    return files;
}

// Callers must test the result for null before using it. Reading messages reach `errors` whether
// or not an asset comes back.
template <typename T>
std::shared_ptr<T> Read(const fs::path& path, const std::string& shown, std::vector<Diagnostic>& errors) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    std::vector<Diagnostic> found;
    auto asset = ReadDataAssetAs<T>(text.str(), shown, found);
    errors.insert(errors.end(), found.begin(), found.end());
    return asset;
}

// `what` names the list in the message, which tells apart two timelines of one file; steps are
// counted from 0.
void CheckTimeline(const std::vector<AddonTimelineAction>& actions, const std::string& what, const std::string& file,
                   std::vector<Diagnostic>& errors) {
    for (size_t i = 0; i < actions.size(); ++i) {
        const AddonTimelineAction& action = actions[i];
        // Bounds are compared for move steps only, and one reversed axis is enough: BoundMin (2,
        // 0) with BoundMax (1, 5) fails on x. Equal bounds pass.
        if (action.IsMove() && (action.BoundMin.x > action.BoundMax.x || action.BoundMin.y > action.BoundMax.y)) {
            errors.push_back({file, 1, fmt::format("{} step {}: BoundMin lies beyond BoundMax", what, i)});
        }
    }
}

void CheckAddon(UnitAddon& addon, const std::string& file, std::vector<Diagnostic>& errors) {
    if (auto* timeline = dynamic_cast<EnemyTimeline*>(&addon)) {
        CheckTimeline(timeline->Actions, "Actions", file, errors);
    }
    if (auto* boss = dynamic_cast<Boss1891*>(&addon)) {
        CheckTimeline(boss->Actions, "Actions", file, errors);
    }
    if (auto* boss = dynamic_cast<BossMultiPart*>(&addon)) {
        // This class has two separate timelines, and each is checked under its own field name.
        CheckTimeline(boss->NormalActions, "NormalActions", file, errors);
        CheckTimeline(boss->SleepActions, "SleepActions", file, errors);
    }
}

void CheckSkill(SkillLogic& skill, const std::string& file, std::vector<Diagnostic>& errors) {
    if (auto* barrage = dynamic_cast<BossMultiPart02*>(&skill)) {
        // One matching column from 0 to 7, tested for the player's side, is enough; after the
        // first match Contains is not called again.
        bool any = false;
        for (int column = 0; column <= 7; ++column) {
            any = any || PositionParamClass::Contains(barrage->PosRange, FixedPoint(column), UnitSide::Player);
        }
        if (!any) {
            errors.push_back({file, 1, "PosRange selects no column"});
        }
    }
    if (auto* bombers = dynamic_cast<BossMultiPart04*>(&skill); bombers && bombers->Bombers.empty()) {
        errors.push_back({file, 1, "Bombers is empty: the skill would launch nothing"});
    }
    if (auto* summon = dynamic_cast<Boss1891Summon*>(&skill); summon && summon->InfoList.empty()) {
        errors.push_back({file, 1, "InfoList is empty: the skill could never be cast"});
    }
}

} // namespace

void CheckEnemyAssets(const fs::path& battleFolder, const std::string& shownFolder, std::vector<Diagnostic>& errors) {
    // Comes before any reading, because add-on and skill files are read through their base types
    // and the concrete classes they name have to be registered by then.
    RegisterBossTypes();
    fs::path root = battleFolder / "Battle";
    for (const auto& [path, shown] : Files(battleFolder, shownFolder, root / "AI")) {
        if (auto ai = Read<EnemyAI>(path, shown, errors)) {
            // The state machine carries its own list of findings once the asset is read; they are
            // only passed on here.
            errors.insert(errors.end(), ai->StateMachine.checks.begin(), ai->StateMachine.checks.end());
        }
    }
    for (const auto& [path, shown] : Files(battleFolder, shownFolder, root / "Addon")) {
        if (auto addon = Read<UnitAddon>(path, shown, errors)) {
            CheckAddon(*addon, shown, errors);
        }
    }
    for (const auto& [path, shown] : Files(battleFolder, shownFolder, root / "Skill" / "Enemy")) {
        // Collects messages that are then dropped; a skill that comes back null is skipped here.
        std::vector<Diagnostic> ignored;
        // Reading errors are the skill checks' to report.
        if (auto skill = Read<SkillLogic>(path, shown, ignored)) {
            CheckSkill(*skill, shown, errors);
        }
    }
}

} // namespace zorvan::content
