#pragma once

#include "core/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "framework/GameDefine.h"
#include "game/map/result/ShipExpCurve.h"

#include <functional>

namespace zorvan {

class FilledBarHelper;
class Graphic;
class Image;
class Label;
class RarityController;
class UITweenSequence;

/// What one ship gained in a battle or an expedition: its icon and stars, "+" and the experience gained, its level,
/// and a bar that fills from the old experience to the new one through every level gained, with a flash and a sound
/// at each level.
class ShipExpPlateHandler : public Component {
public:
    float lvUpEffectDuration = 0.2f;
    float lvUpEffectTargetScale = 1.2f;
    /// Seconds of bar time per whole level.
    float expBarSpeedControl = 0.6f;

    Ref<UITweenSequence> _animationSeq;
    Ref<FilledBarHelper> _expBarHelper;
    Ref<Image> _icon;
    Ref<Label> _level;
    Ref<Label> _expGet;
    Ref<Graphic> _frameCopy;
    Ref<RarityController> _rarityController;

    /// The level shown; every value goes into `_level`.
    ReactiveProperty<int> _levelNow{0};
    float _expBarDuration = 0;

    /// Fills the plate and prepares the bar, which shows the old state.
    void SetData(const GameDefine::ExpInfo& expInfo);
    /// The in animation, then the bar; gives both lengths together, in seconds.
    float PlayAnimation();
    /// The in animation backwards; gives its length.
    float PlayReverseAnimation();
    /// One level gained.
    void OnLvUp();

    static void Reflect(TypeBuilder<ShipExpPlateHandler>& type);

protected:
    void Awake() override;

private:
    GameDefine::ExpInfo info;
    ShipExpCurve curve;
    std::function<void()> expBarAnimation;
};

} // namespace zorvan
