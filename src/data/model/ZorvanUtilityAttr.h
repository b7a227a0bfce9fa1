#pragma once

#include "data/UnitAttr.h"
#include "data/master/ShipStrength.h"

#include <string>

namespace zorvan::ZorvanUtility {

/// The attribute a reinforcement node raises, converted by member name. A value with no name passes through as
/// the same number.
UnitAttr GetAttr(ShipStrength::eTargetAttr target);

/// The display name of an attribute; `isAirPlane` gives a carrier's names for gun and torpedo power.
std::string GetString(UnitAttr attr, bool isAirPlane);

/// The display text of a value: the plain integer for hit points, speed, powers, air supremacy and scouting;
/// tenths of a percent as a percentage ("5.5%") for every other attribute.
std::string GetValueString(UnitAttr attr, int value);

} // namespace zorvan::ZorvanUtility
