/*
 * Fills one ship's plate and plays its experience gain. SetData has to come before PlayAnimation,
 * because it shows the old state, plans the curve and stores the closure that runs the bar.
 * PlayAnimation hands that closure to the in animation, and the running bar reports level-ups to
 * OnLvUp. The level number travels through _levelNow, whose subscription from Awake writes the
 * label.
 */
#include "game/map/result/ShipExpPlateHandler.h"

#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/util/UtilityGraphics.h"
#include "ui/animation/UIAnimationExtension.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/FilledBarHelper.h"
#include "ui/widgets/InputGate.h"
#include "ui/widgets/RarityController.h"

#include <fmt/format.h>

namespace zorvan {

void ShipExpPlateHandler::Reflect(TypeBuilder<ShipExpPlateHandler>& type) {
    type.Field("lvUpEffectDuration", &ShipExpPlateHandler::lvUpEffectDuration)
        .Field("lvUpEffectTargetScale", &ShipExpPlateHandler::lvUpEffectTargetScale)
        .Field("expBarSpeedControl", &ShipExpPlateHandler::expBarSpeedControl)
        .Field("_animationSeq", &ShipExpPlateHandler::_animationSeq)
        .Field("_expBarHelper", &ShipExpPlateHandler::_expBarHelper)
        .Field("_icon", &ShipExpPlateHandler::_icon)
        .Field("_level", &ShipExpPlateHandler::_level)
        .Field("_expGet", &ShipExpPlateHandler::_expGet)
        .Field("_frameCopy", &ShipExpPlateHandler::_frameCopy)
        .Field("_rarityController", &ShipExpPlateHandler::_rarityController);
}

void ShipExpPlateHandler::Awake() {
    // The callbacks hold a Ref and test it before use, since they can run after the plate is gone.
    Ref<ShipExpPlateHandler> self(this);
    _levelNow
        .Subscribe([self](int level) {
            if (Label* label = self ? self->_level.Get() : nullptr) {
                label->SetText(std::to_string(level));
            }
        })
        .AddTo(Lifetime());
}

void ShipExpPlateHandler::SetData(const GameDefine::ExpInfo& expInfo) {
    info = expInfo;
    MasterDataManager& master = MasterDataManager::instance();
    if (Image* icon = _icon.Get()) {
        Utility::LoadImage(*icon, fmt::format("Ship/{}/Icon_L", info.shipId), nullptr).AddTo(Lifetime());
    }
    // A missing master row is logged, while a plate without a rarity controller just shows no
    // stars.
    if (auto row = master.masterShipData.Get(info.shipId); row && _rarityController) {
        _rarityController->SetRarity(row->Rarity);
    } else if (!row) {
        Log::Warning("ShipData[{}] not found.", info.shipId);
    }
    // Starts at the old level; OnLvUp counts up from here one level at a time.
    _levelNow.Set(info.previousLevel);
    if (Label* gained = _expGet.Get()) {
        // Experience is a running total across levels, so a plain difference is enough: from 50 to
        // 227 shows "+177".
        gained->SetText("+" + std::to_string(info.currentExp - info.previousExp));
    }
    curve = ShipExpCurve::Plan(info, master.masterShipExpData.GetAll());
    _expBarDuration += curve.duration;
    _expBarDuration *= expBarSpeedControl;
    if (FilledBarHelper* bar = _expBarHelper.Get()) {
        bar->SetValue(curve.startFill);
    }
    Ref<ShipExpPlateHandler> self(this);
    expBarAnimation = [self] {
        ShipExpPlateHandler* plate = self.Get();
        // The plate and bar are looked up when the animation starts, not when the data is set.
        // Without a bar the closure returns before input is blocked, as nothing would release the
        // block later.
        FilledBarHelper* bar = plate ? plate->_expBarHelper.Get() : nullptr;
        if (!bar) {
            return;
        }
        // Input stays shut while the bar runs; a bar dropped before it ends lets go of the block with it.
        std::shared_ptr<InputGate::Block> block = InputGate::PushShared();
        UIAnimationExtension::ExpBarAnimation(
            *bar, plate->info.previousExp, plate->info.currentExp, plate->_expBarDuration, plate->curve.bands,
            plate->curve.isMaxLevel,
            [self] {
                if (self) {
                    self->OnLvUp();
                }
            },
            [block] { block->Release(); });
    };
}

float ShipExpPlateHandler::PlayAnimation() {
    UITweenSequence* sequence = _animationSeq.Get();
    Ref<ShipExpPlateHandler> self(this);
    auto bar = [self] {
        if (self && self->expBarAnimation) {
            self->expBarAnimation();
        }
    };
    // Without an in animation the bar starts at once, and only its own time is returned.
    if (!sequence) {
        bar();
        return _expBarDuration;
    }
    return sequence->Play(bar) + _expBarDuration;
}

// Only the in animation is reversed; the bar and the level number keep their final state.
float ShipExpPlateHandler::PlayReverseAnimation() {
    UITweenSequence* sequence = _animationSeq.Get();
    return sequence ? sequence->PlayReverse() : 0.0f;
}

// Each effect is optional, but the level is raised in any case, so a missing frame or audio
// manager cannot leave the number behind.
void ShipExpPlateHandler::OnLvUp() {
    if (Graphic* frame = _frameCopy.Get()) {
        UIAnimationExtension::LevelUpEffect(*frame, lvUpEffectDuration, lvUpEffectTargetScale);
    }
    _levelNow.Set(_levelNow.Value() + 1);
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::LevelUp);
    }
}

} // namespace zorvan
