#pragma once

#include "battle/skills/SkillEvents.h"
#include "battle/units/SkillLogic.h"
#include "core/Subject.h"

namespace zorvan {

/// Launches `TorpedoCount` torpedoes at once with the skill's power, speed, reach and flooding bonus, each given
/// an offset spread evenly over `TotalOffset`; the members say what the offset means.
class TorpedoSkill : public CloneableData<TorpedoSkill, ActiveSkill>, public IObserveTorpedo {
public:
    Observable<std::shared_ptr<TorpedoLogic>> ObserveTorpedo() override { return subject->AsObservable(); }
    virtual int TorpedoCount() { return 1; }
    virtual FixedPoint TotalOffset() { return FixedPoint::One; }
    virtual FixedPoint PowerFactor() { return FixedPoint::One; }
    virtual FixedPoint TravelDist();
    virtual FixedPoint Speed();
    virtual FixedPoint FloodingRate() { return FixedPoint::Zero; }
    virtual void ModifyTorpedo(TorpedoLogic& torpedo, FixedPoint offset) {}

    UnitAnimMotion CutInMotion() const override { return UnitAnimMotion::Throw; }
    /// An enemy in the straight lane ahead, over the travel distance.
    bool CanCastStrict() override;
    void Reset() override;
    static void Reflect(TypeBuilder<TorpedoSkill>& type) { type.Base<ActiveSkill>(); }

protected:
    void OnDispose() override;
    SkillEventValue OnCast() override;
    /// The five parameters of the members after the first two, with their defaults.
    void AddTorpedoParams(FixedPoint offset, const char* offsetInfo);

private:
    Fresh<Subject<std::shared_ptr<TorpedoLogic>>> subject;
};

/// Torpedoes in parallel lanes across the rows.
class ParallelTorpedo final : public CloneableData<ParallelTorpedo, TorpedoSkill> {
public:
    FixedPoint PowerFactor() override { return GetParamValue(0); }
    int TorpedoCount() override { return GetParamValue(1).ToInt(); }
    FixedPoint TotalWidth() { return GetParamValue(2); }
    FixedPoint TotalOffset() override { return TotalWidth(); }
    FixedPoint TravelDist() override { return GetParamValue(3); }
    FixedPoint Speed() override { return GetParamValue(4); }
    FixedPoint FloodingRate() override { return GetParamValue(5); }
    void ModifyTorpedo(TorpedoLogic& torpedo, FixedPoint offset) override;
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    void Reset() override;
    static void Reflect(TypeBuilder<ParallelTorpedo>& type) { type.Base<TorpedoSkill>(); }
};

/// A fan of torpedoes.
class SpreadTorpedo final : public CloneableData<SpreadTorpedo, TorpedoSkill> {
public:
    FixedPoint PowerFactor() override { return GetParamValue(0); }
    int TorpedoCount() override { return GetParamValue(1).ToInt(); }
    FixedPoint TotalAngle() { return GetParamValue(2); }
    FixedPoint TotalOffset() override { return TotalAngle(); }
    FixedPoint TravelDist() override { return GetParamValue(3); }
    FixedPoint Speed() override { return GetParamValue(4); }
    FixedPoint FloodingRate() override { return GetParamValue(5); }
    void ModifyTorpedo(TorpedoLogic& torpedo, FixedPoint offset) override;
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    void Reset() override;
    static void Reflect(TypeBuilder<SpreadTorpedo>& type) { type.Base<TorpedoSkill>(); }
};

} // namespace zorvan
