/*
 * Works out the timing, fill and level bands of a ship's experience bar without touching any
 * interface object. Plan filters and sorts the level rows, then walks them once to add up the
 * duration and collect the bands.
 */
#include "game/map/result/ShipExpCurve.h"

#include "core/Log.h"

#include <algorithm>

namespace zorvan {

float ShipExpCurve::Fraction(const ShipExp& row, int exp) {
    if (row.EndExp == row.StartExp) {
        return 1.0f;
    }
    return static_cast<float>(exp - row.StartExp) / static_cast<float>(row.EndExp - row.StartExp);
}

ShipExpCurve ShipExpCurve::Plan(const GameDefine::ExpInfo& info,
                                const std::vector<std::shared_ptr<const ShipExp>>& rows) {
    ShipExpCurve curve;
    int maxLevel = 0;
    std::vector<std::shared_ptr<const ShipExp>> crossed;
    for (const auto& row : rows) {
        if (!row) {
            continue;
        }
        maxLevel = std::max(maxLevel, row->Level);
        if (row->Level >= info.previousLevel && row->Level <= info.currentLevel) {
            crossed.push_back(row);
        }
    }
    std::stable_sort(crossed.begin(), crossed.end(), [](const auto& a, const auto& b) { return a->Level < b->Level; });
    curve.isMaxLevel = info.currentLevel == maxLevel;
    std::shared_ptr<const ShipExp> top;
    for (const auto& row : crossed) {
        if (row->EndExp == row->StartExp) {
            Log::Warning("[ShipExp] level {} has an empty range; its bar shows full", row->Level);
        }
        if (row->Level == maxLevel) {
            top = row;
            continue;
        }
        // Example with levels 1 to 3 at 0-100, 101-201 and 202-302 and a higher level above: going
        // from level 1 with 50 to level 3 with 227 gives 0.5 + 1 + 0.25 = 1.75.
        if (row->Level == info.previousLevel) {
            curve.duration += 1.0f - Fraction(*row, info.previousExp);
        } else if (row->Level < info.currentLevel) {
            curve.duration += 1.0f;
        } else {
            curve.duration += Fraction(*row, info.currentExp);
        }
        // The upper bound is exclusive, so 0-100 becomes the band 0 to 101, which meets the next
        // level's start.
        curve.bands.emplace_back(row->StartExp, row->EndExp + 1);
    }
    // Reaching the top level is the last level-up: its band closes the run, though the bar never enters it.
    if (top && info.previousLevel < maxLevel && !curve.bands.empty()) {
        curve.bands.emplace_back(top->StartExp, top->EndExp + 1);
    }
    if (!crossed.empty()) {
        curve.startFill = Fraction(*crossed.front(), info.previousExp);
    }
    return curve;
}

} // namespace zorvan
