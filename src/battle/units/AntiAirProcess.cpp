/*
 * Fires a ship's anti-air guns on a repeating battle timer. The constructor subscribes `Do`, and
 * each tick rebuilds the target list by passing the enemy aircraft through `IsInAARange`, which
 * turns a position into a ship-relative offset and looks it up in the cell set of the ship's
 * pattern. A hit roll then decides whether one listed aircraft takes damage. Both random draws
 * come from `LsRand`, and the second is made only after the first succeeds.
 */
#include "battle/units/AntiAirProcess.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/lockstep/LsRand.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/Define.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "core/Log.h"

namespace zorvan {

namespace {

std::vector<FixedVector> Cells(std::initializer_list<std::pair<int, int>> cells) {
    std::vector<FixedVector> list;
    for (auto [x, z] : cells) {
        list.emplace_back(x, 0, z);
    }
    return list;
}

} // namespace

std::vector<FixedVector> AntiAirRangeClass::ForeGrids() {
    return Cells({{0, 0}, {1, 0}});
}

std::vector<FixedVector> AntiAirRangeClass::ThreesidesGrids() {
    return Cells({{0, 1}, {0, 0}, {1, 0}, {0, -1}});
}

std::vector<FixedVector> AntiAirRangeClass::FrontGrids() {
    return Cells({{1, 1}, {0, 0}, {1, 0}, {1, -1}});
}

std::vector<FixedVector> AntiAirRangeClass::AroundGrids() {
    return Cells({{0, 1}, {1, 1}, {0, 0}, {1, 0}, {0, -1}, {1, -1}});
}

const GridRange& AntiAirRangeClass::ToRange(AntiAirRange type) {
    static std::map<AntiAirRange, GridRange> table{
        {AntiAirRange::Disable, GridRange()},
        {AntiAirRange::Fore, GridRange(ForeGrids())},
        {AntiAirRange::Threesides, GridRange(ThreesidesGrids())},
        {AntiAirRange::Front, GridRange(FrontGrids())},
        {AntiAirRange::Around, GridRange(AroundGrids())},
    };
    auto found = table.find(type);
    if (found != table.end()) {
        return found->second;
    }
    Log::Error("Unknown AntiAirRange {}", static_cast<int32_t>(type));
    // Storing the empty range makes the next lookup of this value succeed, so the error is not
    // repeated. Inserting into a `std::map` leaves references returned earlier valid.
    return table.emplace(type, GridRange()).first->second;
}

bool AntiAirRangeClass::InRange(FixedVector position, AntiAirRange type) {
    return zorvan::InRange(position, ToRange(type));
}

bool UnitLogic::IsInAARange(const AircraftLogic& aircraft) const {
    // Height is checked first and then dropped: at y 3 or more an aircraft is out of reach
    // whatever cell it is over.
    if (aircraft.Pos.y >= FixedPoint(3)) {
        return false;
    }
    FixedVector relative = Norm(Side(), FixedVector(aircraft.Pos.x, 0, aircraft.Pos.z) - Pos());
    return AntiAirRangeClass::InRange(relative, Status->AntiAirRange);
}

UnitLogic::AntiAirProcess::AntiAirProcess(UnitLogic* unit)
    : unit(unit), enemies(&GameManager::AircraftsBySide(Opposite(unit->Side()))) {
    // The callback holds a bare `this`, so the subscription must end before the object does; the
    // destructor sees to that.
    cancel = LsObservable::Interval(Define::AntiAirInterval).Subscribe([this](int32_t) { Do(); });
}

UnitLogic::AntiAirProcess::~AntiAirProcess() {
    cancel.Dispose();
}

void UnitLogic::AntiAirProcess::Do() {
    if (GameManager::IsFinished()) {
        unit->IsAAing = false;
        Dispose();
        return;
    }
    targetList.clear();
    for (const auto& [id, aircraft] : *enemies) {
        if (unit->IsInAARange(*aircraft)) {
            targetList.push_back(aircraft.get());
        }
    }
    if (targetList.empty()) {
        unit->IsAAing = false;
        return;
    }
    // Set before the roll, so the ship counts as firing even on ticks that miss.
    unit->IsAAing = true;
    UnitStatus& status = *unit->Status;
    if (!LsRand::Roll(status.AntiAirHitRate)) {
        return;
    }
    FixedPoint damage = status.AntiAir->Final() * Define::AntiAirTickFactor;
    // The correction is a relative bonus: 0.2 turns 10 damage into 12.
    if (status.GlobalCorrection != FixedPoint::Zero) {
        damage = damage * (FixedPoint::One + status.GlobalCorrection);
    }
    int index = LsRand::Range(static_cast<int32_t>(targetList.size()));
    targetList[static_cast<size_t>(index)]->TakeDamage(damage);
}

void UnitLogic::AntiAirProcess::Dispose() {
    cancel.Dispose();
}

} // namespace zorvan
