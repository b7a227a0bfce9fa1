#pragma once

#include "battle/units/GridTile.h"
#include "core/FixedVector.h"

#include <functional>
#include <map>
#include <vector>

namespace zorvan {

/// The view side of the grid: its entrance and the highlight of the movable range. Optional.
class IGridLooks {
public:
    virtual ~IGridLooks() = default;
    virtual bool Animating() const = 0;
    virtual void PlayFadeIn() = 0;
    virtual void ShowMovableRange() = 0;
    virtual void HideMovableRange(FixedPoint delaySeconds) = 0;
};

/// The battle's one grid of 3 rows by 8 columns, keyed by exact cell position. It is the live grid while it exists.
class GridManagerInstance {
public:
    GridManagerInstance();
    ~GridManagerInstance();
    GridManagerInstance(const GridManagerInstance&) = delete;
    GridManagerInstance& operator=(const GridManagerInstance&) = delete;

    std::map<FixedVector, GridTile> Tiles;
    IGridLooks* Looks = nullptr;

    void PlayFadeInAnim();
    void ShowMovableRange();
    void HideMovableRange(FixedPoint delaySeconds);
};

/// The static entry to the live grid.
class GridManager {
public:
    static GridManagerInstance* Instance();
    static FixedVector Grid(int x, int z) { return {x, 0, z}; }
    /// The cells of an inclusive rectangle, z in the outer loop and x in the inner, both ascending.
    static std::vector<FixedVector> RectGrids(int minX, int maxX, int minZ, int maxZ);
    static GridTile* Tile(int x, int z);
    /// The tile at exactly this position (y included), or null.
    static GridTile* Tile(FixedVector position);
    static void PlayFadeInAnim();
    static void ShowMovableRange();
    static void HideMovableRange(FixedPoint delaySeconds);
};

} // namespace zorvan
