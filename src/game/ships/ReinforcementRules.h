#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace zorvan {

/// The arithmetic of reinforcement that the ship detail and the reinforcement screen share.
namespace ReinforcementRules {

/// The positions of a comma-separated dependency list; pieces that are no number are skipped, and empty or blank
/// text gives none.
std::vector<int32_t> GetDepPositions(std::string_view depPosStr);

/// Whether a node's dependencies are met: each position of `depPositions` has a row in the ship's layout
/// (`hasRow`) and its node is at `depLevel` or above (`levelAt`, 0 for a position without a node). A position
/// that the layout lacks is an error in the master data and is never met, as the server counts it; the error is
/// logged. No dependency is always met.
bool DependenciesMet(const std::vector<int32_t>& depPositions, int32_t depLevel,
                     const std::function<bool(int32_t)>& hasRow, const std::function<int32_t(int32_t)>& levelAt);

/// Position to node id from a ship row's "node:position" pairs; a pair that is not exactly two numbers is skipped,
/// and the first pair of a position counts.
std::map<int32_t, int32_t> NodePositions(std::string_view attrPosition);

/// Whether the ship's level still holds a position shut: 4 to 6 up to level 19, 7 to 9 up to level 39.
bool IsLevelGated(int32_t position, int32_t shipLevel);

/// The reinforcement rate in whole percent, rounded down and counted in integers so that 53 of 100 reads 53; a ship
/// with nothing to reinforce reads 0.
int32_t RatePercent(int32_t spent, int32_t maximum);

/// How far the experience bar is filled within a level; a level that spans no experience shows a full bar.
float ExpFill(int32_t exp, int32_t startExp, int32_t endExp);

} // namespace ReinforcementRules
} // namespace zorvan
