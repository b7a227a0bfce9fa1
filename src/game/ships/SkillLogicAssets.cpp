/*
 * Reads skill definitions out of the player skill package and delivers them as one map per
 * request. Load and LoadScripts both go through FromPackage and differ only in the function that
 * turns a requested id into a definition id. FromPackage finds the parcel in the manifest, waits
 * for it to load, and has ReadScript parse each definition. Failures are logged and shrink the map
 * instead of breaking the stream.
 */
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

#include <functional>
#include <optional>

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
        // The hash is cut off only for the comparison; the full name is returned, since that is
        // what GetParcel is given.
        if (ParcelManifest::BaseName(parcel.name, parcel.hash) == prefix) {
            return parcel.name;
        }
    }
    return {};
}

// Here scriptId picks the file, so 1203 reads "1203.xml", while shownId is only for the warning
// and is the id the caller asked for.
std::shared_ptr<SkillLogic> ReadScript(AssetPackage& package, int32_t scriptId, int32_t shownId) {
    std::string error;
    std::optional<std::string> text = package.Read(Package::NormalizeName(fmt::format("{}.xml", scriptId)), error);
    if (!text) {
        Log::Warning("[SkillLogicAssets] Skill {} has no definition {}: {}", shownId, scriptId, error);
        return nullptr;
    }
    std::vector<Diagnostic> diagnostics;
    auto logic = ReadDataAssetAs<SkillLogic>(*text, fmt::format("Battle/Skill/Player/{}", scriptId), diagnostics);
    // Diagnostics are logged whether or not a definition came out; the caller drops a null result.
    for (const Diagnostic& diagnostic : diagnostics) {
        Log::Warning("{}", diagnostic.Text());
    }
    return logic;
}

using Result = std::map<int32_t, std::shared_ptr<SkillLogic>>;

/// Reads every id of `ids` through `scriptOf`, which gives its definition's id or nothing.
Observable<Result> FromPackage(std::vector<int32_t> ids, std::function<std::optional<int32_t>(int32_t)> scriptOf) {
    // The manifest is searched when the function is called, not when the stream is subscribed to.
    std::string parcel = SkillParcel();
    if (parcel.empty()) {
        Log::Warning("[SkillLogicAssets] The content has no package of the skills");
        return Rx::Return(Result{});
    }
    return J::AssetLoader::GetParcel(parcel)
        .First()
        .Select([ids, scriptOf](const J::AssetLoader::Reference& reference) {
            Result found;
            if (!reference || !reference->Bundle) {
                return found;
            }
            // The definitions' classes are known once the battle's data types are.
            RegisterBattleTypes();
            for (int32_t id : ids) {
                // An id of 0 is passed over before scriptOf runs, so Load logs no missing row for
                // it.
                std::optional<int32_t> script = id != 0 ? scriptOf(id) : std::nullopt;
                if (!script) {
                    continue;
                }
                if (auto logic = ReadScript(*reference->Bundle, *script, id)) {
                    // Keyed by the requested id, not the definition's. Two skills sharing one
                    // definition get an entry each, and a repeated id is read again and ends as
                    // one entry.
                    found[id] = logic;
                }
            }
            return found;
        })
        .Catch([](std::exception_ptr error) {
            Log::Warning("[SkillLogicAssets] The skills could not be read: {}", ExceptionMessage(error));
            return Rx::Return(Result{});
        });
}

} // namespace

Observable<std::map<int32_t, std::shared_ptr<SkillLogic>>> Load(std::vector<int32_t> skillIds) {
    return FromPackage(std::move(skillIds), [](int32_t skillId) -> std::optional<int32_t> {
        auto row = MasterDataManager::instance().masterShipSkillData.Get(skillId);
        if (!row) {
            Log::Warning("ShipSkill[{}] not found.", skillId);
            return std::nullopt;
        }
        return row->BattleSkillId;
    });
}

Observable<std::map<int32_t, std::shared_ptr<SkillLogic>>> LoadScripts(std::vector<int32_t> scriptIds) {
    return FromPackage(std::move(scriptIds), [](int32_t scriptId) { return std::optional<int32_t>(scriptId); });
}

} // namespace zorvan::SkillLogicAssets
