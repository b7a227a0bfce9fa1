#pragma once

#include "data/UnitAttr.h"

#include <map>

namespace zorvan {

/// Facts about the unit attributes that the battle and the screens ask for.
class UnitAttrClass {
public:
    /// The rate attributes (thousandths); the battle's modifiers take these as their percentage attributes.
    static const std::map<UnitAttr, bool>& IsPercentage();
    static const std::map<UnitAttr, bool>& SmallerIsBetterDict();
    static const std::map<UnitAttr, bool>& IsMultipliableDict();

    /// A change below zero of such an attribute helps, above zero harms.
    static bool SmallerIsBetter(UnitAttr attr);
    /// Effects multiply such an attribute by one plus their value instead of adding to it.
    static bool IsMultipliable(UnitAttr attr);
};

} // namespace zorvan
