#pragma once

#include "data/ShipType.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

namespace zorvan {

class Camera;
class Object;
class Pool;
class SkeletonData;
class SpriteRenderer;
class TemplateLibrary;
class UnitLogic;
class World;

/// The battle scene as its views see it: the cameras, the background with its mask, the roots that effects and
/// cut-ins go under, and the pool and templates they are made from. The battle scene fills it when it starts and
/// clears it when it ends; every part may be missing, and the views then do without it.
class BattleViewContext {
public:
    /// The battle camera: damage numbers are placed through it.
    Ref<Camera> MainCamera;
    /// The tilt in degrees about x that turns flat sprites toward the battle camera.
    float MainCameraAngle = 0;
    /// The camera of the background scene, which the shakes move.
    Ref<Object> BGCamera;
    /// The sprite over the background that tints or hides it.
    Ref<SpriteRenderer> BGMask;
    /// Where the background scene is made.
    Ref<Object> BackgroundRoot;
    /// The background scene shown now.
    Ref<Object> Background;
    /// Where cut-ins are made, on the HUD's canvas.
    Ref<Object> CutInRoot;
    /// The parent of effects in the world.
    Ref<Object> EffectRoot;
    /// The templates of the battle's views and the pool they are taken from.
    TemplateLibrary* Templates = nullptr;
    Pool* EffectPool = nullptr;
    /// The unit selected in the HUD, or null.
    std::function<UnitLogic*()> SelectedUnit;
    /// The icon of a ship type, or null.
    std::function<std::shared_ptr<const SpriteAsset>(ShipType)> ShipTypeIcon;
    /// A picture of the battle's packages by its full name ("Battle/Effect/Boss"), or null.
    std::function<std::shared_ptr<const SpriteAsset>(const std::string&)> Picture;
    /// A preloaded aircraft skeleton by its name, or null when the battle did not load it.
    std::function<std::shared_ptr<const SkeletonData>(const std::string&)> AircraftSkeleton;

    /// Replaces the background scene by a new one made from `templateName`; one that cannot be made changes nothing.
    void SetBackground(World& world, const std::string& templateName);
    /// Makes `templateName` under `root` and, once it stands, destroys `shown` and puts the new one there. False, and
    /// `shown` as it was, when the template is missing or cannot be built.
    static bool ReplaceBackground(World& world, TemplateLibrary* templates, Object* root, Ref<Object>& shown,
                                  const std::string& templateName);

    /// The context of the running battle scene; empty outside a battle.
    static BattleViewContext& Current();
    static void Reset();
};

} // namespace zorvan
