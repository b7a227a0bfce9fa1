/*
 * Pushes the player base's HP into the HUD as it changes and animates the trailing bar by frame.
 * Init subscribes to the HP, and each value goes through Show, which sets the main bar's fill.
 * Update knows nothing of HP: it reads that fill and lets the trailing bar follow it.
 */
#include "battle/view/effects/FlagshipHp.h"

#include "battle/units/GameManager.h"
#include "battle/view/effects/BattleVoiceManager.h"
#include "battle/view/effects/CameraShake.h"
#include "engine/animation/Smoothing.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {

void FlagshipHp::Awake() {
    // References already set are kept; the others are looked up on this object and among its
    // descendants.
    if (!Ship) {
        Ship = Ref<Image>(GetObject().GetComponent<Image>());
    }
    if (!Burn) {
        if (Object* child = GetObject().FindDescendant("Burn")) {
            Burn = Ref<Image>(child->GetComponent<Image>());
        }
    }
    if (!Bar) {
        if (Object* child = GetObject().FindDescendant("Bar")) {
            Bar = Ref<Image>(child->GetComponent<Image>());
        }
    }
    if (Ship) {
        normal = Ship->sprite;
    }
}

void FlagshipHp::Init() {
    // Taken before subscribing, so a first value equal to the current HP does not count as a loss.
    last = GameManager::PlayerBaseHp();
    watch.Dispose();
    Ref<FlagshipHp> self(this);
    watch = GameManager::ObservePlayerBaseHp().Subscribe([self](int hp) {
        if (self) {
            self->Show(hp);
        }
    });
    watch.AddTo(Lifetime());
}

void FlagshipHp::Show(int hp) {
    int max = GameManager::PlayerBaseMaxHp();
    // A maximum of 0 gives an empty bar instead of a division by zero.
    float ratio = max > 0 ? float(hp) / float(max) : 0.0f;
    if (Ship) {
        // With the default threshold of 0.3, 29 of 100 HP shows the danger picture and 30 of 100
        // the normal one.
        Ship->sprite = ratio < DangerThreshold && ShipDanger ? ShipDanger : normal;
    }
    if (Bar) {
        Bar->SetFillAmount(ratio);
        if (!Color.keys.empty()) {
            Bar->color = Color.Evaluate(ratio);
        }
    }
    if (hp < last) {
        if (CameraShake* shake = CameraShake::Current()) {
            shake->Shake(ShakeLevel::Medium);
        }
        if (BattleVoiceManager* voices = BattleVoiceManager::Instance()) {
            voices->PlayVoiceFromRandom(ZazudavSerif::eBattleSerifType::FlagShipDamaged);
        }
    }
    last = hp;
}

void FlagshipHp::Update() {
    if (!Burn || !Bar) {
        return;
    }
    float target = Bar->fillAmount;
    // At the default speed a loss of 0.6 of the bar drains in 2 seconds; a rise is taken over at
    // once.
    if (Burn->fillAmount > target) {
        Burn->SetFillAmount(MoveTowards(Burn->fillAmount, target, BurnSpeed * float(GetWorld().time.deltaTime)));
    } else {
        Burn->SetFillAmount(target);
    }
}

void FlagshipHp::Reflect(TypeBuilder<FlagshipHp>& type) {
    type.Field("Ship", &FlagshipHp::Ship)
        .Field("Burn", &FlagshipHp::Burn)
        .Field("Bar", &FlagshipHp::Bar)
        .Field("ShipDanger", &FlagshipHp::ShipDanger)
        .Field("DangerThreshold", &FlagshipHp::DangerThreshold)
        .Field("Color", &FlagshipHp::Color)
        .Field("BurnSpeed", &FlagshipHp::BurnSpeed);
}

} // namespace zorvan
