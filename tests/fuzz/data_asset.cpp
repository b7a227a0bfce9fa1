// Downloaded packages carry data assets (battle settings, skills, enemies' rules), atlases, animation files and
// state machines besides templates and pictures. The first byte picks the kind of entry, the rest is the entry;
// it is read from a one-entry package through the asset catalog, as the loader reads it.

#include "battle/enemies/bosses/BossTypes.h"
#include "battle/units/BattleTypeRegistry.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Template.h"
#include "engine/text/TextTypes.h"
#include "platform/Package.h"

#include <array>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace {

zorvan::TypeRegistry& Types() {
    static zorvan::TypeRegistry& registry = []() -> zorvan::TypeRegistry& {
        zorvan::TypeRegistry& types = zorvan::TypeRegistry::Instance();
        zorvan::RegisterCanvasTypes(types);
        zorvan::RegisterTextTypes(types);
        zorvan::RegisterAnimationTypes(types);
        zorvan::RegisterBattleTypes();
        zorvan::RegisterBossTypes();
        return types;
    }();
    return registry;
}

constexpr std::array<const char*, 8> Kinds{".xml",      ".atlas", ".rig",     ".figure",
                                           ".animator", ".clip",  ".machine", ".png"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    std::string entry = std::string("asset") + Kinds[data[0] % Kinds.size()];
    zorvan::PackageWriter writer;
    writer.Add(entry, std::string(reinterpret_cast<const char*>(data) + 1, size - 1), false);
    std::string error;
    auto bytes = std::make_shared<const std::string>(writer.Finish());
    auto package = zorvan::Package::FromBytes(bytes, "fuzz.package", error);
    if (!package) {
        return 0;
    }
    zorvan::TemplateLibrary templates(Types());
    zorvan::AssetCatalog catalog({nullptr, &templates, &Types()});
    std::vector<zorvan::Diagnostic> diagnostics;
    catalog.SetDiagnosticsSink(&diagnostics);
    auto assets = zorvan::AssetPackage::FromPackage("fuzz", std::move(*package));
    catalog.LoadMulti(*assets, "asset", std::type_index(typeid(zorvan::AnyAsset)));
    return 0;
}
