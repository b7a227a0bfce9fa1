/*
 * Cycles the auto-battle mode and turns it into a label, without keeping any state.
 */
#include "battle/view/AutoPlayClass.h"

namespace zorvan {

AutoPlayType AutoPlayClass::NextType(AutoPlayType type) {
    switch (type) {
    case AutoPlayType::Manual:
        return AutoPlayType::Semi;
    case AutoPlayType::Semi:
        return AutoPlayType::Auto;
    default:
        // Auto wraps around here, together with any unknown value.
        return AutoPlayType::Manual;
    }
}

std::string AutoPlayClass::GetText(AutoPlayType type) {
    switch (type) {
    case AutoPlayType::Manual:
        return "MANUAL";
    case AutoPlayType::Semi:
        return "SEMI";
    case AutoPlayType::Auto:
        return "AUTO";
    }
    // Reached only by values outside the three modes.
    return {};
}

} // namespace zorvan
