/*
 * Maps the equipment sort key to its caption, looked up by text id.
 */
#include "game/equipment/EquipSortKeyText.h"

#include "framework/TextLookup.h"

namespace zorvan {

std::optional<std::string> EquipSortKeyText(EquipTempData::eFirstType firstType) {
    switch (firstType) {
    case EquipTempData::eFirstType::Rarity:
        return TextLookup::Get("common0043");
    case EquipTempData::eFirstType::Upgrade:
        return TextLookup::Get("common0044");
    case EquipTempData::eFirstType::GainTime:
        return TextLookup::Get("property0059");
    case EquipTempData::eFirstType::Cost:
        return TextLookup::Get("property0058");
    }
    // Reached only by a value outside the enumerators above, such as a number cast to the type;
    // the caller then gets no text.
    return std::nullopt;
}

} // namespace zorvan
