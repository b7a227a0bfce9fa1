#pragma once

#include "battle/units/SkillLogic.h"
#include "core/CompositeDisposable.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// An active skill made of other active skills: one cast casts its items one after another, with a pause after
/// each, and plays extra motions of the ship on a schedule. The first item brings the cut-in and each item its own
/// view; the combo itself has neither.
class ComboActiveSkill final : public CloneableData<ComboActiveSkill, ActiveSkill> {
public:
    struct Item {
        /// An active skill asset; at run time the combo's own copy.
        std::shared_ptr<ActiveSkill> Skill;
        /// This item does not block the combo's `CanCast`.
        bool IgnoreCanCast = false;
        /// The wait after this item was cast before the next one is tried.
        FixedPoint PauseAfterCast;

        static void Reflect(TypeBuilder<Item>& type);
    };
    struct MotionItem {
        std::string Motion;
        FixedPoint Delay;

        static void Reflect(TypeBuilder<MotionItem>& type);
    };

    int CanCastStrictIndex = 0;
    int LoadSkillRangeIndex = 0;
    std::vector<Item> Items;
    std::vector<MotionItem> ExtraMotions;

    bool ShowCutIn() const override { return false; }
    /// The base test, and every item either ignored, without a skill, or castable.
    bool CanCast() override;
    bool CanCastStrict() override;
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    void OnPreload(AssetRequests& queue) override;
    /// Authoring: the items' parameters as the combo's own, labelled "item-param-label".
    void CopyParamListFromItems();
    void Reset() override;
    void WriteState(StateWriter& out) const override;
    static void Reflect(TypeBuilder<ComboActiveSkill>& type);

protected:
    void OnAwake() override;
    void OnInit() override;
    void OnDispose() override;
    SkillEventValue OnCast() override;

private:
    /// One cast's way through the items.
    struct Run {
        size_t next = 0;
        Disposable wait;
    };
    void Continue(const std::shared_ptr<Run>& run);

    Fresh<CompositeDisposable> cancel;
    Fresh<std::vector<std::shared_ptr<Run>>> runs;
};

} // namespace zorvan
