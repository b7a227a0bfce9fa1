/*
 * Loads a costume's skeleton and builds the looping figure that shows it. The two steps meet in
 * the skeleton pointer: Load hands it to a callback, null after a failure, and Build accepts that
 * null and creates nothing.
 */
#include "game/ships/ShipFigure.h"

#include "core/Format.h"
#include "core/Log.h"
#include "engine/animation/draw/SkeletonGraphic.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"

#include <stdexcept>

namespace zorvan::ShipFigure {

namespace {

constexpr const char* IdleMotion = "idle";

} // namespace

Observable<Signal> Load(int32_t skinId, std::function<void(std::shared_ptr<const SkeletonData>)> put) {
    std::string package = Format(GameDefine::SHIP_SKELETON_UI_PATH, skinId);
    auto found = std::make_shared<std::shared_ptr<const SkeletonData>>();
    // LastOrNone reduces the pictures to a single value, even when there are none, so the skeleton
    // is requested once and after them.
    return J::AssetLoader::LoadMulti<SpriteAsset>(package)
        .LastOrNone()
        .SelectMany([package](const auto&) { return J::AssetLoader::Load<SkeletonData>(package); })
        .Select([found](const std::shared_ptr<SkeletonData>& skeleton) {
            *found = skeleton;
            return Signal{};
        })
        .CatchToEmpty()
        .LastOrNone()
        .Select([found, put](const auto&) {
            put(*found);
            return Signal{};
        });
}

Object* Build(Object& parent, const std::shared_ptr<const SkeletonData>& skeleton) {
    if (!skeleton) {
        return nullptr;
    }
    Object& figure = parent.GetWorld().CreateObject("Figure", &parent);
    auto& rect = figure.AddComponent<RectTransform>();
    rect.anchorMin = {0.5f, 0.5f};
    rect.anchorMax = {0.5f, 0.5f};
    rect.sizeDelta = {0, 0};
    auto& player = figure.AddComponent<SkeletonPlayer>();
    player.skeleton = skeleton;
    player.loop = true;
    // A skeleton without the idle motion gets an empty name instead of one it can't resolve.
    player.animationName = skeleton->FindAnimation(IdleMotion) ? IdleMotion : "";
    // A rejected setup is only logged and the figure is still completed, so a non-null result does
    // not prove that the motion plays.
    try {
        player.Initialize();
    } catch (const std::invalid_argument& error) {
        Log::Warning("[ShipFigure] {}", error.what());
    }
    auto& graphic = figure.AddComponent<SkeletonGraphic>();
    // The figure takes no taps, which leaves them to the controls behind it.
    graphic.raycastTarget = false;
    return &figure;
}

} // namespace zorvan::ShipFigure
