/*
 * Finds the three battle packages through the manifest, keeps them in a `BattleData`, and parses
 * single XML assets out of them on each query. `Open` maps package names to files once, so a newer
 * manifest takes effect only with a new `Open`. `Scenario` and `Arrivals` both read through
 * `Asset`, which turns whatever is missing or malformed into an empty document; pugixml's null
 * nodes then carry the defaults through the rest without further checks.
 */
#include "server/content/BattleData.h"

#include "core/Log.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <system_error>

namespace zorvan {

namespace {

constexpr const char* ManifestFile = "Bundle/Parcels";
constexpr const char* ConfigPackage = "battle/data/config";
constexpr const char* SkillPackage = "battle/data/skill/enemy";
constexpr const char* AddonPackage = "battle/data/addon";

bool IsFile(const std::filesystem::path& path) {
    // The `error_code` overload makes a missing or unreachable path count as no file instead of
    // throwing.
    std::error_code missing;
    return std::filesystem::is_regular_file(path, missing);
}

/// The files of the packages called `wanted`, by name, as the manifest names them ("battle/data/config_<hash>").
std::map<std::string, std::filesystem::path> PackageFiles(const std::filesystem::path& content,
                                                          const std::filesystem::path& overlay,
                                                          const std::vector<std::string>& wanted) {
    std::map<std::string, std::filesystem::path> files;
    // One manifest is used whole: an overlay manifest replaces the content folder's and is not
    // merged with it, so it has to name the unchanged packages too.
    std::filesystem::path source = IsFile(overlay / ManifestFile) ? overlay / ManifestFile : content / ManifestFile;
    std::string error;
    std::optional<Package> manifest = Package::Open(source, error);
    if (!manifest) {
        return files;
    }
    for (const std::string& entry : manifest->Names()) {
        if (!entry.ends_with(".manifest")) {
            continue;
        }
        std::optional<std::string> text = manifest->Read(entry, error);
        pugi::xml_document document;
        if (!text || !document.load_string(text->c_str())) {
            Log::Warning("[Server] The package list {} cannot be read: {}", source.string(), error);
            return files;
        }
        for (pugi::xml_node parcel : document.document_element().children("Parcel")) {
            std::string actual = Package::NormalizeName(parcel.attribute("name").value());
            std::string hash = Package::NormalizeName(parcel.attribute("hash").value());
            // For the name "battle/data/config_ab12" and the hash "ab12" this cuts five
            // characters, the underscore included, and leaves "battle/data/config". A name without
            // that ending is compared as it stands.
            std::string name =
                actual.ends_with("_" + hash) ? actual.substr(0, actual.size() - hash.size() - 1) : actual;
            if (std::find(wanted.begin(), wanted.end(), name) != wanted.end()) {
                // The overlay is checked again for each package, since its manifest may still name
                // packages that only the content folder has. A name listed twice keeps its last
                // file.
                files[name] =
                    IsFile(overlay / "Bundle" / actual) ? overlay / "Bundle" / actual : content / "Bundle" / actual;
            }
        }
    }
    return files;
}

std::optional<Package> OpenPackage(const std::map<std::string, std::filesystem::path>& files, const char* name) {
    auto found = files.find(name);
    // A package that the manifest does not name is simply absent; only one that is named and fails
    // to open is logged.
    if (found == files.end()) {
        return std::nullopt;
    }
    std::string error;
    std::optional<Package> package = Package::Open(found->second, error);
    if (!package) {
        Log::Warning("[Server] {}", error);
    }
    return package;
}

/// The asset `name` of a package as an XML document; an empty document when it is missing or no XML.
pugi::xml_document Asset(const std::optional<Package>& package, const std::string& name) {
    pugi::xml_document document;
    std::string error;
    std::optional<std::string> text = package ? package->Read(name + ".xml", error) : std::nullopt;
    if (text && !document.load_string(text->c_str())) {
        Log::Warning("[Server] The battle asset {} of {} is no XML", name, package->Label());
        // pugixml keeps the part it parsed before an error; the reset stops callers from reading
        // half an asset as a whole one.
        document.reset();
    }
    return document;
}

} // namespace

BattleData BattleData::Open(const std::filesystem::path& content, const std::filesystem::path& overlay) {
    std::map<std::string, std::filesystem::path> files =
        PackageFiles(content, overlay, {ConfigPackage, SkillPackage, AddonPackage});
    BattleData data;
    data.configs = OpenPackage(files, ConfigPackage);
    data.skills = OpenPackage(files, SkillPackage);
    data.addons = OpenPackage(files, AddonPackage);
    return data;
}

std::optional<StageScenario> BattleData::Scenario(int32_t stage) const {
    pugi::xml_document document = Asset(configs, std::to_string(stage));
    pugi::xml_node root = document.child("BattleConfig");
    if (!root) {
        return std::nullopt;
    }
    StageScenario scenario;
    scenario.bossId = root.attribute("bossId").as_int(0);
    scenario.countDownTime = root.attribute("countDownTime").as_int(0);
    scenario.isWinAfterCountDown = root.attribute("isWinAfterCountDown").as_bool(false);
    scenario.maxEnemyNum = root.attribute("maxEnemyNum").as_int(5);
    for (pugi::xml_node command : root.child("scenario").children("Command")) {
        // The values fill `Command` by position, so their order must match the order of its
        // fields.
        scenario.commands.push_back({command.attribute("id").as_int(0), command.attribute("enemyId").as_int(0),
                                     command.attribute("startTime").as_int(0), command.attribute("HPRatio").as_int(0)});
    }
    return scenario;
}

std::vector<EnemyArrival> BattleData::Arrivals(const MasterSnapshot::Enemy& enemy) const {
    std::vector<EnemyArrival> arrivals;
    // The two kinds of skill that summon: one up to a total, one for as long as the field has room.
    for (int32_t skill : enemy.skills) {
        pugi::xml_document document = Asset(skills, std::to_string(skill));
        pugi::xml_node root = document.document_element();
        if (std::string_view(root.name()) == "SummonEnemy") {
            // The limit stands once per skill but goes to each entry: with a limit of 6 and two
            // entries, each arrival gets `most` 6. A negative limit becomes 0, which means
            // unlimited.
            int32_t total = std::max(root.child("option").attribute("LimitSummonTotal").as_int(0), 0);
            for (pugi::xml_node entry : root.child("infoList").children("Entry")) {
                arrivals.push_back(
                    {entry.attribute("DataId").as_int(0), total, entry.attribute("HpFactor").as_double(1)});
            }
        } else if (std::string_view(root.name()) == "Boss1891Summon") {
            // Element names are case-sensitive in pugixml, so "InfoList" here and "infoList" above
            // are different elements. No total is read for this kind, hence the 0.
            for (pugi::xml_node entry : root.child("InfoList").children("SummonInfo")) {
                arrivals.push_back({entry.attribute("DataId").as_int(0), 0, entry.attribute("HpFactor").as_double(1)});
            }
        }
    }
    if (!enemy.addon.empty()) {
        // A boss add-on may change the boss into another body, once, and a boss of parts makes each part once.
        pugi::xml_document document = Asset(addons, enemy.addon);
        pugi::xml_node root = document.document_element();
        // The lambda takes itself as a parameter to recurse, and so finds `BodyChange` at any
        // depth below the root, including inside another one.
        auto changes = [&](auto& self, pugi::xml_node node) -> void {
            for (pugi::xml_node child : node.children()) {
                if (std::string_view(child.name()) == "BodyChange") {
                    arrivals.push_back({child.attribute("EnemyId").as_int(0), 1, 1, true});
                }
                self(self, child);
            }
        };
        changes(changes, root);
        if (std::string_view(root.name()) == "BossMultiPart") {
            for (const char* part : {"TopHandId", "BottomHandId", "SleepGuardId"}) {
                arrivals.push_back({root.attribute(part).as_int(0), 1, 1});
            }
        }
    }
    // Missing attributes read as 0, so absent parts and entries without an enemy are dropped here
    // in one place. Repeated enemies stay as separate arrivals.
    std::erase_if(arrivals, [](const EnemyArrival& arrival) { return arrival.enemyId < 1; });
    return arrivals;
}

} // namespace zorvan
