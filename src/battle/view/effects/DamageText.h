#pragma once

#include "battle/units/BattleTypes.h"
#include "battle/units/UnitSide.h"
#include "battle/view/effects/DamageTextParam.h"
#include "core/Disposable.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>

namespace zorvan {

class Label;
class RectTransform;

/// The number that rises over a unit when it is hit or healed: a pooled label placed over the unit's anchor on the
/// screen, in one of seven looks, that drifts, turns and grows by its look's tweens and goes back to its pool after
/// the look's life in battle time. Its tweens and its life stand still while the battle is held.
class DamageText : public Component, public PoolReceiver {
public:
    std::shared_ptr<DamageTextParam> m_HealParam;
    std::shared_ptr<DamageTextParam> m_SlightParam;
    std::shared_ptr<DamageTextParam> m_SlightCritParam;
    std::shared_ptr<DamageTextParam> m_ModerateParam;
    std::shared_ptr<DamageTextParam> m_ModerateCritParam;
    std::shared_ptr<DamageTextParam> m_SevereParam;
    std::shared_ptr<DamageTextParam> m_SevereCritParam;
    /// A dark copy of the number behind it, so that it reads over sea and flashes alike; it follows the number's
    /// text and size.
    Ref<Label> shadow;

    /// Shows a hit's damage; it drifts to the side away from the attacker.
    void InitDamage(const DamageInfo& info, glm::vec3 worldPos);
    /// Shows a heal as "+{0}".
    void InitHeal(int value, glm::vec3 worldPos, UnitSide side);
    /// The look of a hit by its damage class and critical flag.
    std::shared_ptr<DamageTextParam> GetParam(const DamageInfo& info) const;

    void OnSpawned(Pool& pool) override;
    void OnDespawned(Pool& pool) override;

    static void Reflect(TypeBuilder<DamageText>& type);

private:
    void Init(const std::shared_ptr<DamageTextParam>& param, glm::vec3 worldPos, const std::string& message,
              UnitSide side);
    void Return();
    void KillTweens();

    Pool* pool = nullptr;
    RectTransform* rt = nullptr;
    Label* text = nullptr;
    /// Size, x, y and rotation: every tween a text may run, all ended when it goes back.
    std::array<Tween, 4> tweens;
    Disposable life;
};

} // namespace zorvan
