#pragma once

#include "battle/units/BattleSE.h"
#include "battle/units/BattleTypes.h"
#include "core/Disposable.h"
#include "core/FixedPoint.h"

#include <glm/glm.hpp>

namespace zorvan {

class UnitVisual;

/// Where the unit views and the HUD hand over to the effect views (sounds and voices, HP bars, damage numbers,
/// shells, torpedoes, aircraft, cut-ins and camera shakes), which are built beside them. Each call does what its
/// name says through the effect view of that kind, and nothing while the battle has none.
class EffectSeams {
public:
    enum class Shake { Weak = 0, Medium = 1, Strong = 2 };

    static void PlaySE(eBattleSEType se);
    /// A ship's line of the given kind; an effect line plays on the effect channel.
    static void PlayVoice(int shipId, int serifType, bool isEffect);
    /// A line of the given kind from any ship whose voices are there.
    static void PlayVoiceFromRandom(int serifType);
    static void ShakeCamera(Shake level);

    /// The HP bar of a unit view, made when the view is set up.
    static void CreateHpBar(UnitVisual& view, bool isFriend);
    static void SetHpBarVisible(UnitVisual& view, bool visible);
    static void SetBurn(UnitVisual& view, bool on);
    static void SetFlood(UnitVisual& view, bool on);
    static void DisposeHpBar(UnitVisual& view);

    static void ShowDamage(const DamageInfoPtr& info, glm::vec3 position);
    static void ShowHeal(int amount, glm::vec3 position, bool playerSide);
    /// The view of a shot's shell or collider, from its start to its impact.
    static void CreateShotVisual(const BulletInfoPtr& info);
    static void CreateAircraftVisual(const std::shared_ptr<AircraftLogic>& group, UnitVisual& view);
    static void CreateTorpedoVisual(const std::shared_ptr<TorpedoLogic>& torpedo);
};

} // namespace zorvan
