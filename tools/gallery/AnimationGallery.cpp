/*
 * Plays a page of interface animations and reports their progress in labels. Start calls the same
 * handlers as the buttons, so the page opens in motion and a click replays a part. The handlers
 * look up their widget first and skip it when it is not set. Callbacks that may fire later hold a
 * Ref to the page or label and check it before use. Update shows on every frame whether animations
 * are blocking input.
 */
#include "AnimationGallery.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "ui/animation/AnimationStack.h"
#include "ui/animation/BlinkAnimation.h"
#include "ui/animation/EnergyBarAnimation.h"
#include "ui/animation/ExpBarAnimation.h"
#include "ui/animation/FixSpeedTrail.h"
#include "ui/animation/ImageStretchAnimation.h"
#include "ui/animation/UIAnimationExtension.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UITweenSequence.h"

#include <fmt/format.h>

namespace zorvan {

// Registers members under the string names by which they are looked up, so a renamed member needs
// its string considered too.
void AnimationGallery::Reflect(TypeBuilder<AnimationGallery>& type) {
    type.Field("card", &AnimationGallery::card)
        .Field("exp", &AnimationGallery::exp)
        .Field("level", &AnimationGallery::level)
        .Field("levelUp", &AnimationGallery::levelUp)
        .Field("energy", &AnimationGallery::energy)
        .Field("energyValue", &AnimationGallery::energyValue)
        .Field("radial", &AnimationGallery::radial)
        .Field("lines", &AnimationGallery::lines)
        .Field("lanes", &AnimationGallery::lanes)
        .Field("reward", &AnimationGallery::reward)
        .Field("trail", &AnimationGallery::trail)
        .Field("inputState", &AnimationGallery::inputState)
        .Field("status", &AnimationGallery::status)
        .Method("OnClickIn", &AnimationGallery::OnClickIn)
        .Method("OnClickOut", &AnimationGallery::OnClickOut)
        .Method("OnClickGauges", &AnimationGallery::OnClickGauges)
        .Method("OnClickReward", &AnimationGallery::OnClickReward)
        .Method("OnClickRewardClose", &AnimationGallery::OnClickRewardClose)
        .Method("OnClickTrail", &AnimationGallery::OnClickTrail);
}

void AnimationGallery::Start() {
    OnClickIn();
    OnClickGauges();
    OnClickReward();
    OnClickTrail();
}

void AnimationGallery::Update() {
    if (Label* label = inputState.Get()) {
        // The count is polled and not pushed: zero blocks means input is accepted, and any other
        // number is shown in the label.
        size_t blocks = AnimationStack::Count();
        label->text = blocks == 0 ? "入力 受付中" : fmt::format("入力 演出中（{}）", blocks);
        label->color = blocks == 0 ? Color::Hex(0xD7FFD2FF) : Color::Hex(0xFFAF3CFF);
    }
}

void AnimationGallery::Say(const char* text) {
    if (Label* line = status.Get()) {
        line->text = text;
    }
}

void AnimationGallery::OnClickIn() {
    if (UIAnimationProcessController* controller = card.Get()) {
        Ref<AnimationGallery> self(this);
        // The callback writes the arrival message over the opening message set below once the
        // controller reports the end.
        controller->PlayAnimation([self] {
            if (self) {
                self->Say("指令書が届きました");
            }
        });
        Say("指令書を開いています…");
    }
}

void AnimationGallery::OnClickOut() {
    if (UIAnimationProcessController* controller = card.Get()) {
        Ref<AnimationGallery> self(this);
        controller->PlayReverseAnimation([self] {
            if (self) {
                self->Say("指令書を閉じました");
            }
        });
    }
}

void AnimationGallery::OnClickGauges() {
    // The level is put back to 12 before the bar starts, so a replay does not count on from the
    // last run.
    levelShown = 12;
    if (Label* label = level.Get()) {
        label->text = "Lv.12";
    }
    if (ExpBarAnimation* bar = exp.Get()) {
        // The bar starts half full, at 1250 between 1200 and 1300. It then runs to 1460, past 1300
        // and 1400, and ends at 60 of 100 in the third range. The callback adds one level per
        // call, so one call at each of the two crossings leaves Lv.14.
        bar->SetInitValue(1200, 1300, 1250);
        Ref<AnimationGallery> self(this);
        bar->SetData(1250, 1460, {{1200, 1300}, {1300, 1400}, {1400, 1500}}, false, [self] {
            if (!self) {
                return;
            }
            self->levelShown += 1;
            if (Label* label = self->level.Get()) {
                label->text = fmt::format("Lv.{}", self->levelShown);
            }
            if (Graphic* glow = self->levelUp.Get()) {
                // Alpha and scale are restored first, so that the effect starts from the same
                // state at every level-up, whatever the previous one left behind.
                glow->color.a = 1;
                glow->GetObject().transform.SetLocalScale(glm::vec3(1));
                UIAnimationExtension::LevelUpEffect(*glow, 0.5f, 1.6f);
            }
        });
        bar->PlayAnimation(0.2f, 1.6f);
    }
    if (EnergyBarAnimation* bar = energy.Get()) {
        // With a range of 0 to 100 the raw value can be shown as a percentage, and the bar ends at
        // 80%.
        bar->SetInitValue(0, 100);
        Ref<Label> value = energyValue;
        bar->SetData(80, [value](int v) {
            if (value) {
                value->text = fmt::format("{}%", v);
            }
        });
        bar->PlayAnimation(0.2f, 1.2f);
    }
    if (ImageStretchAnimation* gauge = radial.Get()) {
        gauge->PlayAnimation(0.2f, 1.0f);
    }
    if (BlinkAnimation* blink = lines.Get()) {
        // The lines blink only if the widget uses its own duration, since that duration is what is
        // passed on here.
        if (blink->IsUseOwnDuration()) {
            blink->PlayAnimation(0.3f, blink->duration);
        }
    }
    UIAnimationExtension::GroupStretchUIAnimation(lanes, eStretchDirection::LeftToRight, 0.35f, 0.12f, {0, 0},
                                                  Ease::OutCirc);
}

void AnimationGallery::OnClickReward() {
    if (UITweenSequence* sequence = reward.Get()) {
        Ref<AnimationGallery> self(this);
        sequence->Play(
            [self] {
                if (self) {
                    self->Say("報酬を受け取りました");
                }
            },
            false, 0.1f);
    }
}

void AnimationGallery::OnClickRewardClose() {
    if (UITweenSequence* sequence = reward.Get()) {
        // The empty callback leaves the status line as it was when the plate has closed.
        sequence->PlayReverse({}, false, 0);
    }
}

void AnimationGallery::OnClickTrail() {
    if (FixSpeedTrail* marker = trail.Get()) {
        // The flag changes only when the marker exists, so it stays in step with the calls made to
        // it. Start makes the first call, which sets the marker moving; the next click stops it.
        if (trailRunning) {
            marker->Stop();
        } else {
            marker->StartMove();
        }
        trailRunning = !trailRunning;
    }
}

} // namespace zorvan
