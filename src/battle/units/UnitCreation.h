#pragma once

#include "battle/units/GameData.h"
#include "core/FixedVector.h"
#include "engine/scene/Reflection.h"

#include <deque>
#include <optional>
#include <vector>

namespace zorvan {

class AssetRequests;

/// The description of one enemy to create; it draws a random start tile for the parts it leaves open.
struct CreateEnemyInfo {
    int DataId = 0;
    /// A negative column or row asks for a random one of the enemy's own.
    int X = 0;
    int Z = 0;
    FixedPoint HpFactor = 1;
    FixedPoint PowerFactor = 1;
    std::optional<FixedVector> startPos;

    static CreateEnemyInfo New(int enemyId, FixedPoint hpFactor, FixedPoint powerFactor);
    /// Keeps a position already drawn.
    CreateEnemyInfo& SetPos(int x, int z);
    /// Drawn on first use.
    FixedVector StartPos();
    /// Draws the column, then the row, from the battle's random source where they are open.
    void RerollStartPos();
    void Preload(AssetRequests& queue) const;

    static void Reflect(TypeBuilder<CreateEnemyInfo>& type);
};

/// Places the player's ships on their three columns by ship type: destroyers and light cruisers in front, heavy
/// cruisers behind them, capital ships and the rest at the back.
class PlayerSorter {
public:
    static void Sort(GameData& gameData);
    static void TakeFrom(std::deque<int>& work, std::vector<std::deque<int>*> sources);
    static void TakeFrom(std::deque<int>& work, const std::function<bool()>& condition,
                         std::vector<std::deque<int>*> sources);
    static void SetColumn(GameData& deck, std::deque<int>& work, int x);
    static int PopFirst(std::deque<int>& collection);
};

} // namespace zorvan
