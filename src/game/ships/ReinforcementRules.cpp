/*
 * Pure functions that parse reinforcement lists and work out gates, rates and bar fill from their
 * arguments alone; DependenciesMet takes its layout and levels through callbacks, so it can check
 * the output of GetDepPositions against any ship.
 */
#include "game/ships/ReinforcementRules.h"

#include "core/Log.h"
#include "data/model/RowText.h"

#include <algorithm>

namespace zorvan::ReinforcementRules {

std::vector<int32_t> GetDepPositions(std::string_view depPosStr) {
    std::vector<int32_t> positions;
    for (std::string_view piece : RowText::Split(depPosStr, ',')) {
        if (std::optional<int32_t> position = RowText::ParseInt(piece)) {
            positions.push_back(*position);
        }
    }
    return positions;
}

bool DependenciesMet(const std::vector<int32_t>& depPositions, int32_t depLevel,
                     const std::function<bool(int32_t)>& hasRow, const std::function<int32_t(int32_t)>& levelAt) {
    for (int32_t dependency : depPositions) {
        // The row is checked before the level: a level of 0 for an absent position would otherwise
        // pass a depLevel of 0.
        if (!hasRow(dependency)) {
            Log::Error("MasterData Error:DependentPosition {}", dependency);
            return false;
        }
        if (levelAt(dependency) < depLevel) {
            return false;
        }
    }
    return true;
}

std::map<int32_t, int32_t> NodePositions(std::string_view attrPosition) {
    std::map<int32_t, int32_t> nodes;
    for (std::string_view piece : RowText::Split(attrPosition, ',')) {
        std::vector<std::string_view> parts = RowText::Split(piece, ':');
        if (parts.size() != 2) {
            continue;
        }
        std::optional<int32_t> node = RowText::ParseInt(parts[0]);
        std::optional<int32_t> position = RowText::ParseInt(parts[1]);
        if (node && position) {
            // try_emplace keeps an existing entry, so "1:5,2:5" gives position 5 node 1.
            nodes.try_emplace(*position, *node);
        }
    }
    return nodes;
}

// Level 20 opens positions 4 to 6 and level 40 opens 7 to 9; other positions are not gated.
bool IsLevelGated(int32_t position, int32_t shipLevel) {
    if (position >= 4 && position <= 6) {
        return shipLevel <= 19;
    }
    if (position >= 7 && position <= 9) {
        return shipLevel <= 39;
    }
    return false;
}

int32_t RatePercent(int32_t spent, int32_t maximum) {
    if (maximum <= 0) {
        return 0;
    }
    // The product is taken in 64 bits, as 30,000,000 * 100 already exceeds int32_t.
    return static_cast<int32_t>(int64_t{spent} * 100 / maximum);
}

float ExpFill(int32_t exp, int32_t startExp, int32_t endExp) {
    if (endExp <= startExp) {
        return 1.0f;
    }
    // With 150 in a level from 100 to 300 the fill is 50 / 200 = 0.25; values outside the level
    // are clamped to the ends.
    double fill = static_cast<double>(exp - startExp) / static_cast<double>(endExp - startExp);
    return static_cast<float>(std::clamp(fill, 0.0, 1.0));
}

} // namespace zorvan::ReinforcementRules
