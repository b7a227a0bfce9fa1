/*
 * Connects the controls of the lobby panel to the static operations of `LobbyManager` and shows
 * its state. `Awake` finds the controls by object name, and `Start` binds them, so it relies on
 * `Awake` having run. Two values drive what can be pressed: `connected`, polled from the channel,
 * and `inRoom`, taken from the room status. Their subscriptions lead to `UpdateGroups`, while each
 * status also rebuilds the player list in `ShowRoom`.
 */
#include "battle/flow/lobby/LobbyUI.h"

#include "battle/flow/LobbyManager.h"
#include "battle/units/GameManager.h"
#include "core/Log.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "shell/GameTemplates.h"

#include <fmt/format.h>
#include <grpcpp/channel.h>

namespace zorvan {

namespace {

/// The first active descendant of `root` named `name` that carries a `T`.
template <typename T>
Ref<T> Named(Object& root, const std::string& name) {
    for (T* found : root.GetComponentsInChildren<T>(false)) {
        if (found->GetObject().name == name) {
            return Ref<T>(found);
        }
    }
    // A missing control is logged and gives an empty reference. The users of these references test
    // them first, so the rest of the panel still works.
    Log::Error("[LobbyUI] the panel has no {}", name);
    return {};
}

void SetInteractable(const Ref<Selectable>& control, bool value) {
    if (Selectable* target = control.Get()) {
        target->SetInteractable(value);
    }
}

} // namespace

// Only these three fields are registered; the other controls and the ship panels are found in
// `Awake`.
void LobbyUI::Reflect(TypeBuilder<LobbyUI>& type) {
    type.Field("hostGroup", &LobbyUI::hostGroup);
    type.Field("guestGroup", &LobbyUI::guestGroup);
    type.Field("roomEntryTemplate", &LobbyUI::roomEntryTemplate);
}

void LobbyUI::Awake() {
    Object& root = GetObject();
    serverAddress = Named<InputField>(root, "ServerAddress");
    playerId = Named<InputField>(root, "PlayerId");
    connectButton = Named<Button>(root, "ConnectButton");
    disconnectButton = Named<Button>(root, "DisconnectButton");
    createButton = Named<Button>(root, "CreateButton");
    joinButton = Named<Button>(root, "JoinButton");
    readyButton = Named<Button>(root, "ReadyButton");
    roomInfoButton = Named<Button>(root, "RoomInfoButton");
    // Inactive ship panels are included, unlike the named controls above. The order found here
    // decides the slot numbers that `Start` gives out.
    for (ShipPanelUI* panel : root.GetComponentsInChildren<ShipPanelUI>(true)) {
        shipPanels.emplace_back(panel);
    }
}

bool LobbyUI::ChannelReady() {
    std::shared_ptr<grpc::Channel> channel = LobbyManager::Channel();
    // The false argument keeps the query passive: an idle channel is not told to connect just
    // because the panel asks every frame. No channel counts as not ready.
    return channel && channel->GetState(false) == GRPC_CHANNEL_READY;
}

void LobbyUI::Start() {
    // Both values are taken from the live state before anything subscribes, so a panel opened
    // while a room exists starts from that room.
    connected.Set(ChannelReady());
    inRoom.Set(LobbyManager::RoomInfo().roomid() != 0);
    // The callbacks hold this reference instead of `this`, and test it before they touch the
    // panel.
    Ref<LobbyUI> self(this);
    subscriptions.Add(connected.AsObservable().Subscribe([self](bool on) {
        if (!self) {
            return;
        }
        // The address and the id can be edited only while the channel is not ready; disconnecting
        // is possible only while it is.
        SetInteractable(Ref<Selectable>(self->serverAddress.Get()), !on);
        SetInteractable(Ref<Selectable>(self->playerId.Get()), !on);
        SetInteractable(Ref<Selectable>(self->connectButton.Get()), !on);
        SetInteractable(Ref<Selectable>(self->disconnectButton.Get()), on);
        self->UpdateGroups();
    }));
    subscriptions.Add(inRoom.AsObservable().Subscribe([self](bool) {
        if (self) {
            self->UpdateGroups();
        }
    }));
    if (InputField* field = serverAddress.Get()) {
        // The stored address is shown without raising the field's change notification. An edit
        // goes to the client when editing ends, not at each key.
        field->SetTextWithoutNotify(LobbyManager::ServerAddress());
        field->onEndEdit.AddListener([](std::string text) { LobbyManager::SetServerAddress(std::move(text)); });
    }
    if (InputField* field = playerId.Get()) {
        field->SetTextWithoutNotify(LobbyManager::PlayerId());
        field->onEndEdit.AddListener([](std::string text) { LobbyManager::SetPlayerId(std::move(text)); });
    }
    // The actions are plain functions without captured state, so a click never depends on this
    // panel's lifetime.
    auto bind = [](const Ref<Button>& button, void (*action)()) {
        if (Button* target = button.Get()) {
            target->onClick.AddListener(action);
        }
    };
    bind(connectButton, &LobbyManager::Connect);
    bind(disconnectButton, &LobbyManager::Disconnect);
    bind(createButton, &LobbyManager::SendCreateRoom);
    bind(joinButton, &LobbyManager::SendJoinRoom);
    bind(readyButton, &LobbyManager::SendRoomReady);
    subscriptions.Add(LobbyManager::ObserveRoomInfo().Subscribe([self](const proto::RoomStatusUpdateCmd& status) {
        if (!self) {
            return;
        }
        // `inRoom` is set before the list is rebuilt. The button test is also what allows
        // `ShowRoom` to use the button unchecked.
        self->inRoom.Set(status.roomid() != 0);
        if (self->roomInfoButton) {
            self->ShowRoom(status);
        }
    }));
    int32_t slot = 0;
    for (const Ref<ShipPanelUI>& panel : shipPanels) {
        if (ShipPanelUI* target = panel.Get()) {
            // Slots count from 1, and an empty reference uses up no number: of three panels with
            // the second gone, the others become slots 1 and 2.
            target->Init(++slot);
        }
    }
    // Closed until the next change of the connection or the room opens the right one.
    for (const Ref<CanvasGroup>& group : {hostGroup, guestGroup}) {
        if (CanvasGroup* target = group.Get()) {
            target->interactable = false;
        }
    }
}

void LobbyUI::Update() {
    connected.Set(ChannelReady());
}

// Create and join need a connection and no room, while ready depends on the room alone. A
// connected host in a room gets the host group and the guest group stays closed; without a
// connection both are closed.
void LobbyUI::UpdateGroups() {
    const bool on = connected.Value();
    const bool room = inRoom.Value();
    SetInteractable(Ref<Selectable>(createButton.Get()), on && !room);
    SetInteractable(Ref<Selectable>(joinButton.Get()), on && !room);
    SetInteractable(Ref<Selectable>(readyButton.Get()), room);
    // The role is read at the time of the call. Only `connected` and `inRoom` lead here, so a
    // change of role by itself does not refresh the groups.
    const bool host = GameManager::IsHost();
    if (CanvasGroup* group = hostGroup.Get()) {
        group->interactable = on && room && host;
    }
    if (CanvasGroup* group = guestGroup.Get()) {
        group->interactable = on && room && !host;
    }
}

// The caller must have checked `roomInfoButton`. The entries are made as siblings after it, so
// without a parent there is nowhere to put them.
void LobbyUI::ShowRoom(const proto::RoomStatusUpdateCmd& status) {
    Button* button = roomInfoButton.Get();
    Object& info = button->GetObject();
    Object* parent = info.Parent();
    if (!parent) {
        return;
    }
    // Everything after the room button is the previous status's player list.
    for (size_t i = parent->ChildCount(); i-- > static_cast<size_t>(info.SiblingIndex()) + 1;) {
        // Going from the last child down keeps the remaining indexes valid if a child leaves at
        // once. With the button at index 2 of 5 children, 4 and 3 are visited. Children already
        // being destroyed are skipped.
        if (Object* stale = parent->Child(i); stale && !stale->IsDestroying()) {
            GetWorld().Destroy(*stale);
        }
    }
    if (Label* title = info.GetComponentInChildren<Label>(true)) {
        title->SetText(status.roomid() != 0 ? fmt::format("Room #{}", status.roomid()) : "Room Info");
    }
    // New entries go directly behind the button in the order of the status: with the button at 2,
    // two players land at 3 and 4. An entry that could not be made leaves no gap, as the position
    // advances only afterwards.
    int position = info.SiblingIndex();
    for (const proto::PlayerInfo& player : status.players()) {
        Object* entry = GameTemplates::Instantiate("LobbyUI", roomEntryTemplate, *parent);
        if (!entry) {
            continue;
        }
        entry->SetSiblingIndex(++position);
        if (Label* text = entry->GetComponentInChildren<Label>(true)) {
            text->SetText(fmt::format("{0}\nLevel {1}", player.pid(), player.playerlevel()));
        }
        if (Image* image = entry->GetComponent<Image>()) {
            // Green marks a ready player; the others are set to white explicitly, whatever colour
            // the template has.
            image->color = player.isready() ? Color{0, 1, 0, 1} : Color{1, 1, 1, 1};
        }
    }
}

// The subscriptions go first, so no handler is left when the two values are disposed. This also
// detaches the panel from the room client, which lives on after it.
void LobbyUI::OnDestroy() {
    subscriptions.Dispose();
    connected.Dispose();
    inRoom.Dispose();
}

} // namespace zorvan
