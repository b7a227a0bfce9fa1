/*
 * Finds the effect view that fits a call at the moment of the call and passes the request on.
 * Sounds and shakes go through shared instances, HP bars and damage numbers are spawned from
 * EffectPool with a layer of the HUD's overlay, and shots, aircraft and torpedoes go to their own
 * factories. The class holds no state: the link that lasts is the HpBar reference on the unit
 * view, which CreateHpBar sets and the later bar calls read, so those do nothing for a view that
 * has no bar.
 */
#include "battle/view/EffectSeams.h"

#include "battle/units/UnitLogic.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitVisual.h"
#include "battle/view/effects/AircraftGroupVisual.h"
#include "battle/view/effects/BattleVoiceManager.h"
#include "battle/view/effects/BulletVisual.h"
#include "battle/view/effects/CameraShake.h"
#include "battle/view/effects/DamageText.h"
#include "battle/view/effects/EffectPool.h"
#include "battle/view/effects/HpBar.h"
#include "battle/view/effects/TorpedoVisual.h"
#include "engine/scene/Object.h"

namespace zorvan {

namespace {

/// Where HP bars ("Bars") and damage numbers ("Numbers") go: layers of the HUD's overlay, which follows the world
/// through their anchors.
Object* Overlay(const char* layer) {
    // "Bars" becomes the path Overlay/Bars below the HUD's object. Without a HUD the result is
    // null, and callers pass that on as the layer.
    UIManagerInstance* hud = UIManager::Instance();
    return hud ? hud->GetObject().Find(std::string("Overlay/") + layer) : nullptr;
}

} // namespace

void EffectSeams::PlaySE(eBattleSEType se) {
    if (BattleVoiceManager* voices = BattleVoiceManager::Instance()) {
        voices->PlaySE(se);
    }
}

void EffectSeams::PlayVoice(int shipId, int serifType, bool isEffect) {
    if (BattleVoiceManager* voices = BattleVoiceManager::Instance()) {
        // The kind arrives as a plain number, so callers must pass one that eBattleSerifType
        // defines.
        voices->PlayVoice(shipId, static_cast<BattleVoiceManager::eBattleSerifType>(serifType), isEffect);
    }
}

void EffectSeams::ShakeCamera(Shake level) {
    if (CameraShake* shake = UIManager::CameraShake()) {
        // The level crosses over by number, Weak as 0, Medium as 1 and Strong as 2, so reordering
        // either enum would change the shake without a compile error.
        shake->Shake(static_cast<ShakeLevel>(static_cast<int>(level)));
    }
}

void EffectSeams::CreateHpBar(UnitVisual& view, bool isFriend) {
    Object* made = EffectPool::SpawnCore("HpBar", Overlay("Bars"));
    if (HpBar* bar = made ? made->GetComponent<HpBar>() : nullptr) {
        // Stored before Init, so that code run from there can already reach the bar through the
        // view.
        view.HpBar = Ref<zorvan::HpBar>(bar);
        bar->Init(view, isFriend);
    }
}

void EffectSeams::SetHpBarVisible(UnitVisual& view, bool visible) {
    if (HpBar* bar = view.HpBar.Get()) {
        bar->GetObject().SetActive(visible);
    }
}

void EffectSeams::SetBurn(UnitVisual& view, bool on) {
    if (HpBar* bar = view.HpBar.Get()) {
        bar->SetBurn(on);
    }
}

void EffectSeams::SetFlood(UnitVisual& view, bool on) {
    if (HpBar* bar = view.HpBar.Get()) {
        bar->SetFlood(on);
    }
}

void EffectSeams::DisposeHpBar(UnitVisual& view) {
    if (HpBar* bar = view.HpBar.Get()) {
        bar->Dispose();
    }
}

void EffectSeams::ShowDamage(const DamageInfoPtr& info, glm::vec3 position) {
    // Tested before spawning, so an absent info doesn't take a text out of the pool for nothing.
    Object* made = info ? EffectPool::SpawnCore("DamageText", Overlay("Numbers")) : nullptr;
    if (DamageText* text = made ? made->GetComponent<DamageText>() : nullptr) {
        text->InitDamage(*info, position);
    }
}

void EffectSeams::ShowHeal(int amount, glm::vec3 position, bool playerSide) {
    Object* made = EffectPool::SpawnCore("DamageText", Overlay("Numbers"));
    if (DamageText* text = made ? made->GetComponent<DamageText>() : nullptr) {
        text->InitHeal(amount, position, playerSide ? UnitSide::Player : UnitSide::Enemy);
    }
}

void EffectSeams::CreateShotVisual(const BulletInfoPtr& info) {
    BulletVisual::CreateVisual(info);
}

void EffectSeams::CreateAircraftVisual(const std::shared_ptr<AircraftLogic>& group, UnitVisual& view) {
    AircraftGroupVisual::Create(group, &view, view.Logic());
}

void EffectSeams::CreateTorpedoVisual(const std::shared_ptr<TorpedoLogic>& torpedo) {
    TorpedoVisual::Create(torpedo);
}

} // namespace zorvan
