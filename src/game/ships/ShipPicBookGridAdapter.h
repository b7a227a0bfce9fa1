#pragma once

#include "data/model/ShipData.h"
#include "engine/canvas/GridView.h"
#include "engine/canvas/PointerEvents.h"
#include "game/ships/ShipPlateBase.h"

#include <memory>
#include <vector>

namespace zorvan {

class Label;

/// The picture book's sideways grid of every ship of the master data, down the columns in id order, with arrows
/// that hint at more ships to either side once there are more than fit the view.
class ShipPicBookGridAdapter : public GridView {
public:
    /// More than this many ships bring the arrows.
    static constexpr size_t ShipsWithoutArrows = 21;

    Ref<Object> navigatorLeft;
    Ref<Object> navigatorRight;
    std::vector<std::shared_ptr<ShipWorkData::ShipData>> ships;

    /// Shows `list` from its start.
    void SetScrollList(std::vector<std::shared_ptr<ShipWorkData::ShipData>> list);
    void UpdateNavigator();

    struct Arrows {
        bool left = false;
        bool right = false;
        bool operator==(const Arrows&) const = default;
    };
    /// Which arrows show for `count` ships at the horizontal scroll position `position` (0 the start, 1 the end).
    static Arrows ArrowsFor(size_t count, float position);

    static void Reflect(TypeBuilder<ShipPicBookGridAdapter>& type);

protected:
    void UpdateHolder(ListHolder& holder) override;
    void LateUpdate() override;
};

/// The plate of one cell of the picture book: an owned ship's plate in her own costume, which opens her profile;
/// for a ship not owned, only her number.
class ShipPicBookHandler : public ShipPlateBase, public PointerClickHandler {
public:
    Ref<Object> _shipPlate;
    Ref<Label> _emptyText;

    void SetUI() override;
    void OnPointerClick(PointerEvent& event) override;

    /// Whether the player owns the ship of this id.
    static bool IsOwned(int32_t shipId);

    static void Reflect(TypeBuilder<ShipPicBookHandler>& type);
};

} // namespace zorvan
