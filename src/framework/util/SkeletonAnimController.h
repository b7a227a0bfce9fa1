#pragma once

#include "engine/animation/AnimClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Reflection.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvan {

/// Plays skeleton animations baked into ordinary clips, by name, and puts on skins by showing and hiding body
/// parts. It sits on baked character templates.
class SkeletonAnimController : public Component {
public:
    /// A skin: the parts shown without it, and the parts that replace them (same count and order).
    struct Changeset {
        std::string SkinName;
        std::vector<Ref<Object>> BodyBase;
        std::vector<Ref<Object>> BodyTarget;
        static void Reflect(TypeBuilder<Changeset>& type) {
            type.Field("SkinName", &Changeset::SkinName)
                .Field("BodyBase", &Changeset::BodyBase)
                .Field("BodyTarget", &Changeset::BodyTarget);
        }
    };
    /// A playable animation. `EventName` and `EventTime` are for the component's user; nothing here reads them.
    struct AnimationSet {
        std::string AnimationName;
        std::shared_ptr<const AnimClip> AnimationDat;
        std::string EventName;
        float EventTime = 0;
        /// A play that does not loop has run to its end.
        bool isComplete = false;
        static void Reflect(TypeBuilder<AnimationSet>& type) {
            type.Field("AnimationName", &AnimationSet::AnimationName)
                .Field("AnimationDat", &AnimationSet::AnimationDat)
                .Field("EventName", &AnimationSet::EventName)
                .Field("EventTime", &AnimationSet::EventTime);
        }
    };

    Ref<Animator> BakeAnimator;
    /// The skins that can be put on; a template that gives none leaves it empty.
    std::vector<Changeset> ChangedSkin;
    std::vector<AnimationSet> AnimationSets;

    void Init();
    /// The first changeset's base parts shown, every target part hidden.
    void ChangeBaseSkin();
    void SetAnimationFlag();
    /// None when there are no skins.
    std::optional<std::vector<std::string>> GetSkinNames() const;
    /// Puts on every changeset named `_name`; the others stay as they are.
    void ChangeTargetSkin(const std::string& _name);
    /// Plays the first set named `_animname`; an unknown name does nothing.
    void Play(const std::string& _animname, bool _isloop);

    static void Reflect(TypeBuilder<SkeletonAnimController>& type);

protected:
    void Awake() override;
};

} // namespace zorvan
