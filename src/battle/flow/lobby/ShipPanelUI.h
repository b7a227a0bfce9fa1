#pragma once

#include "core/CompositeDisposable.h"
#include "data/master/Ship.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"
#include "protocol/lockstep/lockstep.pb.h"

#include <map>
#include <memory>
#include <string>

namespace zorvan {

/// One slot of the lobby: the list of every ship to pick for the slot, and the ship the room server confirmed for
/// it, which is also stored as the battle's fleet member of that slot.
class ShipPanelUI : public Component {
public:
    /// Every master ship by id, read once for all panels.
    static const std::map<int, std::shared_ptr<const Ship>>& MasterData();

    /// One entry of the list: a button with a text.
    std::string entryTemplate;
    /// The confirmed ship.
    Ref<Label> shipData;
    /// Holds the entries.
    Ref<RectTransform> content;
    /// The slot, from 1.
    int32_t index = 0;

    void Init(int32_t slot);
    /// A ship update of the room server for this slot.
    void Apply(const proto::BattleShipUpdateCmd& update);

    static void Reflect(TypeBuilder<ShipPanelUI>& type);

protected:
    void OnDestroy() override { subscriptions.Dispose(); }

private:
    CompositeDisposable subscriptions;
};

} // namespace zorvan
