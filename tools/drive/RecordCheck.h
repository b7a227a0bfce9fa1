#pragma once

#include "protocol/battle/battle.pb.h"

#include <string>

namespace zorvan {

class World;

/// Compares the finished battle on the screen with the record that the server stored of it: the statistics panel's
/// bars (the figure it shows per ship and its share) with the counts behind them, and those counts, each ship's hit
/// points and casts, the enemies sunk by type with the boss among them, the outcome, the battle's length and the
/// home base with the record. Prints both side by side; gives the differences, or "" when they agree. With
/// `bossSunk` the battle must also have a boss, sunk.
std::string CompareBattleRecord(World& world, const proto::BattleDetail& stored, bool bossSunk);

} // namespace zorvan
