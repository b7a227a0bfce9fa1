#pragma once

#include "core/OrderedMap.h"
#include "data/ShipType.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Pool.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zorvan {

class SkeletonData;
class TemplateLibrary;
class VideoClip;
class ZazudavSerif;
class World;

/// The view half of the battle's loader: which shared view templates and effects the battle has, the animated
/// bodies, faces and pictures of its ships, its result clips, and the pools the views take their instances from.
/// Templates are named "Battle/Core/{name}" and "Battle/Effect/{name}" in the template library. It is the live
/// table while it exists.
class BattleViewAssets {
public:
    struct PoolItem {
        const char* name;
        int poolCount;
    };
    /// The shared view templates with their pool sizes; the battle cannot load without any of them.
    static const std::vector<PoolItem>& CoreItems();
    /// The effects with their pool sizes; each may be missing.
    static const std::vector<PoolItem>& EffectItems();
    /// The clips every battle has; a script asks for its own besides.
    static const std::vector<std::string>& VideoItems();

    BattleViewAssets(World& world, TemplateLibrary& templates);
    ~BattleViewAssets();
    BattleViewAssets(const BattleViewAssets&) = delete;
    BattleViewAssets& operator=(const BattleViewAssets&) = delete;

    static BattleViewAssets* Instance();

    static std::string CorePath(const std::string& name) { return "Battle/Core/" + name; }
    static std::string EffectPath(const std::string& name) { return "Battle/Effect/" + name; }
    static std::string SkillVisualPath(const std::string& name) { return "Battle/Skill/Visual/" + name; }
    static std::string AircraftPath(const std::string& name) { return "Battle/Aircraft/" + name; }

    /// Enters every core template and effect that the library has, and makes their pools. Returns the names of
    /// the core templates that are missing.
    std::vector<std::string> LoadTemplates();
    /// Makes a pool of `count` instances of the template, built over the following frames.
    void CreatePool(const std::string& templateName, int count);

    /// The template path of a core template or effect, empty when the battle has none of that name.
    std::string Core(const std::string& name) const;
    std::string Effect(const std::string& name) const;
    bool HasCore(const std::string& name) const { return !Core(name).empty(); }
    bool HasEffect(const std::string& name) const { return !Effect(name).empty(); }
    /// The template of a skill view, empty when it was not loaded.
    std::string SkillVisual(const std::string& name) const;
    /// Enters a skill view, once, and lets each of its view components ask for what it shows.
    void AddSkillVisual(const std::string& name);
    /// Enters an effect that a skill view shows; with `poolCount` 1 or more it gets a pool of its own made ahead.
    void PreloadEffect(const std::string& name, int poolCount);

    /// The pool of a template, else the default pool.
    Pool& PoolOf(const std::string& templateName);
    TemplateLibrary& Templates() { return templates; }
    World& GetWorld() { return world; }

    std::map<int, std::shared_ptr<const SkeletonData>> SkeletonUnits;
    std::map<int, std::shared_ptr<const SpriteAsset>> Faces;
    std::map<int, std::shared_ptr<const SpriteAsset>> ShipImages;
    std::map<int, std::shared_ptr<const SpriteAsset>> ShipBrokenImages;
    /// Ship id to the ship's own cut-in template; an entry without a template falls back to the common one.
    OrderedMap<int, std::string> CutIns;
    std::map<std::string, std::shared_ptr<VideoClip>> Videos;
    /// The line assets of the fleet's ships in the fleet's order; an entry holds no asset when it could not be read.
    std::vector<std::pair<int, std::shared_ptr<const ZazudavSerif>>> SerifDict;
    /// The aircraft skeletons by name; an entry stays empty when its package could not be read.
    std::map<std::string, std::shared_ptr<const SkeletonData>> AircraftSkeleton;
    /// The HP bars' badge of each ship type; a type may have none.
    std::map<ShipType, std::shared_ptr<const SpriteAsset>> ShipTypeIcons;

private:
    World& world;
    TemplateLibrary& templates;
    PoolManager pools;
    std::set<std::string> core;
    std::set<std::string> effects;
    std::set<std::string> skillVisuals;
    std::map<std::string, std::string> poolOfTemplate;
};

} // namespace zorvan
