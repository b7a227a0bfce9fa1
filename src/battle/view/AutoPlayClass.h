#pragma once

#include "battle/units/AutoPlayer.h"

#include <string>

namespace zorvan {

/// The auto-battle modes in the order the HUD's button steps through them, and their labels.
class AutoPlayClass {
public:
    /// `Manual` to `Semi` to `Auto` and back; any other value goes to `Manual`.
    static AutoPlayType NextType(AutoPlayType type);
    /// "MANUAL", "SEMI", "AUTO"; empty for any other value.
    static std::string GetText(AutoPlayType type);
};

} // namespace zorvan
