/*
 * Checks the authored skills in three ways: each definition must load and pass the rules of its
 * kind, each skill id in the master tables must have a definition file, and each bullet visual in
 * the scenes must listen to a trigger it can use. The first two run together over the battle
 * folder, the third separately over the scene files. Both entry points sort their files before
 * reading them, so the errors come in a steady order, and append to the caller's list without
 * stopping at the first fault.
 */
#include "SkillChecks.h"

#include "battle/enemies/skills/EnemyAreaSkills.h"
#include "battle/enemies/skills/EnemyProjectiles.h"
#include "battle/passive/GeneralPassive.h"
#include "battle/passive/PassiveTypes.h"
#include "battle/skills/ComboActiveSkill.h"
#include "battle/view/SkillVisuals.h"
#include "core/AtomicFile.h"
#include "core/EnumNames.h"
#include "engine/scene/DataAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace zorvan::content {
namespace {

namespace fs = std::filesystem;

void CheckSkill(SkillLogic& skill, const std::string& file, std::vector<Diagnostic>& errors) {
    // Comes before the preview error is read, so that the state tested is the one this call
    // leaves.
    skill.OnBeforeSerialize();
    if (skill.HasPreviewError()) {
        errors.push_back({file, 1, fmt::format("the description does not format: {}", skill.PreviewErrorDetail)});
    }
    if (auto* passive = dynamic_cast<GeneralPassive*>(&skill)) {
        if (auto error = passive->CheckError()) {
            errors.push_back({file, 1, *error});
        }
    }
    if (auto* combo = dynamic_cast<ComboActiveSkill*>(&skill)) {
        // Items are numbered from 0 in the message: the third one is "item 2".
        for (size_t i = 0; i < combo->Items.size(); ++i) {
            if (!combo->Items[i].Skill) {
                errors.push_back({file, 1, fmt::format("item {} has no skill", i)});
            }
        }
    }
    // A new enemy torpedo allows no column and a summon lists nobody: as authored they could never be cast.
    if (auto* torpedo = dynamic_cast<EnemyTorpedo*>(&skill);
        torpedo && torpedo->PositionFilter == PositionFilter::None) {
        errors.push_back({file, 1, "the torpedo skill names no column to cast from (PositionFilter)"});
    }
    if (auto* summon = dynamic_cast<SummonEnemy*>(&skill); summon && summon->infoList.empty()) {
        errors.push_back({file, 1, "the summon names no enemy (infoList)"});
    }
}

} // namespace

// `tables` may be null; the definitions are then still checked, but no ids from the master tables.
void CheckSkillAssets(const fs::path& battleFolder, const std::string& shownFolder, const MasterTables* tables,
                      std::vector<Diagnostic>& errors) {
    RegisterPassiveTypes();
    fs::path root = battleFolder / "Battle" / "Skill";
    std::error_code code;
    // Without a skill folder the function ends here, so the ids in the tables are not looked up
    // either.
    if (!fs::is_directory(root, code)) {
        return;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root, code)) {
        if (entry.is_regular_file() && entry.path().extension() == ".xml") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        // The path is taken relative to the battle folder and written with forward slashes on
        // every platform, as in "Battle/Skill/Player/12.xml" after the shown folder.
        std::string shown = shownFolder + "/" + fs::relative(path, battleFolder, code).generic_string();
        std::ifstream stream(path, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        std::vector<Diagnostic> found;
        auto skill = ReadDataAssetAs<SkillLogic>(text.str(), shown, found);
        errors.insert(errors.end(), found.begin(), found.end());
        if (skill) {
            CheckSkill(*skill, shown, errors);
        }
    }
    // Ship skills name their definition by `BattleSkillId`; a piece of equipment names the one its detail
    // describes by `WeaponSkill`.
    for (auto [tableName, column] : {std::pair{"ShipSkill", "BattleSkillId"}, std::pair{"Equipment", "WeaponSkill"}}) {
        // With no tables, or without this one, the pair is skipped and the other is still tried.
        const MasterTables::Table* table = tables ? tables->Find(tableName) : nullptr;
        if (!table) {
            continue;
        }
        for (const auto& row : table->rows) {
            int64_t id = table->Int(row, column);
            // An id of 0, which an empty cell also reads as, means no skill and passes. An id of
            // 1203 needs Player/1203.xml to exist; whether that file loads was settled in the loop
            // above.
            if (id != 0 && !fs::is_regular_file(root / "Player" / fmt::format("{}.xml", id), code)) {
                errors.push_back(
                    {table->file, row.line, fmt::format("the battle skill Battle/Skill/Player/{} is missing", id)});
            }
        }
    }
}

// Looks at the scene files as XML and builds only the visual's trigger, not the whole template. A
// missing folder leaves the list empty and yields no errors.
void CheckSkillVisuals(const fs::path& scenesFolder, const std::string& shownFolder, std::vector<Diagnostic>& errors) {
    std::vector<fs::path> files;
    std::error_code code;
    if (fs::is_directory(scenesFolder, code)) {
        for (const auto& entry : fs::directory_iterator(scenesFolder, code)) {
            if (entry.is_regular_file() && entry.path().extension() == ".xml") {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::string shown = shownFolder + "/" + file.filename().string();
        std::optional<std::string> text = ReadFile(file, code);
        // A file that cannot be read is skipped without a diagnostic; for one that does not parse,
        // the parser is handed the caller's list.
        std::unique_ptr<XmlText> xml = text ? XmlText::Parse(*text, shown, errors) : nullptr;
        if (!xml) {
            continue;
        }
        // The query matches the element at any depth, so nested visuals are checked too.
        for (const pugi::xpath_node& found : xml->Root().select_nodes("//SpawnBulletVisual")) {
            pugi::xml_node node = found.node();
            // Built anew for every element, so that a trigger left out falls back to the default
            // and not to the previous element's value.
            SpawnBulletVisual view;
            // A trigger left out keeps the class's own, as the template loader builds it.
            if (pugi::xml_attribute type = node.child("Trigger").attribute("Type")) {
                std::optional<SkillEventTriggerType> read = EnumFromName<SkillEventTriggerType>(type.value());
                if (!read) {
                    // A number, or a name the template build itself refuses.
                    read = static_cast<SkillEventTriggerType>(type.as_int());
                }
                view.Trigger.Type = *read;
            }
            if (!view.ValidateTrigger()) {
                // Placed at the element's own line, since one scene file can hold many such
                // visuals.
                errors.push_back({shown, xml->LineOf(node),
                                  fmt::format("a SpawnBulletVisual restyles shots, so it listens to BulletInfo or "
                                              "AttackInfo, not {}",
                                              EnumToString(view.Trigger.Type))});
            }
        }
    }
}

} // namespace zorvan::content
