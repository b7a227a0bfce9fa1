#pragma once

#include "core/CompositeDisposable.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Reflection.h"
#include "ui/widgets/ColorGradient.h"

#include <optional>

namespace zorvan {

class ActiveSkill;
class Animator;
class Image;
class Label;
class FilledBarFollowObject;
class UnitVisualLink;

/// The small bar over a battle unit: its HP, its ship-type icon with the skill-charge rim of a player ship, the
/// burning and flooding icons and the support mark of a friend's ship. Taken from the pool by the unit's view and
/// given back when the unit goes.
class HpBar : public Component, public PoolReceiver {
public:
    /// Keeps the bar over the unit's HP anchor, seen through the battle camera.
    Ref<FilledBarFollowObject> follow;
    /// The HP part, hidden until the unit joins the battle.
    Ref<Object> hpCanvas;
    Ref<Image> hp;
    Ref<Image> shipType;
    Ref<Image> border;
    float borderMin = 0.1f;
    float borderMax = 0.9f;
    /// The rim's highlight: an animator with the bool "Show", or else an object shown and hidden.
    Ref<Animator> highlight;
    Ref<Object> highlightObject;
    Ref<Object> effect;
    Ref<Image> burn;
    Ref<Image> flood;
    Ref<Label> support;
    /// The fill colour of a player ship's bar by HP ratio; an enemy's bar keeps the fill's own colour.
    ColorGradient playerColor;

    /// Binds the bar to a unit's view.
    void Init(UnitVisualLink& visual, bool isFriend);
    /// Shows `icon` in the ship-type badge in place of the unit's own; null hides the badge's picture.
    void SetShipTypeIcon(std::shared_ptr<const SpriteAsset> icon);
    void SetBurn(bool value);
    void SetFlood(bool value);
    /// Back to the pool, once, while it is out.
    void Dispose();
    UnitVisualLink* Unit() const;

    void OnSpawned(Pool& pool) override;
    void OnDespawned(Pool& pool) override;

    static void Reflect(TypeBuilder<HpBar>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowHighlight(bool value);
    void TraceBattleCamera();
    static void DoIconAnim(Object& target, float scale, float duration);

    Pool* pool = nullptr;
    UnitVisualLink* unit = nullptr;
    Ref<Component> unitView;
    ActiveSkill* skill = nullptr;
    std::optional<bool> ready;
    float velocity = 0;
    CompositeDisposable cancel;
    /// Counts the uses of the pooled bar.
    int generation = 0;
    Color enemyColor;
};

} // namespace zorvan
