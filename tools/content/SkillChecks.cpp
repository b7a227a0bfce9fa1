#include "SkillChecks.h"

#include "battle/passive/GeneralPassive.h"
#include "battle/passive/PassiveTypes.h"
#include "battle/skills/ComboActiveSkill.h"
#include "engine/scene/DataAsset.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zorvan::content {
namespace {

namespace fs = std::filesystem;

void CheckSkill(SkillLogic& skill, const std::string& file, std::vector<Diagnostic>& errors) {
    for (int level : {0, 10}) {
        try {
            skill.GetDescription(level);
        } catch (const std::exception& error) {
            errors.push_back(
                {file, 1, fmt::format("the description does not format at level {}: {}", level, error.what())});
            break;
        }
    }
    if (auto* passive = dynamic_cast<GeneralPassive*>(&skill)) {
        passive->OnBeforeSerialize();
        if (auto error = passive->CheckError()) {
            errors.push_back({file, 1, *error});
        }
    }
    if (auto* combo = dynamic_cast<ComboActiveSkill*>(&skill)) {
        for (size_t i = 0; i < combo->Items.size(); ++i) {
            if (!combo->Items[i].Skill) {
                errors.push_back({file, 1, fmt::format("item {} has no skill", i)});
            }
        }
    }
}

} // namespace

void CheckSkillAssets(const fs::path& battleFolder, const std::string& shownFolder, const MasterTables* tables,
                      std::vector<Diagnostic>& errors) {
    RegisterPassiveTypes();
    fs::path root = battleFolder / "Battle" / "Skill";
    std::error_code code;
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
    const MasterTables::Table* skills = tables ? tables->Find("ShipSkill") : nullptr;
    if (!skills) {
        return;
    }
    for (const auto& row : skills->rows) {
        int64_t id = skills->Int(row, "BattleSkillId");
        if (id != 0 && !fs::is_regular_file(root / "Player" / fmt::format("{}.xml", id), code)) {
            errors.push_back(
                {skills->file, row.line, fmt::format("the battle skill Battle/Skill/Player/{} is missing", id)});
        }
    }
}

} // namespace zorvan::content
