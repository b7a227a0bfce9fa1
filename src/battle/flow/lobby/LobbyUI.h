#pragma once

#include "battle/flow/lobby/ShipPanelUI.h"
#include "core/CompositeDisposable.h"
#include "core/ReactiveProperty.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/input/InputField.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "protocol/lockstep/lockstep.pb.h"

#include <string>
#include <vector>

namespace zorvan {

/// The panel for setting up a two-player battle by hand: the room server's address and the player's id, connect
/// and disconnect, create or join a room, the room and its players, ready, and a ship list per slot. The room
/// client does the network work.
class LobbyUI : public Component {
public:
    /// Open to the room's host, or to its guest.
    Ref<CanvasGroup> hostGroup;
    Ref<CanvasGroup> guestGroup;
    std::vector<Ref<ShipPanelUI>> shipPanels;
    /// The template the room info button is made of; each player of the room gets one like it.
    std::string roomEntryTemplate;

    Ref<InputField> serverAddress;
    Ref<InputField> playerId;
    Ref<Button> connectButton;
    Ref<Button> disconnectButton;
    Ref<Button> createButton;
    Ref<Button> joinButton;
    Ref<Button> readyButton;
    Ref<Button> roomInfoButton;

    /// The room client's channel is ready; sampled every rendered frame.
    ReactiveProperty<bool> connected{false};
    /// The room status names a room.
    ReactiveProperty<bool> inRoom{false};

    static void Reflect(TypeBuilder<LobbyUI>& type);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateGroups();
    void ShowRoom(const proto::RoomStatusUpdateCmd& status);
    static bool ChannelReady();

    CompositeDisposable subscriptions;
};

} // namespace zorvan
