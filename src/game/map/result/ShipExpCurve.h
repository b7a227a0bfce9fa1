#pragma once

#include "data/master/ShipExp.h"
#include "framework/GameDefine.h"
#include "ui/animation/UIAnimationExtension.h"

#include <memory>
#include <vector>

namespace zorvan {

/// How one ship's experience bar runs from the old level and experience to the new ones, worked out from the ship
/// level curve alone so that the plate only plays it.
struct ShipExpCurve {
    /// One band per level crossed, old level first; the top level's band is only added as the end mark when the
    /// ship has just reached it, so that its last level-up shows.
    UIAnimationExtension::LevelBands bands;
    /// Seconds of bar time before the speed factor: one per whole level, fractions at both ends.
    float duration = 0;
    /// Where the bar stands at the start, 0 to 1 of the old level.
    float startFill = 0;
    bool isMaxLevel = false;

    /// `rows` are the `ShipExp` rows in any order. A level whose range is empty counts as full.
    static ShipExpCurve Plan(const GameDefine::ExpInfo& info, const std::vector<std::shared_ptr<const ShipExp>>& rows);
    /// The position of `exp` inside the level of `row`, 0 to 1; 1 for an empty range.
    static float Fraction(const ShipExp& row, int exp);
};

} // namespace zorvan
