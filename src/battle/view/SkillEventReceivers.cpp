/*
 * Two components that adapt a spawned effect to the skill event it receives. The first binds a
 * bone follower to the body of the event's unit in OnReceive, moves it in each LateUpdate and lets
 * go of the body when the effect is despawned. The second reads the skill's owner and reskins the
 * effect's skeletons once per event.
 */
#include "battle/view/SkillEventReceivers.h"

#include "battle/units/SkillLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/view/UnitVisual.h"
#include "battle/view/effects/AircraftSkins.h"
#include "engine/animation/skeleton/BoneFollower.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/scene/Object.h"

namespace zorvan {

void BoneFollowReceiver::Awake() {
    // A follower set in the asset is kept; the search is only the fallback.
    if (!Follower) {
        Follower = Ref<BoneFollower>(GetObject().GetComponentInChildren<BoneFollower>(true));
    }
    // The receiver moves it, after the unit views have moved in the frame.
    if (Follower) {
        Follower->SetEnabled(false);
    }
}

void BoneFollowReceiver::OnReceive(const SkillEventData& data) {
    UnitVisual* view = UnitVisual::Get(SkillEventTargetTypeClass::GetTarget(&data, Target));
    // FindBone answers below 0 for a bone the skeleton lacks. When any link is missing, the method
    // leaves the follower's binding as it is.
    if (!Follower || !view || !view->Anim || view->Anim->FindBone(BoneName) < 0) {
        return;
    }
    Follower->Bind(*view->Anim, BoneName);
}

void BoneFollowReceiver::OnDespawned(Pool&) {
    if (Follower) {
        // The object may be used again from the pool; without this it would go on following the
        // last unit's body until the next event binds it.
        Follower->skeleton = Ref<SkeletonPlayer>();
    }
}

void BoneFollowReceiver::LateUpdate() {
    if (!Follower) {
        return;
    }
    // Also the case before the first event has bound a body.
    if (!Follower->skeleton) {
        // The body went with its unit.
        Follower->skeleton = Ref<SkeletonPlayer>();
        return;
    }
    Follower->Follow();
}

void BoneFollowReceiver::Reflect(TypeBuilder<BoneFollowReceiver>& type) {
    type.Field("Target", &BoneFollowReceiver::Target)
        .Field("BoneName", &BoneFollowReceiver::BoneName)
        .Field("Follower", &BoneFollowReceiver::Follower);
}

void AircraftSkinReceiver::Awake() {
    // A list filled in the asset is taken as complete and nothing is added to it.
    if (SkeletonList.empty()) {
        for (SkeletonPlayer* player : GetObject().GetComponentsInChildren<SkeletonPlayer>(true)) {
            SkeletonList.emplace_back(player);
        }
    }
}

void AircraftSkinReceiver::OnReceive(const SkillEventData& data) {
    // A record may name no skill, and a skill may have no owner; the planes then keep the skin
    // they have.
    UnitLogic* owner = data.Skill ? data.Skill->Owner : nullptr;
    if (!owner) {
        return;
    }
    int skinId = GetDefaultAircraftSkinId(owner, DamageType);
    // An id of 0 or less means there is no skin to put on.
    if (skinId <= 0) {
        return;
    }
    for (const Ref<SkeletonPlayer>& player : SkeletonList) {
        ChangeAircraftSkin(player.Get(), skinId);
    }
}

void AircraftSkinReceiver::Reflect(TypeBuilder<AircraftSkinReceiver>& type) {
    type.Field("DamageType", &AircraftSkinReceiver::DamageType)
        .Field("SkeletonList", &AircraftSkinReceiver::SkeletonList);
}

} // namespace zorvan
