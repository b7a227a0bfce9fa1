/*
 * Sets up a label afresh for each number it shows and gives it back when its time is up.
 * InitDamage and InitHeal choose the look, text and side and hand them to Init, which resets what
 * an earlier use left behind, starts up to four tweens and arms the life timer. The timer calls
 * Return, and on the way back to the pool OnDespawned ends the tweens and the timer.
 */
#include "battle/view/effects/DamageText.h"

#include "battle/units/AttackInfo.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/effects/EffectPool.h"
#include "battle/view/effects/WorldAnchorFollow.h"
#include "core/Log.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

namespace zorvan {
std::shared_ptr<DamageTextParam> DamageText::GetParam(const DamageInfo& info) const {
    DamageEffect effect = info.DamageEffect;
    if (effect == DamageEffect::Slight) {
        return info.IsCrit ? m_SlightCritParam : m_SlightParam;
    }
    if (effect == DamageEffect::Moderate) {
        return info.IsCrit ? m_ModerateCritParam : m_ModerateParam;
    }
    if (effect == DamageEffect::Severe) {
        return info.IsCrit ? m_SevereCritParam : m_SevereParam;
    }
    // An unknown class is logged but still gets a number, in the moderate look.
    Log::Error("Unknown DamageEffect {}", int(effect.Value));
    return info.IsCrit ? m_ModerateCritParam : m_ModerateParam;
}

void DamageText::InitDamage(const DamageInfo& info, glm::vec3 worldPos) {
    UnitLogic* source = info.Source();
    // A hit without a source drifts as a player's hit does.
    UnitSide side = source ? source->Side() : UnitSide::Player;
    Init(GetParam(info), worldPos, fmt::format("{}", info.Damage), side);
}

void DamageText::InitHeal(int value, glm::vec3 worldPos, UnitSide side) {
    Init(m_HealParam, worldPos, fmt::format("+{}", value), side);
}

void DamageText::Init(const std::shared_ptr<DamageTextParam>& param, glm::vec3 worldPos, const std::string& message,
                      UnitSide side) {
    if (!param) {
        // With no look set there is nothing to show, so the label goes back at once instead of
        // staying out with its old text.
        Return();
        return;
    }
    if (!rt) {
        rt = &GetObject().GetOrAddComponent<RectTransform>();
    }
    if (!text) {
        text = GetObject().GetComponent<Label>();
    }
    // Must come before the resets below: a tween left from an earlier use would go on writing over
    // the new size and position.
    KillTweens();
    glm::vec2 anchor = BattleViewport(worldPos);
    // Both anchors on one point pin the label there, and anchoredPosition becomes the offset from
    // it, so the x and y tweens start from 0.
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetAnchoredPosition({0, 0});
    GetObject().transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (text) {
        text->SetText(message);
        text->color = param->Color;
        text->fontSize = param->Size;
        if (shadow) {
            shadow->SetText(message);
            shadow->fontSize = param->Size;
        }
        // CanTween is given the value the label starts from: its font size here, 0 for the drift
        // and the turn.
        if (param->TweenSize.CanTween(param->Size)) {
            Ref<Label> label(text);
            tweens[0] = param->TweenSize.Make([this, label](float value, float duration) {
                return Tweens::Float(
                    *text, [label] { return label ? label->fontSize : 0.0f; },
                    [label, copy = shadow](float size) {
                        // The number and its copy are checked separately, because shadow may be
                        // unset or either may be gone by the time a step runs.
                        if (label) {
                            label->fontSize = size;
                        }
                        if (copy) {
                            copy->fontSize = size;
                        }
                    },
                    value, duration);
            });
        }
    }
    // Mirrors only the sideways drift: a TweenX value of 40 leads to 40 for the player side and to
    // -40 otherwise. Rise and turn are the same for both.
    float sign = side == UnitSide::Player ? 1.0f : -1.0f;
    Ref<RectTransform> rect(rt);
    if (param->TweenX.CanTween(0)) {
        tweens[1] = param->TweenX.Make([this, rect, sign](float value, float duration) {
            return Tweens::Float(
                *rt, [rect] { return rect ? rect->anchoredPosition.x : 0.0f; },
                [rect](float x) {
                    if (rect) {
                        // Each axis tween reads the other axis anew at every step, so x and y can
                        // run together without undoing each other.
                        rect->SetAnchoredPosition({x, rect->anchoredPosition.y});
                    }
                },
                sign * value, duration);
        });
    }
    if (param->TweenY.CanTween(0)) {
        tweens[2] = param->TweenY.Make([this, rect](float value, float duration) {
            return Tweens::Float(
                *rt, [rect] { return rect ? rect->anchoredPosition.y : 0.0f; },
                [rect](float y) {
                    if (rect) {
                        rect->SetAnchoredPosition({rect->anchoredPosition.x, y});
                    }
                },
                value, duration);
        });
    }
    if (param->TweenRotateZ.CanTween(0)) {
        tweens[3] = param->TweenRotateZ.Make([this](float value, float duration) {
            return Tweens::Rotate(GetObject(), glm::vec3(0, 0, value), duration);
        });
    }
    Ref<DamageText> self(this);
    // A timer still running from an earlier use would send the label back in the middle of this
    // one.
    life.Dispose();
    life = ViewTimer(FixedPoint::FromFloat(param->Duration)).Subscribe([self](int32_t) {
        if (self) {
            self->Return();
        }
    });
    // The engine's canvas lays out and draws its labels anew every frame, so the new text needs no rebuild.
}

void DamageText::Return() {
    // A label that its pool no longer counts as spawned is left alone, so a second Return does
    // nothing. One that never came from a pool is only hidden.
    if (pool && pool->IsSpawned(GetObject())) {
        pool->Despawn(GetObject());
    } else if (!pool) {
        GetObject().SetActive(false);
    }
}

void DamageText::KillTweens() {
    for (Tween& tween : tweens) {
        tween.Kill();
        // The emptied slot keeps no handle to the ended tween, as the next look may not fill all
        // four.
        tween = Tween();
    }
}

// Remembers the pool that Return gives the label back to. GetComponent adds nothing, so rt may
// stay null here and Init then creates it.
void DamageText::OnSpawned(Pool& from) {
    pool = &from;
    if (!rt) {
        rt = GetObject().GetComponent<RectTransform>();
    }
    if (!text) {
        text = GetObject().GetComponent<Label>();
    }
}

void DamageText::OnDespawned(Pool&) {
    KillTweens();
    life.Dispose();
}

void DamageText::Reflect(TypeBuilder<DamageText>& type) {
    type.Field("m_HealParam", &DamageText::m_HealParam)
        .Field("m_SlightParam", &DamageText::m_SlightParam)
        .Field("m_SlightCritParam", &DamageText::m_SlightCritParam)
        .Field("m_ModerateParam", &DamageText::m_ModerateParam)
        .Field("m_ModerateCritParam", &DamageText::m_ModerateCritParam)
        .Field("m_SevereParam", &DamageText::m_SevereParam)
        .Field("m_SevereCritParam", &DamageText::m_SevereCritParam)
        .Field("shadow", &DamageText::shadow);
}

} // namespace zorvan
