/*
 * Walks the aircraft skin rows and looks up each row's skin and flight motion in the skeleton it
 * names, reading a skeleton file once however many rows share it. Without the table there is
 * nothing to check.
 */
#include "AircraftChecks.h"

#include "engine/animation/skeleton/SkeletonData.h"

#include <fmt/format.h>

#include <map>
#include <memory>

namespace zorvan::content {

namespace fs = std::filesystem;

void CheckAircraftSkins(const MasterTables& tables, const fs::path& artFolder, std::vector<Diagnostic>& errors) {
    const MasterTables::Table* table = tables.Find("AircraftSkin");
    if (!table) {
        return;
    }
    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons;
    for (const MasterTables::Row& row : table->rows) {
        std::string name = table->Text(row, "Skeleton");
        std::string skin = table->Text(row, "Skin");
        // A null entry goes in before the file is tried, so a missing or unreadable rig is
        // remembered too and its read errors appear once. The name "Falcon" leads to
        // Battle/Aircraft/Falcon/Falcon.rig under the art folder.
        auto [found, fresh] = skeletons.emplace(name, nullptr);
        if (fresh) {
            fs::path rig = artFolder / "Battle" / "Aircraft" / name / (name + ".rig");
            std::error_code code;
            if (!name.empty() && fs::is_regular_file(rig, code)) {
                found->second = SkeletonData::ReadFile(rig.string(), errors);
            }
        }
        const SkeletonData* skeleton = found->second.get();
        if (!skeleton) {
            continue;
        }
        if (!skeleton->FindSkin(skin)) {
            errors.push_back(
                {table->file, row.line, fmt::format("the aircraft skeleton {} has no skin {}", name, skin)});
        }
        if (!skeleton->FindAnimation("normal")) {
            errors.push_back(
                {table->file, row.line, fmt::format("the aircraft skeleton {} has no motion normal", name)});
        }
    }
}

} // namespace zorvan::content
