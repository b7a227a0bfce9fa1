#include "game/ships/SkillLogicAssets.h"

#include "battle/units/BattleTypeRegistry.h"
#include "battle/units/SkillLogic.h"
#include "core/ExceptionMessage.h"
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/ParcelManifest.h"
#include "engine/scene/DataAsset.h"
#include "framework/loader/AssetLoader.h"
#include "platform/Package.h"

#include <fmt/format.h>

namespace zorvan::SkillLogicAssets {

namespace {

constexpr const char* SkillPackage = "Battle/Data/Skill/Player";

/// The manifest's name of the skill package, which ends in its hash.
std::string SkillParcel() {
    auto manifest = J::AssetLoader::Manifest();
    if (!manifest) {
        return {};
    }
    const std::string prefix = Package::NormalizeName(SkillPackage);
    for (const ParcelManifest::Parcel& parcel : manifest->Parcels()) {
        if (ParcelManifest::BaseName(parcel.name, parcel.hash) == prefix) {
            return parcel.name;
        }
    }
    return {};
}

std::map<int32_t, std::shared_ptr<SkillLogic>> Read(AssetPackage& package, const std::vector<int32_t>& skillIds) {
    // The definitions' classes are known once the battle's data types are.
    RegisterBattleTypes();
    std::map<int32_t, std::shared_ptr<SkillLogic>> found;
    for (int32_t skillId : skillIds) {
        if (skillId == 0) {
            continue;
        }
        auto row = MasterDataManager::instance().masterShipSkillData.Get(skillId);
        if (!row) {
            Log::Warning("ShipSkill[{}] not found.", skillId);
            continue;
        }
        std::string error;
        std::optional<std::string> text =
            package.Read(Package::NormalizeName(fmt::format("{}.xml", row->BattleSkillId)), error);
        if (!text) {
            Log::Warning("[SkillLogicAssets] Skill {} has no definition {}: {}", skillId, row->BattleSkillId, error);
            continue;
        }
        std::vector<Diagnostic> diagnostics;
        auto logic =
            ReadDataAssetAs<SkillLogic>(*text, fmt::format("Battle/Skill/Player/{}", row->BattleSkillId), diagnostics);
        for (const Diagnostic& diagnostic : diagnostics) {
            Log::Warning("{}", diagnostic.Text());
        }
        if (logic) {
            found[skillId] = logic;
        }
    }
    return found;
}

} // namespace

Observable<std::map<int32_t, std::shared_ptr<SkillLogic>>> Load(std::vector<int32_t> skillIds) {
    using Result = std::map<int32_t, std::shared_ptr<SkillLogic>>;
    std::string parcel = SkillParcel();
    if (parcel.empty()) {
        Log::Warning("[SkillLogicAssets] The content has no package of the skills");
        return Rx::Return(Result{});
    }
    return J::AssetLoader::GetParcel(parcel)
        .First()
        .Select([skillIds](const J::AssetLoader::Reference& reference) {
            return reference && reference->Bundle ? Read(*reference->Bundle, skillIds) : Result{};
        })
        .Catch([](std::exception_ptr error) {
            Log::Warning("[SkillLogicAssets] The skills could not be read: {}", ExceptionMessage(error));
            return Rx::Return(Result{});
        });
}

} // namespace zorvan::SkillLogicAssets
