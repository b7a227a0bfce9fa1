/*
 * Turns the notices of body changes and multi-part bosses into changes of unit views and into
 * pooled effects. `Awake` subscribes to both streams and `OnDestroy` ends the subscriptions. A
 * body change is handled by a free function that works through view timers and keeps nothing in
 * the component. Part notices are handled at once by kind, and a lasting effect is remembered
 * under its handle until the matching removal arrives.
 */
#include "battle/view/bosses/BossViews.h"

#include "battle/enemies/bosses/AddonBodyChange.h"
#include "battle/enemies/bosses/BossMultiPart.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/EffectSeams.h"
#include "battle/view/UnitVisual.h"
#include "battle/view/effects/BattleViewContext.h"
#include "battle/view/effects/EffectPool.h"
#include "battle/view/effects/HpBar.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {

namespace {

void SwapBodies(const AddonBodyChange::Notice& notice) {
    UnitVisual* before = UnitVisual::Get(notice.before);
    UnitVisual* after = UnitVisual::Get(notice.after);
    // Taken when the notice comes, because the old view may have moved or gone by the time the
    // timers fire. Without an old view the new one's place serves, and without either the origin.
    glm::vec3 at = before ? before->GetObject().transform.Position()
                          : (after ? after->GetObject().transform.Position() : glm::vec3(0));
    // The timer fires later, so it holds refs and tests each one before use.
    Ref<UnitVisual> old(before);
    Ref<UnitVisual> next(after);
    // Out of sight until the old body goes.
    if (after) {
        after->GetObject().SetActive(false);
    }
    ViewTimer(notice.change->SpawnDelay).Subscribe([old, next, at](int32_t) {
        if (old) {
            old->DestroySelf();
        }
        if (next) {
            next->GetObject().SetActive(true);
            // Puts the new body where the old one stood at the time of the notice, even if its own
            // view was elsewhere.
            next->GetObject().transform.SetPosition(at);
        }
    });
    for (const AddonBodyChange::EffectItem& effect : notice.change->Effects) {
        if (effect.Name.empty() || !EffectPool::Has(effect.Name)) {
            continue;
        }
        // The callback outlives this loop, so it takes its own copy of the name instead of a
        // reference into the notice.
        std::string name = effect.Name;
        ViewTimer(effect.Delay).Subscribe([name, at](int32_t) { EffectPool::Spawn(name, at); });
    }
}

} // namespace

void BossViews::Awake() {
    watches.Add(AddonBodyChange::Changes().AsObservable().Subscribe(
        [](const AddonBodyChange::Notice& notice) { SwapBodies(notice); }));
    // The callback captures `this` to reach `effects`, so the subscription must not outlive the
    // component; `OnDestroy` sees to that.
    watches.Add(BossMultiPart::Notices().AsObservable().Subscribe([this](const BossMultiPart::Notice& notice) {
        using Kind = BossMultiPart::Notice::Kind;
        // May be null for a unit without a view, so the cases test it before use.
        UnitVisual* view = UnitVisual::Get(notice.unit);
        switch (notice.kind) {
        case Kind::HpBar:
            if (view) {
                EffectSeams::SetHpBarVisible(*view, notice.visible);
            }
            break;
        case Kind::ShareMotion:
            if (view) {
                view->MotionOverride = notice.motionOverride;
            }
            break;
        case Kind::Sound:
            if (view) {
                view->PlaySE(notice.sound, notice.delay);
            }
            break;
        case Kind::GuardEffect:
            if (view) {
                EffectPool::Spawn(notice.name, view->GetObject().transform.Position());
            }
            break;
        case Kind::Effect: {
            // Unlike the guard effect, this one is shown without a view too, at the unit's
            // simulated position on the ground (y = 0). The notice must then carry a unit.
            glm::vec3 at = view ? view->GetObject().transform.Position()
                                : glm::vec3(notice.unit->Pos().x.ToFloat(), 0, notice.unit->Pos().z.ToFloat());
            if (Object* effect = EffectPool::Spawn(notice.name, at)) {
                effects[notice.handle] = Ref<Object>(effect);
            }
            break;
        }
        case Kind::RemoveEffect:
            if (auto found = effects.find(notice.handle); found != effects.end()) {
                // The effect may have gone by itself already; its entry is dropped either way.
                if (Object* effect = found->second.Get()) {
                    EffectPool::Return(*effect);
                }
                effects.erase(found);
            }
            break;
        case Kind::DestroyTrail:
            if (view && view->Trail) {
                GetWorld().Destroy(*view->Trail);
                view->Trail = Ref<Object>();
            }
            break;
        case Kind::HideShipTypeImage:
            if (zorvan::HpBar* bar = view ? view->HpBar.Get() : nullptr) {
                bar->SetShipTypeIcon(nullptr);
            }
            break;
        case Kind::ShipTypeIcon:
            if (zorvan::HpBar* bar = view ? view->HpBar.Get() : nullptr) {
                auto& find = BattleViewContext::Current().Picture;
                // The lookup may be unset or find nothing, and then the bar keeps the icon it has.
                if (auto icon = find ? find(notice.name) : nullptr) {
                    bar->SetShipTypeIcon(icon);
                }
            }
            break;
        }
    }));
}

void BossViews::OnDestroy() {
    watches.Dispose();
}

void RegisterBossViewTypes(TypeRegistry& registry) {
    registry.RegisterOnce<BossViews>("BossViews");
}

} // namespace zorvan
