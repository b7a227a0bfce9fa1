#pragma once

#include "battle/units/AssetRequests.h"
#include "engine/scene/Reflection.h"

#include <memory>

namespace zorvan {

class UnitLogic;

/// The data asset of an enemy add-on, copied per unit. An add-on may take over the unit's behaviour, its spawn
/// animation or its registration; the base takes over nothing.
class UnitAddon : public DataObject {
public:
    UnitLogic* Unit = nullptr;

    /// Stores the unit, runs `OnInit`, and `OnRegister` once the unit registers.
    void Init(UnitLogic* unit);

    virtual bool HandleAI() const { return false; }
    virtual bool HandleSpawnAnim() const { return false; }
    virtual bool HandleRegister() const { return false; }
    virtual void OnPreload(AssetRequests&) {}

protected:
    virtual void OnInit() {}
    virtual void OnRegister() {}
};

/// How an enemy behaves: a template started on a unit once it registers, until its death or the battle's end.
class BehaviourTemplate {
public:
    virtual ~BehaviourTemplate() = default;
    /// Starts the behaviour on the unit; disposing the result switches it off.
    virtual Disposable Start(UnitLogic& unit) = 0;
};

} // namespace zorvan
