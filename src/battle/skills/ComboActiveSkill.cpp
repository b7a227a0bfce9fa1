/*
 * Casts a list of sub-skills in order from one resumable loop. OnAwake swaps each asset for a
 * private copy, OnInit binds the copies to the combo's owner and level, and OnCast starts a Run
 * that Continue carries from item to item, with a timer for each pause. The extra motions run
 * beside this on their own timers, counted from the cast and not from the items. Runs are kept per
 * cast, while the motion timers share one container that each new cast empties.
 */
#include "battle/skills/ComboActiveSkill.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/units/BattleState.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvan {

void ComboActiveSkill::Item::Reflect(TypeBuilder<Item>& type) {
    type.Field("Skill", &Item::Skill)
        .Field("IgnoreCanCast", &Item::IgnoreCanCast)
        .Field("PauseAfterCast", &Item::PauseAfterCast);
}

void ComboActiveSkill::MotionItem::Reflect(TypeBuilder<MotionItem>& type) {
    type.Field("Motion", &MotionItem::Motion).Field("Delay", &MotionItem::Delay);
}

void ComboActiveSkill::Reset() {
    ActiveSkill::Reset();
    Visual = "ComboActiveSkill";
    ParamList().clear();
}

void ComboActiveSkill::OnAwake() {
    ActiveSkill::OnAwake();
    for (Item& item : Items) {
        if (!item.Skill) {
            continue;
        }
        // Each combo owns its sub-skills; with no cooldown of their own they wait only the floor of 0.1 s.
        auto copy = std::dynamic_pointer_cast<ActiveSkill>(item.Skill->CloneData());
        copy->InitialCooldown = FixedPoint::Zero;
        copy->DefaultCooldown = FixedPoint::Zero;
        copy->BattleAwake();
        // From here on the item refers to the copy, so initialising, casting and disposing it
        // leave the asset alone.
        item.Skill = copy;
    }
}

void ComboActiveSkill::OnInit() {
    ActiveSkill::OnInit();
    CutInMotionOverride.clear();
    bool first = true;
    for (Item& item : Items) {
        if (!item.Skill) {
            continue;
        }
        item.Skill->Init(Owner, Level(), false);
        // The cut-in stays with the first item that has a skill, which need not be item 0: if item
        // 0 is empty, item 1 keeps its own. It is dropped after Init and on the combo's copy only.
        if (!first) {
            item.Skill->CutIn.reset();
        }
        first = false;
    }
}

void ComboActiveSkill::OnDispose() {
    for (Item& item : Items) {
        if (item.Skill) {
            item.Skill->Dispose();
        }
    }
    cancel->Dispose();
    ActiveSkill::OnDispose();
}

bool ComboActiveSkill::CanCast() {
    if (!ActiveSkill::CanCast()) {
        return false;
    }
    return std::all_of(Items.begin(), Items.end(),
                       [](const Item& item) { return item.IgnoreCanCast || !item.Skill || item.Skill->CanCast(); });
}

bool ComboActiveSkill::CanCastStrict() {
    // An index outside the list, such as -1, switches the strict test off instead of refusing the
    // cast. An item without a skill has the same effect.
    if (CanCastStrictIndex < 0 || static_cast<size_t>(CanCastStrictIndex) >= Items.size()) {
        return true;
    }
    const auto& skill = Items[static_cast<size_t>(CanCastStrictIndex)].Skill;
    return !skill || skill->CanCastStrict();
}

void ComboActiveSkill::OnLoadSkillRange(std::vector<LineParam>& lines) {
    // Here an index outside the list means that no range lines are drawn.
    if (LoadSkillRangeIndex < 0 || static_cast<size_t>(LoadSkillRangeIndex) >= Items.size()) {
        return;
    }
    if (const auto& skill = Items[static_cast<size_t>(LoadSkillRangeIndex)].Skill) {
        skill->OnLoadSkillRange(lines);
    }
}

void ComboActiveSkill::OnPreload(AssetRequests& queue) {
    ActiveSkill::OnPreload(queue);
    for (Item& item : Items) {
        if (item.Skill) {
            item.Skill->OnPreload(queue);
        }
    }
}

void ComboActiveSkill::CopyParamListFromItems() {
    // Emptied first, so that calling this again rebuilds the list instead of doubling it.
    ParamList().clear();
    for (size_t i = 0; i < Items.size(); ++i) {
        if (!Items[i].Skill) {
            continue;
        }
        const auto& params = Items[i].Skill->ParamList();
        for (size_t j = 0; j < params.size(); ++j) {
            if (!params[j]) {
                continue;
            }
            // A separate Param, so the new label does not show up on the item's own parameter.
            auto copy = std::make_shared<Param>(*params[j]);
            // Parameter 0 of item 1 with the label PowerFactor becomes "1-0-PowerFactor". Skipped
            // items and parameters still count, so the numbers match the positions in Items and in
            // the item's list.
            copy->Info = fmt::format("{}-{}-{}", i, j, params[j]->Info);
            ParamList().push_back(copy);
        }
    }
}

SkillEventValue ComboActiveSkill::OnCast() {
    auto run = std::make_shared<Run>();
    runs->push_back(run);
    // The first item is tried within this call, before any extra motion is scheduled.
    Continue(run);
    // Drops motions still pending from an earlier cast; the items of that cast carry on, as their
    // timers are kept in their own runs.
    cancel->Clear();
    for (const MotionItem& motion : ExtraMotions) {
        UnitLogic* owner = Owner;
        std::string name = motion.Motion;
        // A delay of 0 plays inside the subscription: keep the handle out of the way until it returns.
        Disposable handle = LsObservable::Timer(motion.Delay).Subscribe([owner, name](int32_t) {
            if (owner) {
                owner->PlaySpecialMotion(name, SkillMotionPriority, false);
            }
        });
        cancel->Add(handle);
    }
    return {};
}

// With pauses of 0.5, 0.3 and 0, the first call casts item 0 and waits, the second casts item 1
// and waits, and the third casts item 2 and removes the run.
void ComboActiveSkill::Continue(const std::shared_ptr<Run>& run) {
    try {
        while (run->next < Items.size()) {
            // next moves on before the cast, so a resumed call starts with the following item.
            Item& item = Items[run->next++];
            // An item that fails to cast is passed over together with its pause and is not tried
            // again in this cast. This can also happen to an item with IgnoreCanCast, which only
            // keeps it from blocking the combo's own test.
            if (!TryCast(item.Skill.get(), false)) {
                continue;
            }
            // A pause of 0.5 waits 0.49; a pause of 0.01 or less sets no timer and the next item
            // follows in the same call.
            FixedPoint wait = item.PauseAfterCast - FixedPoint(1) / FixedPoint(100);
            if (wait > FixedPoint::Zero) {
                run->wait = LsObservable::Timer(wait).Subscribe([this, run](int32_t) { Continue(run); });
                return;
            }
        }
    } catch (const std::exception& error) {
        Log::Error("ComboActiveSkill: {}", error.what());
    }
    auto& list = *runs;
    // A last item with a pause keeps its run listed until that pause is over, although nothing is
    // left to cast.
    list.erase(std::remove(list.begin(), list.end(), run), list.end());
}

void ComboActiveSkill::WriteState(StateWriter& out) const {
    ActiveSkill::WriteState(out);
    for (const auto& run : *runs) {
        out.Int("run", static_cast<int64_t>(run->next));
    }
    for (const Item& item : Items) {
        // The block is written even for an item without a skill, so the blocks stay in step with
        // Items.
        out.Begin("item");
        if (item.Skill) {
            item.Skill->WriteState(out);
        }
        out.End();
    }
}

void ComboActiveSkill::Reflect(TypeBuilder<ComboActiveSkill>& type) {
    type.Base<ActiveSkill>()
        .Field("CanCastStrictIndex", &ComboActiveSkill::CanCastStrictIndex)
        .Field("LoadSkillRangeIndex", &ComboActiveSkill::LoadSkillRangeIndex)
        .Field("Items", &ComboActiveSkill::Items)
        .Field("ExtraMotions", &ComboActiveSkill::ExtraMotions);
}

} // namespace zorvan
