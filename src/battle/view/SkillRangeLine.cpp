/*
 * Shows a skill's range as lines on the water that move with the skill's owner. ShowSkillRange
 * asks the skill for its lines, spawns an object for each and hands back one handle that removes
 * them together. Init copies the parameters and draws at once; lines with an OnUpdate callback are
 * then redrawn in each late visualize step. The objects are reused, so OnDisable wipes what Init
 * set.
 */
#include "battle/view/SkillRangeLine.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/LineRenderer.h"
#include "battle/view/Spawner.h"
#include "battle/view/UnitVisual.h"
#include "core/CompositeDisposable.h"
#include "engine/scene/Object.h"

namespace zorvan {

namespace {

glm::vec3 ToView(FixedVector v) {
    return {v.x.ToFloat(), v.y.ToFloat(), v.z.ToFloat()};
}

FixedVector ToFixed(glm::vec3 v) {
    return {FixedPoint::FromFloat(v.x), FixedPoint::FromFloat(v.y), FixedPoint::FromFloat(v.z)};
}

} // namespace

void SkillRangeLine::Reflect(TypeBuilder<SkillRangeLine>& type) {
    type.Field("Line", &SkillRangeLine::Line);
}

void SkillRangeLine::Awake() {
    if (!Line) {
        if (auto* found = GetObject().GetComponentInChildren<LineRenderer>(true)) {
            Line = Ref<LineRenderer>(found);
        }
    }
}

void SkillRangeLine::Init(const LineParam& param, UnitVisual& visual) {
    Param = param;
    Visual = Ref<UnitVisual>(&visual);
    initialised = true;
    // Must come before Apply, which reads this position for the callback and for lines in local
    // space.
    GetObject().transform.SetPosition(visual.GetObject().transform.Position());
    Apply();
    // Ends the redraw of an earlier Init even if the new line has no callback, so two never run
    // side by side.
    redraw.Dispose();
    if (Param.OnUpdate) {
        Ref<SkillRangeLine> self(this);
        redraw = LsObservable::EveryLateVisualize().Subscribe([self](int32_t) {
            if (self) {
                self->Apply();
            }
        });
    }
}

void SkillRangeLine::Apply() {
    LineRenderer* line = Line.Get();
    // Before Init and after OnDisable there are no parameters worth drawing.
    if (!line || !initialised) {
        return;
    }
    if (Param.OnUpdate) {
        // Called before the ends are read, so that any change it makes to Param is drawn in the
        // same pass.
        Param.OnUpdate(Param, ToFixed(GetObject().transform.Position()));
    }
    glm::vec3 start = ToView(Param.Start);
    glm::vec3 end = ToView(Param.End);
    if (!Param.UseWorldSpace) {
        // The line's own plane: its x and z are the object's local x and y.
        const Transform& transform = GetObject().transform;
        // The battle's z becomes the local y: a start of (2, 0, 5) is transformed as the local
        // point (2, 5, 0).
        start = transform.TransformPoint({start.x, start.z, 0});
        end = transform.TransformPoint({end.x, end.z, 0});
    }
    // Both ends get the same height just above the plane y 0, whatever height the parameters or
    // the transform gave.
    start.y = end.y = 0.03f;
    line->points = {start, end};
    line->width = (Param.Width + Param.ExtraWidth).ToFloat();
}

void SkillRangeLine::Update() {
    if (UnitVisual* owner = Visual.Get()) {
        GetObject().transform.SetPosition(owner->GetObject().transform.Position());
    }
}

void SkillRangeLine::OnDisable() {
    // The redraw stops first, then the fields are reset, so a reused object neither follows its
    // last owner nor draws the old line.
    redraw.Dispose();
    Param = LineParam{};
    Visual = Ref<UnitVisual>();
    initialised = false;
}

Disposable ShowSkillRange(ActiveSkill* skill, float extraWidth) {
    UnitLogic* owner = skill ? skill->Owner : nullptr;
    UnitVisual* view = UnitVisual::Get(owner);
    BattleViewAssets* assets = BattleViewAssets::Instance();
    // IsAlive rejects a null owner too, so past this point both `owner` and `skill` can be
    // dereferenced.
    if (!IsAlive(owner) || !view || !assets) {
        return {};
    }
    std::vector<LineParam> lines;
    skill->OnLoadSkillRange(lines);
    std::string path = assets->Core(owner->Side() == UnitSide::Player ? "SkillRangeLine" : "SkillRangeLine_Enemy");
    if (lines.empty() || path.empty()) {
        return {};
    }
    auto group = std::make_shared<CompositeDisposable>();
    for (LineParam& line : lines) {
        Spawner spawned(path);
        SkillRangeLine* range = spawned.Transform() ? spawned.Transform()->GetComponent<SkillRangeLine>() : nullptr;
        // An object without the component is given back at once, and the remaining lines are still
        // tried.
        if (!range) {
            spawned.Despawn();
            continue;
        }
        group->Add(Disposable(spawned.OutDespawn()));
        // Must precede Init, which copies the parameter; a Width of 1 with 0.5 extra is drawn 1.5
        // wide.
        line.SetExtraWidth(FixedPoint::FromFloat(extraWidth));
        range->Init(line, *view);
    }
    // The lines go with their owner.
    owner->ObserveDie().Subscribe([group](const DamageInfoPtr&) { group->Dispose(); }).AddTo(*group);
    // The handle and the death subscription share one group, so whichever comes first removes the
    // lines.
    return Disposable([group] { group->Dispose(); });
}

} // namespace zorvan
