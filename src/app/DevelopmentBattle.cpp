/*
 * Prepares a battle from sample files and puts it into the setup that the next battle scene takes.
 * The stage and fleet texts are read first, so a missing one stops the work before the setup is
 * touched. The setup then receives callbacks for reading texts and opening view packages, the
 * sample master rows, the figures and the parsed game. Its leave callback parses the fleet again
 * and loads the battle scene once more, which makes the stage repeat.
 */
#include "app/DevelopmentBattle.h"

#include "battle/flow/scene/BattleSetup.h"
#include "battle/sample/ContentFolder.h"
#include "battle/sample/SampleMaster.h"
#include "battle/units/BattleTypeRegistry.h"
#include "core/Log.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/ParcelManifest.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/World.h"
#include "platform/Package.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace zorvan {

namespace {

std::string Lower(std::string text) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char above 127 can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// The packages of the built content by their names, through its manifest.
class BundleFolder {
public:
    explicit BundleFolder(std::filesystem::path folder) : folder(std::move(folder)) {
        std::string error;
        // `this->` is needed: the parameter of the same name has already been moved from. Any
        // failure in here is logged and leaves the manifest null, which makes each later `Open`
        // return null.
        auto package = Package::Open(this->folder / "Parcels", error);
        if (!package) {
            Log::Error("[DevelopmentBattle] {}", error);
            return;
        }
        auto assets = AssetPackage::FromPackage("Parcels", std::move(*package));
        auto text = assets->Read(std::string(ParcelManifest::EntryName), error);
        std::vector<Diagnostic> diagnostics;
        manifest = text ? ParcelManifest::Read(*text, "Parcels", diagnostics) : nullptr;
        if (!manifest) {
            Log::Error("[DevelopmentBattle] the content's package list cannot be read");
        }
    }

    std::shared_ptr<AssetPackage> Open(const std::string& name) const {
        if (!manifest) {
            return nullptr;
        }
        std::string prefix = Lower(name) + "_";
        for (const ParcelManifest::Parcel& parcel : manifest->Parcels()) {
            // A package matches as its lower-cased name, an underscore and exactly 32 more
            // characters. For "Ships" the prefix "ships_" has 6, so the full name must have 38;
            // "ships_big_" with 32 more has 42 and is passed over.
            if (parcel.name.rfind(prefix, 0) == 0 && parcel.name.size() == prefix.size() + 32) {
                std::string error;
                auto package = Package::Open(folder / parcel.name, error);
                if (!package) {
                    Log::Error("[DevelopmentBattle] {}", error);
                    return nullptr;
                }
                return AssetPackage::FromPackage(name, std::move(*package));
            }
        }
        return nullptr;
    }

private:
    std::filesystem::path folder;
    std::shared_ptr<ParcelManifest> manifest;
};

} // namespace

bool DevelopmentBattle::Prepare(const std::string& stage, const std::filesystem::path& content, std::string& error) {
    RegisterBattleTypes();
    // Static, because the source callback below reads from it without capturing it, long after
    // this function has returned.
    static ContentFolder sample(ZORVAN_BATTLE_CONTENT);
    std::optional<std::string> stageText = sample.Read("Battle/Config/" + stage);
    if (!stageText) {
        error = fmt::format("there is no sample stage {} (see content/battle/Battle/Config)", stage);
        return false;
    }
    std::optional<std::string> fleet = sample.Read("Battle/Dummy/Default");
    if (!fleet) {
        error = "the sample fleet Battle/Dummy/Default is missing";
        return false;
    }
    auto bundles = std::make_shared<BundleFolder>(content / "Bundle");
    BattleSetup& setup = BattleSetup::Next();
    setup.source = [](const std::string& path) { return sample.Read(path); };
    // The shared pointer in the capture keeps the manifest alive for as long as the callback
    // exists.
    setup.packages = [bundles](const std::string& name) { return bundles->Open(name); };
    setup.master = &SampleMaster::Rows();
    // The sample ships wear the figures of ships of their class.
    setup.bodies = {{SampleMaster::Destroyer, 1}, {SampleMaster::Destroyer2, 2},    {SampleMaster::Battleship, 96},
                    {SampleMaster::Carrier, 203}, {SampleMaster::LightCruiser, 31}, {SampleMaster::HeavyCruiser, 165}};
    std::string fleetText = *fleet;
    // The stage and fleet text are captured by value, as they are needed after the battle. Parsing
    // the text again gives an unused game object, so nothing changed during the last battle
    // carries over.
    setup.onLeave = [stage, fleetText](GameResult, bool) {
        std::vector<Diagnostic> diagnostics;
        auto game = ReadDataAssetAs<GameData>(fleetText, "Battle/Dummy/Default", diagnostics);
        if (game) {
            game->ConfigName = stage;
            game->IsDummy = true;
            BattleSetup::Next().game = game;
        }
        if (World* world = World::Current()) {
            world->LoadScene("_battle");
        }
    };
    std::vector<Diagnostic> diagnostics;
    auto game = ReadDataAssetAs<GameData>(*fleet, "Battle/Dummy/Default", diagnostics);
    // Diagnostics are added even when a game was read, so the return value, not an empty `error`,
    // tells success.
    for (const Diagnostic& diagnostic : diagnostics) {
        error += diagnostic.Text() + "\n";
    }
    if (!game) {
        return false;
    }
    game->ConfigName = stage;
    game->IsDummy = true;
    setup.game = game;
    return true;
}

} // namespace zorvan
