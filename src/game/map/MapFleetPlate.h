#pragma once

#include "core/SerialDisposable.h"
#include "data/model/ShipData.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <memory>

namespace zorvan {

class Image;
class Label;

/// One slot of the fleet panel on the map: the ship's face, level, name and hit points on this map, with the
/// marks of a badly damaged and of a sunk ship. A tap on a badly damaged ship asks to revive it.
class MapFleetPlate : public Component, public PointerClickHandler {
public:
    /// Asked with the ship id (-1 for the support ship) and the plate's redraw.
    using ReviveOpener = std::function<void(int32_t, std::function<void()>)>;

    Ref<Image> _icon;
    Ref<Label> _level;
    Ref<Label> _name;
    Ref<Image> _hpBar;
    Ref<Label> _hpLabel;
    Ref<Object> _lowHpMark;
    Ref<Object> _sunkMark;
    Ref<Object> _supportMark;
    Ref<Object> _content;
    Ref<Object> _empty;

    bool isSupport = false;
    int32_t index = 0;
    std::shared_ptr<ShipWorkData::ShipData> data;

    void SetData(std::shared_ptr<ShipWorkData::ShipData> ship);
    void SetAction(ReviveOpener opener) { reviveOpener = std::move(opener); }
    void SetUI();

    void OnPointerClick(PointerEvent& event) override;

    static void Reflect(TypeBuilder<MapFleetPlate>& type);

protected:
    void OnDestroy() override { iconLoad.Dispose(); }

private:
    ReviveOpener reviveOpener;
    SerialDisposable iconLoad;
    int32_t shownIcon = 0;
};

} // namespace zorvan
