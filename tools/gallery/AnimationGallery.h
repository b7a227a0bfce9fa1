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
/// bars and gauges, a reward plate played by a tween sequence, and the small animated widgets. The header shows
/// when the animations hold input.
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
    void Start() override;
    void Update() override;

private:
    void Say(const char* text);

    bool trailRunning = false;
    int levelShown = 12;
};

} // namespace zorvan
