#pragma once

#include "battle/sample/ContentFolder.h"
#include "battle/units/BattleViews.h"
#include "battle/view/effects/UnitVisualLink.h"
#include "core/CompositeDisposable.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>

namespace zorvan {

class BattleSession;
class PreloadManager;
class SpriteRenderer;
class SpriteSource;

/// A unit drawn as its battle figure, standing in for the unit views: it glides after its unit and offers the
/// anchors and the effect gate that the effect views ask for.
class StandInUnit : public Component, public UnitVisualLink {
public:
    void Bind(UnitLogic& unit, std::shared_ptr<const SpriteAsset> picture, float cameraAngle);

    Component& ViewComponent() override { return *this; }
    UnitLogic* Logic() const override { return unit; }
    Object& DamageAnchor() override { return *damage; }
    Object& HpAnchor() override { return *hp; }
    bool CanPlayVFX(UnitVFX vfx, DamageType type, bool setInterval) override;
    glm::vec3 Muzzle() const;
    void Sink();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    UnitLogic* unit = nullptr;
    Object* damage = nullptr;
    Object* hp = nullptr;
    SpriteRenderer* figure = nullptr;
    glm::vec3 velocity{0};
    std::map<std::pair<int, int>, FixedPoint> gates;
    bool sinking = false;
    float sunk = 0;
};

/// A sample battle on auto with the effect views over stand-in units: the battle, its camera, backdrop and HUD,
/// and the wiring from the battle's streams to the shells, torpedoes, aircraft, numbers, bars and sounds.
class EffectsStage : public Component, public BattleViews {
public:
    EffectsStage();
    ~EffectsStage() override;

    /// False when the stage cannot be played.
    bool Setup(const ContentFolder& content, const std::string& stage, int seed, SpriteSource& sprites);
    bool Finished() const;

    void CreateUnitVisual(UnitLogic& unit, bool isFriend) override;
    void PlayDeath(UnitLogic& unit, const DamageInfoPtr& info) override;

protected:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::shared_ptr<const SpriteAsset> PictureOf(const UnitLogic& unit) const;

    std::unique_ptr<BattleSession> session;
    std::unique_ptr<PreloadManager> preload;
    SpriteSource* sprites = nullptr;
    Ref<Object> hud;
    CompositeDisposable watches;
};

} // namespace zorvan
