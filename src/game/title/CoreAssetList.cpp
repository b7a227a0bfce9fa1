/*
 * Builds lists of package names in two ways: by filtering the manifest's names by folder prefix,
 * and by formatting names from ship ids. ResourceBundles and PlayerShipBundles both go through
 * ShipBundles for the packages of a ship. Nothing is cached, so a list reflects the manifest,
 * master data and player data at the moment of the call; a missing manifest or missing ship data
 * shortens the list and raises no error.
 */
#include "game/title/CoreAssetList.h"

#include "battle/units/Define.h"
#include "data/master/MasterDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/story/TutorialPersistentData.h"
#include "framework/loader/AssetLoader.h"

#include <fmt/format.h>

#include <cctype>

namespace zorvan {

namespace {

std::vector<std::string> ManifestNames() {
    std::shared_ptr<const ParcelManifest> manifest = J::AssetLoader::Manifest();
    return manifest ? manifest->Names() : std::vector<std::string>();
}

void Append(std::vector<std::string>& list, const std::vector<std::string>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace

// Because case counts, "ship/7/a" is refused while "Ship/7/a" is accepted; an empty name is
// accepted too.
bool CoreAssetList::IsResourceName(std::string_view name) {
    for (std::string_view folder : {"videos/", "ship/", "shared/"}) {
        if (name.starts_with(folder)) {
            return false;
        }
    }
    return true;
}

bool CoreAssetList::IsVideoName(std::string_view name) {
    constexpr std::string_view prefix = "videos/";
    if (name.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        // The cast keeps std::tolower defined for bytes above 127, and the size check before the
        // loop keeps the index inside the name.
        if (std::tolower(static_cast<unsigned char>(name[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> CoreAssetList::ResourceBundles() {
    std::vector<std::string> list;
    for (const std::string& name : ManifestNames()) {
        if (IsResourceName(name)) {
            list.push_back(name);
        }
    }
    // Enemies that share a ship add the same two names again; the list is not made unique here.
    for (const auto& enemy : MasterDataManager::instance().masterEnemyData.GetAll()) {
        list.push_back(Define::SkeletonPath(enemy->ShipId));
        list.push_back(Define::CutInPath(enemy->ShipId));
    }
    for (int32_t id : TutorialPersistentData::FirstBattleShips) {
        Append(list, ShipBundles(id));
    }
    return list;
}

std::vector<std::string> CoreAssetList::VideoBundles() {
    std::vector<std::string> list;
    for (const std::string& name : ManifestNames()) {
        if (IsVideoName(name)) {
            list.push_back(name);
        }
    }
    return list;
}

std::vector<std::string> CoreAssetList::PlayerShipBundles() {
    std::vector<std::string> list;
    if (WorkDataManager* work = WorkDataManager::instance(); work && work->shipWorkData) {
        for (const auto& [id, ship] : work->shipWorkData->shipDic) {
            Append(list, ShipBundles(id));
        }
    }
    return list;
}

std::vector<std::string> CoreAssetList::ShipBundles(int32_t id) {
    std::vector<std::string> list{
        fmt::format("Ship/{0}/Icon_L", id),     fmt::format("Ship/{0}/Chara00", id),
        fmt::format("Ship/{0}/Chara01", id),    Define::SkeletonPath(id),
        fmt::format("Ship/{0}/OssaUI_{0}", id), fmt::format("Ship/{0}/ZazudavSerif_{0}", id),
    };
    // The model is named only when the ship has an extra row and that row sets the flag: id 12
    // then adds "Ship/12/Mdl_12".
    if (auto extra = MasterDataManager::instance().masterShipExtraData.Get(id); extra && extra->HasLayeredModel) {
        list.push_back(fmt::format("Ship/{0}/Mdl_{0}", id));
    }
    return list;
}

} // namespace zorvan
