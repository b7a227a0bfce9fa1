#include "battle/units/UnitAddon.h"

#include "battle/units/UnitLogic.h"

namespace zorvan {

void UnitAddon::Init(UnitLogic* unit) {
    Unit = unit;
    OnInit();
    // The battle keeps the add-on until it ends, like the unit itself.
    unit->ObserveRegister().Subscribe([this](UnitLogic*) { OnRegister(); }).AddTo(unit->AutoDispose);
}

} // namespace zorvan
