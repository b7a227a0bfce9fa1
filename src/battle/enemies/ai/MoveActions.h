#pragma once

#include "battle/enemies/ai/AiStateAction.h"

namespace zorvan {

/// Heads for the front column of the unit's own area in its row; with `checkParkable` only when some cell ahead
/// in the row is free for it.
class MoveAdvance : public CloneableData<MoveAdvance, AiStateAction>, public IOnSimulate {
public:
    BoolParam checkParkable;

    void Reset() override { checkParkable.value = true; }
    void OnSimulate() override;
    bool CheckValid() const;

    static void Reflect(TypeBuilder<MoveAdvance>& type);
};

/// One cell forward, when that cell lies in the side's parkable bound; the tile is not tested.
class MoveAdvanceOneGrid : public CloneableData<MoveAdvanceOneGrid, AiStateAction>, public IOnSimulate {
public:
    void OnSimulate() override;
    static void Reflect(TypeBuilder<MoveAdvanceOneGrid>&) {}
};

/// One cell back, likewise.
class MoveBackOneGrid : public CloneableData<MoveBackOneGrid, AiStateAction>, public IOnSimulate {
public:
    void OnSimulate() override;
    static void Reflect(TypeBuilder<MoveBackOneGrid>&) {}
};

/// Stops on the nearest cell that suits: one from which the weapon reaches something (`shootableOnly`) and whose
/// tile the unit may take (`parkableOnly`); with neither, on the cell it stands on.
class StopMoving : public CloneableData<StopMoving, AiStateAction>, public IOnSimulate {
public:
    BoolParam shootableOnly;
    BoolParam parkableOnly;

    void Reset() override {
        shootableOnly.value = true;
        parkableOnly.value = true;
    }
    void OnSimulate() override;

    static void Reflect(TypeBuilder<StopMoving>& type);
};

} // namespace zorvan
