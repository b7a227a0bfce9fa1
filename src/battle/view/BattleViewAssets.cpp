/*
 * Keeps the names of the templates that the battle's views may use and the pools their instances
 * come from. `LoadTemplates` enters the fixed lists, and skill views add their own needs later
 * through `AddSkillVisual`, which feeds `PreloadEffect`. The lookups answer with a template path,
 * or an empty string for a name that cannot be used. `PoolOf` then turns a path into the pool to
 * take from.
 */
#include "battle/view/BattleViewAssets.h"

#include "battle/units/AssetRequests.h"
#include "battle/view/SkillVisual.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace zorvan {

namespace {
BattleViewAssets* live = nullptr;
}

const std::vector<BattleViewAssets::PoolItem>& BattleViewAssets::CoreItems() {
    // A count of 0 makes no pool of its own, so `PoolOf` gives the default pool for that template.
    static const std::vector<PoolItem> items = {
        {"AircraftGroup", 3},  {"BrokenCutIn", 0},     {"CommonCutIn_BB", 0}, {"CommonCutIn_BC", 0},
        {"CommonCutIn_CA", 0}, {"CommonCutIn_CL", 0},  {"CommonCutIn_CV", 0}, {"CommonCutIn_DD", 0},
        {"DamageText", 7},     {"DamageStatsItem", 0}, {"GridAttack", 0},     {"GridMove", 0},
        {"HpBar", 7},          {"SelectMark", 0},      {"SkillRangeLine", 3}, {"SkillRangeLine_Enemy", 3},
        {"Unit", 0},           {"UnitDragLine", 0},    {"WarningCutIn", 0},
    };
    return items;
}

const std::vector<BattleViewAssets::PoolItem>& BattleViewAssets::EffectItems() {
    static const std::vector<PoolItem> items = [] {
        std::vector<PoolItem> list = {
            {"Aiming", 0},          {"AircraftBomb", 3},
            {"AircraftBombHit", 3}, {"AircraftBombMiss", 3},
            {"AircraftDestroy", 3}, {"AntiAircraftHit", 3},
            {"DeathBoom", 1},       {"DeathBoom_Short", 1},
            {"ElectricalShort", 0}, {"HpUp", 3},
            {"ShipTrail", 0},       {"SpawnShadow", 3},
            {"SpawnWater", 3},      {"Torpedo", 3},
            {"TorpedoExhaust", 3},  {"TorpedoHit", 3},
        };
        // `PoolItem` keeps only a `const char*`, so the built names need an owner that lives as
        // long as the list. This vector is static and never changes once built, which keeps the
        // pointers below valid.
        static const std::vector<std::string> names = [] {
            std::vector<std::string> out;
            const char* sizes[] = {"Small", "Medium", "Large", "ExLarge"};
            for (const char* size : sizes) {
                out.push_back(std::string("OpenFire_") + size);
            }
            // Each family takes every size in both kinds, such as "Hit_LargeAP" and "Hit_LargeHE":
            // 4 x 4 x 2 = 32 names. With 4 "OpenFire_" and 4 "Miss_" names that makes 40, each
            // with a pool of 3.
            for (const char* family : {"Projectile_", "Hit_", "Graze_", "MinusCrit_"}) {
                for (const char* size : sizes) {
                    out.push_back(std::string(family) + size + "AP");
                    out.push_back(std::string(family) + size + "HE");
                }
            }
            for (const char* size : sizes) {
                out.push_back(std::string("Miss_") + size);
            }
            return out;
        }();
        for (const std::string& name : names) {
            list.push_back({name.c_str(), 3});
        }
        return list;
    }();
    return items;
}

const std::vector<std::string>& BattleViewAssets::VideoItems() {
    static const std::vector<std::string> items = {"WinIn", "WinOut", "LoseIn", "LoseOut"};
    return items;
}

BattleViewAssets::BattleViewAssets(World& world, TemplateLibrary& templates)
    : world(world), templates(templates), pools(world, templates) {
    live = this;
}

BattleViewAssets::~BattleViewAssets() {
    // A newer table that has taken over stays live when an older one is destroyed.
    if (live == this) {
        live = nullptr;
    }
}

BattleViewAssets* BattleViewAssets::Instance() {
    return live;
}

std::vector<std::string> BattleViewAssets::LoadTemplates() {
    std::vector<std::string> missing;
    for (const PoolItem& item : CoreItems()) {
        std::string path = CorePath(item.name);
        if (!templates.Has(path)) {
            // Only core templates are reported as missing; the effects below are passed over
            // silently.
            missing.push_back(path);
            continue;
        }
        core.insert(item.name);
        if (item.poolCount > 0) {
            CreatePool(path, item.poolCount);
        }
    }
    for (const PoolItem& item : EffectItems()) {
        std::string path = EffectPath(item.name);
        // An effect that is already entered is skipped, so its pool is not filled a second time.
        if (!templates.Has(path) || effects.count(item.name)) {
            continue;
        }
        effects.insert(item.name);
        if (item.poolCount > 0) {
            CreatePool(path, item.poolCount);
        }
    }
    return missing;
}

void BattleViewAssets::CreatePool(const std::string& templateName, int count) {
    // A pool bears the name of its template. The entry here is what lets `PoolOf` tell a template
    // with its own pool from one that uses the default.
    poolOfTemplate[templateName] = templateName;
    pools.Get(templateName).Preload(templateName, count);
}

std::string BattleViewAssets::Core(const std::string& name) const {
    // Only entered names count, so every core name gives an empty path before `LoadTemplates`,
    // even if the library has the template.
    return core.count(name) ? CorePath(name) : std::string();
}

std::string BattleViewAssets::Effect(const std::string& name) const {
    if (effects.count(name)) {
        return EffectPath(name);
    }
    // An effect asked for by a skill after the fixed list was entered.
    std::string path = EffectPath(name);
    // The library is asked directly here. An empty name is refused, since its path would be the
    // bare "Battle/Effect/" prefix.
    return !name.empty() && templates.Has(path) ? path : std::string();
}

std::string BattleViewAssets::SkillVisual(const std::string& name) const {
    return skillVisuals.count(name) ? SkillVisualPath(name) : std::string();
}

namespace {

/// What a skill view's components ask for, as the view half of the loader answers it.
class SkillVisualRequests : public AssetRequests {
public:
    // Nested skill views and effects go back into the same asset table; enemy units and aircraft
    // skeletons are not loaded through this class, and requests for them do nothing.
    explicit SkillVisualRequests(BattleViewAssets& assets) : assets(assets) {}

    void LoadSkillVisual(const std::string& name) override { assets.AddSkillVisual(name); }
    void LoadEffect(const std::string& name, int poolCount) override { assets.PreloadEffect(name, poolCount); }
    void LoadEnemyUnit(int) override {}
    void LoadAircraftSkeleton(const std::string&) override {}

private:
    BattleViewAssets& assets;
};

} // namespace

void BattleViewAssets::AddSkillVisual(const std::string& name) {
    std::string path = SkillVisualPath(name);
    // The name is entered before the view is built, so two views that ask for each other end here
    // instead of recursing for ever. The template test comes first, so a missing one is never
    // entered and `SkillVisual` answers it with an empty path.
    if (!templates.Has(path) || !skillVisuals.insert(name).second) {
        return;
    }
    // Built once under a switched-off holder, so that its components are read and never wake.
    Object& holder = world.CreateObject("SkillVisualPreload");
    // Has to come before the instantiation, or the components would wake as they are made.
    holder.SetActive(false);
    if (Object* made = templates.Instantiate(world, path, &holder)) {
        SkillVisualRequests requests(*this);
        // The `zorvan::` is needed because inside this class `SkillVisual` names the lookup
        // method.
        for (zorvan::SkillVisual* visual : made->GetComponentsInChildren<zorvan::SkillVisual>(true)) {
            visual->OnPreload(requests);
        }
    }
    // The built view is a child of the holder and goes with it; only the names and pools that it
    // asked for remain.
    world.Destroy(holder);
}

void BattleViewAssets::PreloadEffect(const std::string& name, int poolCount) {
    std::string path = EffectPath(name);
    if (name.empty() || !templates.Has(path)) {
        return;
    }
    effects.insert(name);
    // The first pool made for an effect keeps its size: a request for 2 followed by one for 5
    // leaves 2. An effect first entered with 0 can still get a pool from a later request.
    if (poolCount >= 1 && !poolOfTemplate.count(path)) {
        CreatePool(path, poolCount);
    }
}

Pool& BattleViewAssets::PoolOf(const std::string& templateName) {
    auto found = poolOfTemplate.find(templateName);
    // Templates without a pool of their own share the default one, so a caller gets a pool for any
    // name, even an unknown one.
    return found != poolOfTemplate.end() ? pools.Get(found->second) : pools.Default();
}

} // namespace zorvan
