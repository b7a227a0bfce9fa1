#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <vector>

namespace zorvan {

class BlinkAnimation;
class EnergyBarAnimation;
class ExpBarAnimation;
class FixSpeedTrail;
class Graphic;
class Image;
class ImageStretchAnimation;
class Label;
class RectTransform;
class UIAnimationProcessController;
class UITweenSequence;

/// The gallery's page of interface animations: an order card played in and out by its process controller, the
/// bars and gauges, a reward plate played by a tween sequence, and the small animated widgets. It keeps its own
/// animation stack, so that the header can show when input is held.
class AnimationGallery : public Component {
public:
    Ref<UIAnimationProcessController> card;
    Ref<ExpBarAnimation> exp;
    Ref<Label> level;
    Ref<Graphic> levelUp;
    Ref<EnergyBarAnimation> energy;
    Ref<Label> energyValue;
    Ref<ImageStretchAnimation> radial;
    Ref<BlinkAnimation> lines;
    std::vector<Ref<RectTransform>> lanes;
    Ref<UITweenSequence> reward;
    Ref<FixSpeedTrail> trail;
    Ref<Label> inputState;
    Ref<Label> status;

    void OnClickIn();
    void OnClickOut();
    void OnClickGauges();
    void OnClickReward();
    void OnClickRewardClose();
    void OnClickTrail();

    static void Reflect(TypeBuilder<AnimationGallery>& type);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Say(const char* text);

    std::vector<bool> stack;
    bool trailRunning = false;
    int levelShown = 12;
};

} // namespace zorvan
