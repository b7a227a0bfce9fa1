/*
 * Drives the node and skill buttons of the reinforcement screen. The base class runs the selection
 * trail and loads icons; the two derived classes add their own level text, lock display and click
 * callback. They share the locked flag, which the lock methods write and the icon callback reads
 * when a picture arrives, so lock state and icon loading work together. The node button also runs
 * a looping fade for its condition mark, kept in a sequence that is killed before it is replaced
 * and when the button is destroyed.
 */
#include "game/ships/UpgradeHandlers.h"

#include "core/Format.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/util/UtilityGraphics.h"
#include "game/ships/ReinforcementRules.h"
#include "ui/BaseUI.h"
#include "ui/animation/FixSpeedTrail.h"

namespace zorvan {

namespace {

void Shown(const Ref<Object>& object, bool shown) {
    if (Object* found = object.Get()) {
        found->SetActive(shown);
    }
}

/// The attribute names as the icons are named.
std::string TargetName(ShipStrength::eTargetAttr target) {
    using T = ShipStrength::eTargetAttr;
    static const std::map<T, const char*> names = {
        {T::MaxHp, "MaxHp"},
        {T::GunPower, "GunPower"},
        {T::TorpedoPower, "TorpedoPower"},
        {T::AntiAir, "AntiAir"},
        {T::AttackSpeed, "AttackSpeed"},
        {T::CritRate, "CritRate"},
        {T::CritResistRate, "CritResistRate"},
        {T::HitRate, "HitRate"},
        {T::DodgeRate, "DodgeRate"},
        {T::Weight, "Weight"},
        {T::FloodingResistRate, "FloodingResistRate"},
        {T::BurningResistRate, "BurningResistRate"},
        {T::MoveSpeed, "MoveSpeed"},
        {T::Scouting, "Scouting"},
        {T::AirSupremacy, "AirSupremacy"},
    };
    auto found = names.find(target);
    // An attribute absent from the table yields its number as text. The Main and Sub variants are
    // absent, which is why IconPath folds them into their plain attribute first.
    return found != names.end() ? found->second : std::to_string(static_cast<int32_t>(target));
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::ClickOK);
    }
}

} // namespace

void UpgradeHandlerBase::Reflect(TypeBuilder<UpgradeHandlerBase>& type) {
    type.Field("canUpgradeMark", &UpgradeHandlerBase::canUpgradeMark)
        .Field("_icon", &UpgradeHandlerBase::_icon)
        .Field("_levelText", &UpgradeHandlerBase::_levelText)
        .Field("_levelPanel", &UpgradeHandlerBase::_levelPanel)
        .Field("_trails", &UpgradeHandlerBase::_trails)
        .Field("trailEffect", &UpgradeHandlerBase::trailEffect);
}

void UpgradeHandlerBase::StartEffect() {
    Shown(trailEffect, true);
    for (const Ref<FixSpeedTrail>& trail : _trails) {
        if (FixSpeedTrail* found = trail.Get()) {
            found->StartMove();
        }
    }
}

void UpgradeHandlerBase::StopEffect() {
    Shown(trailEffect, false);
    for (const Ref<FixSpeedTrail>& trail : _trails) {
        if (FixSpeedTrail* found = trail.Get()) {
            found->Stop();
        }
    }
}

void UpgradeHandlerBase::SetCanUpgradeMark(bool shown) {
    Shown(canUpgradeMark, shown);
}

void UpgradeHandlerBase::LoadIcon(const std::string& path) {
    Image* icon = _icon.Get();
    if (!icon) {
        return;
    }
    // Alpha 0 keeps the image unseen until the callback below gives it a visible colour.
    icon->color = {1, 1, 1, 0};
    Ref<UpgradeHandlerBase> self(this);
    // Ends a load still under way, so an earlier picture cannot arrive late and replace the new
    // one.
    iconLoad.Dispose();
    iconLoad = Utility::LoadImage(*icon, path, [self] {
        // The button is looked up again because it may be gone by now. The lock is read at this
        // moment, not when the load began, so a SetLock made in between still decides the tint.
        UpgradeHandlerBase* handler = self.Get();
        if (Image* shown = handler ? handler->_icon.Get() : nullptr) {
            shown->color = handler->locked ? greyMask : Color{1, 1, 1, 1};
        }
    });
    iconLoad.AddTo(Lifetime());
}

void UpgradeAttrHandler::Reflect(TypeBuilder<UpgradeAttrHandler>& type) {
    type.Base<UpgradeHandlerBase>()
        .Field("position", &UpgradeAttrHandler::position)
        .Field("_levelLockText", &UpgradeAttrHandler::_levelLockText)
        .Field("_empty", &UpgradeAttrHandler::_empty)
        .Field("_frame", &UpgradeAttrHandler::_frame)
        .Field("_conditionGroupCanvas", &UpgradeAttrHandler::_conditionGroupCanvas)
        .Field("_conditionText", &UpgradeAttrHandler::_conditionText);
}

void UpgradeAttrHandler::OnDestroy() {
    if (_sequence) {
        _sequence.Kill();
    }
    iconLoad.Dispose();
}

void UpgradeAttrHandler::OnPointerClick(PointerEvent&) {
    if (!BaseUI::IsInteractable()) {
        return;
    }
    if (_onClick) {
        // Hands over the node's position, which tells the receiver which button was pressed. The
        // click sound follows even when no callback is set.
        _onClick(position);
    }
    PlayClick();
}

void UpgradeAttrHandler::SetEmpty(bool isActive) {
    Shown(_empty, isActive);
    Shown(_frame, !isActive);
}

void UpgradeAttrHandler::SetLevel(int32_t level, int32_t maxLevel) {
    if (Label* label = _levelText.Get()) {
        // Level 3 of 5 reads "+3" and 5 of 5 reads "Max". The test is equality, so level 0 of 0
        // also reads "Max".
        label->SetText(level == maxLevel ? std::string("Max") : "+" + std::to_string(level));
    }
}

void UpgradeAttrHandler::SetLock(bool isLocked, int32_t shipLevel) {
    Label* lockText = _levelLockText.Get();
    // The ship level gate outranks isLocked: a gated node is locked even when false is passed.
    // Neither branch recolours the icon; the flag reaches it through LoadIcon's callback, so it
    // must be set before the icon finishes loading.
    if (ReinforcementRules::IsLevelGated(position, shipLevel)) {
        locked = true;
        if (lockText) {
            lockText->GetObject().SetActive(true);
        }
    } else {
        locked = isLocked;
        if (lockText) {
            lockText->SetText("条件<br>未満");
            lockText->GetObject().SetActive(locked);
        }
    }
    Shown(_levelPanel, !locked);
}

void UpgradeAttrHandler::SetUnlock(int32_t shipLevel) {
    // Meeting the dependencies does not open a node that the ship's level still gates, so nothing
    // changes here.
    if (ReinforcementRules::IsLevelGated(position, shipLevel)) {
        return;
    }
    locked = false;
    // An icon without a sprite is left transparent. When its load ends, the callback gives it full
    // colour because locked is already false.
    if (Image* icon = _icon.Get(); icon && icon->sprite) {
        icon->color = {1, 1, 1, 1};
    }
    if (Label* lockText = _levelLockText.Get()) {
        lockText->GetObject().SetActive(false);
    }
    Shown(_levelPanel, true);
}

std::string UpgradeAttrHandler::IconPath(ShipStrength::eTargetAttr targetAttr, ShipType shipType) {
    using Target = ShipStrength::eTargetAttr;
    // Main and Sub variants share one picture, so CritRateSub becomes CritRate and gives
    // "AttrUpgradeIcon/CritRate". This has to come before the table lookup at the end.
    switch (targetAttr) {
    case Target::AttackSpeedMain:
    case Target::AttackSpeedSub:
        targetAttr = Target::AttackSpeed;
        break;
    case Target::CritRateMain:
    case Target::CritRateSub:
        targetAttr = Target::CritRate;
        break;
    case Target::HitRateMain:
    case Target::HitRateSub:
        targetAttr = Target::HitRate;
        break;
    default:
        break;
    }
    // On a CV, gun and torpedo power use the air attack pictures; her other attributes take the
    // common path.
    if (shipType == ShipType::CV && targetAttr == Target::GunPower) {
        return "AttrUpgradeIcon/AirAttack";
    }
    if (shipType == ShipType::CV && targetAttr == Target::TorpedoPower) {
        return "AttrUpgradeIcon/AirTorpedo";
    }
    return "AttrUpgradeIcon/" + TargetName(targetAttr);
}

void UpgradeAttrHandler::SetIcon(ShipStrength::eTargetAttr targetAttr, ShipType shipType) {
    LoadIcon(IconPath(targetAttr, shipType));
}

void UpgradeAttrHandler::SetCondition(int32_t next) {
    CanvasGroup* group = _conditionGroupCanvas.Get();
    if (!group) {
        return;
    }
    group->GetObject().SetActive(true);
    // The old loop must end first, or two loops would drive the same group's alpha.
    if (_sequence) {
        _sequence.Kill();
    }
    // A killed fade can leave the alpha partway, so the new loop is started from full.
    group->SetAlpha(1);
    _sequence = Utility::GroupFadeLoopAnimation(*group, 2);
    _sequence.SetOwner(*this);
    if (Label* text = _conditionText.Get()) {
        // A next of 5 reads "+5開放".
        text->SetText(Format("+{0}開放", next));
    }
}

void UpgradeAttrHandler::ClearCondition() {
    if (CanvasGroup* group = _conditionGroupCanvas.Get()) {
        group->GetObject().SetActive(false);
    }
    if (_sequence) {
        _sequence.Kill();
        // Replaced by an empty sequence, so later checks of _sequence find nothing left to kill.
        _sequence = Sequence();
    }
    if (Label* text = _conditionText.Get()) {
        text->SetText({});
    }
}

void UpgradeSkillHandler::Reflect(TypeBuilder<UpgradeSkillHandler>& type) {
    type.Base<UpgradeHandlerBase>()
        .Field("type", &UpgradeSkillHandler::type)
        .Field("_lockText", &UpgradeSkillHandler::_lockText);
}

void UpgradeSkillHandler::OnPointerClick(PointerEvent&) {
    if (!BaseUI::IsInteractable()) {
        return;
    }
    if (_onClick) {
        _onClick(type);
    }
    PlayClick();
}

void UpgradeSkillHandler::SetLevel(int32_t level, int32_t maxLevel) {
    Label* label = _levelText.Get();
    if (!label) {
        return;
    }
    // A level of -1 blanks the label and is tested before the maximum. Otherwise level 3 of 10
    // reads "Lv.3" and 10 of 10 reads "Max".
    if (level == -1) {
        label->SetText({});
    } else if (level == maxLevel) {
        label->SetText("Max");
    } else {
        label->SetText("Lv." + std::to_string(level));
    }
}

void UpgradeSkillHandler::SetLock(bool isLocked, int32_t pointRequired) {
    locked = isLocked;
    if (Label* lockText = _lockText.Get()) {
        // The text is written only when locking, since unlocking hides the label. With 40 points
        // required it reads "強化度40" with "開放" on the line below.
        if (isLocked) {
            lockText->SetText(Format("強化度{0}\n開放", pointRequired));
        }
        lockText->GetObject().SetActive(isLocked);
    }
    Shown(_levelPanel, !isLocked);
}

// Unlike the node button, this has no ship level gate and opens at once.
void UpgradeSkillHandler::SetUnLock() {
    locked = false;
    if (Label* lockText = _lockText.Get()) {
        lockText->GetObject().SetActive(false);
    }
    Shown(_levelPanel, true);
    // The same sprite test as in the node's SetUnlock: a picture not yet there is coloured by the
    // load's callback.
    if (Image* icon = _icon.Get(); icon && icon->sprite) {
        icon->color = {1, 1, 1, 1};
    }
}

void UpgradeSkillHandler::SetIcon(const std::string& iconName) {
    LoadIcon("SkillIcons/" + iconName);
}

} // namespace zorvan
