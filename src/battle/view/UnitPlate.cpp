/*
 * Shows the selected unit's skill charge and turns touches into casts. Init subscribes to the
 * HUD's selection, and SetUnit then stores the unit with its default skill and redraws at once.
 * Update redraws the charge while the battle runs, easing the bars unless the cooldown was pushed
 * back. A cast leaves here only as a command through CommandCenter, so the bars follow what the
 * skill reports and not the tap itself.
 */
#include "battle/view/UnitPlate.h"

#include "battle/lockstep/LsManager.h"
#include "battle/units/CommandCenter.h"
#include "battle/units/GameManager.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/EffectSeams.h"
#include "battle/view/SkillRangeLine.h"
#include "battle/view/UIManager.h"
#include "core/Rx.h"
#include "engine/animation/Smoothing.h"
#include "engine/render/ColorField.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/AudioManager.h"

#include <algorithm>
#include <chrono>

namespace zorvan {

void UnitPlate::Reflect(TypeBuilder<UnitPlate>& type) {
    type.Field("face", &UnitPlate::face)
        .Field("bar", &UnitPlate::bar)
        .Field("extraBar", &UnitPlate::extraBar)
        .Field("barRoot", &UnitPlate::barRoot)
        .Field("readyMark", &UnitPlate::readyMark)
        .Field("hint", &UnitPlate::hint)
        .Field("emptyMark", &UnitPlate::emptyMark)
        .Field("retreatText", &UnitPlate::retreatText)
        .Field("retreatDisabledColor", &UnitPlate::retreatDisabledColor);
}

void UnitPlate::Awake() {
    // The template's colour has to be saved before the first Update, which overwrites it with one
    // of the two retreat colours.
    if (retreatText) {
        retreatColor = retreatText->color;
    }
    UpdateSkillCooldownBar(false);
}

void UnitPlate::Init() {
    Ref<UnitPlate> self(this);
    UIManager::ObserveCurrentUnitChange()
        .Subscribe([self](UnitLogic* unit) {
            // The subscription holds a Ref, which is tested before use because the callback can
            // come when the plate is gone.
            if (self) {
                self->SetUnit(unit);
            }
        })
        .AddTo(Lifetime());
    UpdateSkillCooldownBar(false);
}

void UnitPlate::SetUnit(UnitLogic* unit) {
    logic = unit;
    // `logic` and `skill` are set together, so a non-null skill implies a non-null unit. CastSkill
    // relies on this when it reads the unit's id.
    skill = unit ? unit->DefaultActiveSkill() : nullptr;
    std::shared_ptr<const SpriteAsset> picture;
    if (BattleViewAssets* assets = BattleViewAssets::Instance(); assets && unit && unit->Status) {
        auto found = assets->Faces.find(unit->Status->ShipId);
        if (found != assets->Faces.end()) {
            picture = found->second;
        }
    }
    if (Image* image = face.Get()) {
        image->sprite = picture;
        image->GetObject().SetActive(picture != nullptr);
    }
    if (Object* root = barRoot.Get()) {
        root->SetActive(skill != nullptr);
    }
    if (Object* empty = emptyMark.Get()) {
        empty->SetActive(unit == nullptr);
    }
    // Stored so that the next Update compares against this skill and not the previous unit's. The
    // bars jump to the new charge instead of sliding over from the old one.
    readyTime = skill ? skill->CooldownReadyTime() : FixedPoint();
    UpdateSkillCooldownBar(false);
}

// With a full cooldown of 10, a remainder of 4 gives 0.6 and one of -3 gives 1.3, capped at 1 plus
// `CooldownExtra`. A cooldown of zero or less counts as fully charged, which also avoids the
// division. No skill, or one switched off, gives 0.
float UnitPlate::ChargeValue() const {
    if (!skill || !skill->IsActivated) {
        return 0;
    }
    FixedPoint final = skill->FinalCooldown();
    if (final <= FixedPoint()) {
        return MaxCD;
    }
    FixedPoint value = FixedPoint(1) - skill->CurrentCooldown(true) / final;
    FixedPoint top = FixedPoint(1) + ActiveSkill::CooldownExtra;
    return std::clamp(value, FixedPoint(), top).ToFloat();
}

void UnitPlate::UpdateSkillCooldownBar(bool smooth) {
    float v = ChargeValue();
    Image* main = bar.Get();
    Image* extra = extraBar.Get();
    if (!smooth) {
        if (main) {
            main->SetFillAmount(v);
        }
        if (extra) {
            extra->SetFillAmount(std::max(v - 1, 0.0f));
        }
        velocity = 0;
    } else {
        float delta = static_cast<float>(GetWorld().time.deltaTime);
        // Both bars start from the one stored velocity, and the bar that is moving hands its own
        // back: the extra bar above a charge of 1, the main bar otherwise. At 1.3 the extra bar
        // heads for 0.3.
        float mainVelocity = velocity;
        float extraVelocity = velocity;
        if (main) {
            main->SetFillAmount(SmoothDamp(main->fillAmount, v, mainVelocity, LsManager::FloatDeltaTime, delta));
        }
        if (extra) {
            extra->SetFillAmount(
                std::max(SmoothDamp(extra->fillAmount, v - 1, extraVelocity, LsManager::FloatDeltaTime, delta), 0.0f));
        }
        velocity = v > 1 ? extraVelocity : mainVelocity;
    }
    // A skill that is switched off cannot be cast, whatever its cooldown says.
    const bool usable = skill && skill->IsActivated;
    const bool ready = usable && skill->IsCooldownReady();
    if (Object* mark = readyMark.Get()) {
        mark->SetActive(ready);
    }
    // "Tap to cast" only over a charge that a tap would cast.
    if (Object* how = hint.Get()) {
        UIManagerInstance* hud = UIManager::Instance();
        how->SetActive(ready && !(hud && hud->BlockInputCounter > 0));
    }
}

void UnitPlate::Update() {
    if (GameManager::Instance() == nullptr || GameManager::IsFinished()) {
        return;
    }
    if (skill) {
        FixedPoint now = skill->CooldownReadyTime();
        // While the ready time stays put or comes nearer, the bars glide. A later ready time means
        // the cooldown began again, and the bars drop at once instead of draining slowly.
        UpdateSkillCooldownBar(readyTime >= now);
        readyTime = now;
    }
    if (Label* text = retreatText.Get()) {
        text->color = IsRetreatable(logic) ? retreatColor : retreatDisabledColor;
    }
}

void UnitPlate::CastSkill() {
    if (GameManager::IsFinished()) {
        return;
    }
    if (!skill || !skill->IsActivated || !skill->IsCooldownReady()) {
        if (AudioManager* audio = AudioManager::instance()) {
            audio->PlaySE(SoundDefine::eSE::ClickError);
        }
        return;
    }
    EffectSeams::PlaySE(eBattleSEType::Skill);
    CommandCenter::SendSkill(logic->UnitId);
}

void UnitPlate::OnPointerDown(PointerEvent&) {
    showRangeCancel.Dispose();
    Ref<UnitPlate> self(this);
    // The range handle exists only once the timer fires, so both callbacks share a slot for it.
    // Letting go after 150 ms stops the timer before anything shows; after 500 ms it disposes the
    // range already on display.
    auto pending = std::make_shared<Disposable>();
    Disposable timer =
        Rx::Timer(std::chrono::milliseconds(200), Scheduler::Unscaled()).Subscribe([self, pending](int64_t) {
            if (self) {
                *pending = ShowSkillRange(self->skill, 0);
            }
        });
    showRangeCancel = Disposable([timer, pending] {
        timer.Dispose();
        pending->Dispose();
    });
}

void UnitPlate::OnPointerUp(PointerEvent&) {
    showRangeCancel.Dispose();
    showRangeCancel = Disposable();
}

void UnitPlate::OnPointerClick(PointerEvent&) {
    CastSkill();
}

} // namespace zorvan
