/*
 * Pairs two players in a room, relays their ship picks, and then merges their battle inputs into
 * numbered frames that both receive alike. A player enters through a command stream, becomes ready
 * by opening a frame stream, and the room moves from choosing to loading to battle as
 * LoadWhenChosen and Tick find their conditions met. The public methods take the mutex, and
 * helpers such as Claim, Bind and Leave count on it being held. Sinks are called under that mutex
 * too, so a sink must not call back into Rooms.
 */
#include "server/room/Rooms.h"

#include "core/Log.h"
#include "core/PrintableText.h"
#include "protocol/LogText.h"

#include <algorithm>

namespace zorvan {

namespace {

constexpr int32_t FullHp = 1000000;
// The room knows nothing of the players' accounts; the lobby shows this for everyone.
constexpr int32_t ShownLevel = 1;

// What a caller sent, as the log shows it: the start of it, escaped.
std::string Shown(const std::string& text) {
    return PrintableText(text, 64);
}

std::string Shown(const google::protobuf::Message& message) {
    return PrintableText(LogText(message), 200);
}

} // namespace

Rooms::Rooms(std::function<int32_t()> seeds, int32_t battleId, std::function<bool(int32_t)> isShip)
    : seeds(std::move(seeds)), battleId(battleId), isShip(std::move(isShip)) {}

// Command and frame streams draw their numbers from the same counter. Zero must not be among them,
// since OpenFrameStream returns it for a refusal and a player's frameStream uses it for none.
int Rooms::OpenCommandStream(CommandSink sink, std::string connection) {
    std::lock_guard lock(mutex);
    int stream = nextStream++;
    commandSinks.emplace(stream, std::move(sink));
    callers[stream].connection = std::move(connection);
    return stream;
}

// Ties a player id to a command stream and returns it, or nothing when the id is empty, held by
// another stream, or a change of name inside a room. Repeating the stream's own id passes, and
// outside a room a stream may switch to another free id.
std::optional<std::string> Rooms::Claim(int stream, const std::string& named) {
    Caller& caller = callers[stream];
    bool taken = std::any_of(callers.begin(), callers.end(),
                             [&](const auto& entry) { return entry.first != stream && entry.second.pid == named; });
    if (named.empty() || taken) {
        Log::Warning("[Room] A stream named {}, which another stream holds or is no player", Shown(named));
        return std::nullopt;
    }
    // The lobby lets a player type another id; in a room they stay who they were there.
    if (named != caller.pid && !caller.pid.empty() && RoomOf(stream) != nullptr) {
        Log::Warning("[Room] The stream of {} in a room named {}", Shown(caller.pid), Shown(named));
        return std::nullopt;
    }
    caller.pid = named;
    return caller.pid;
}

// A status update with no room id and no players is how a client learns that it is in no room.
void Rooms::RefuseRoom(int stream) {
    proto::ServerCmd none;
    none.mutable_roomstatusupdate();
    commandSinks.at(stream)(none);
}

// Searches the players of each room, so membership is recorded in one place only. The returned
// pointers reach into the room and its player list; Join and Leave may invalidate them.
Rooms::Room* Rooms::RoomOf(int commandStream, Player** player) {
    for (auto& [id, room] : rooms) {
        for (Player& member : room.players) {
            if (member.commandStream == commandStream) {
                if (player) {
                    *player = &member;
                }
                return &room;
            }
        }
    }
    return nullptr;
}

void Rooms::OnCommand(int stream, const proto::ClientCmd& command) {
    std::lock_guard lock(mutex);
    if (command.has_createroom()) {
        // Claim has to come before Leave, because it judges a change of name by the room the
        // stream is still in.
        if (std::optional<std::string> pid = Claim(stream, command.createroom().pid())) {
            Leave(stream);
            Room& room = rooms[nextRoomId];
            room.id = nextRoomId++;
            Join(stream, *pid, room);
            Log::Info("[Room] {} created room {}", Shown(*pid), room.id);
        } else {
            RefuseRoom(stream);
        }
    }
    if (command.has_joinroom()) {
        std::optional<std::string> pid = Claim(stream, command.joinroom().pid());
        if (pid) {
            // Leaving comes before the search. Otherwise a host waiting alone could be matched
            // with their own room, and a room closed by Leave could invalidate the search result.
            Leave(stream);
        }
        // The client names no room: the oldest one still waiting for its guest.
        auto open = std::find_if(rooms.begin(), rooms.end(), [](const auto& entry) {
            return entry.second.players.size() == 1 && !entry.second.loadSent;
        });
        if (!pid) {
            RefuseRoom(stream);
        } else if (open == rooms.end()) {
            Log::Info("[Room] {} found no open room", Shown(*pid));
            RefuseRoom(stream);
        } else {
            Room& room = open->second;
            Join(stream, *pid, room);
            Log::Info("[Room] {} joined room {}", Shown(*pid), room.id);
            // The host may have picked ships before the guest came, and those updates went to the
            // host alone, so the newcomer gets them now.
            for (const auto& [index, ship] : room.ships) {
                proto::ServerCmd update;
                *update.mutable_battleshipupdate()->mutable_shipstatus() = ship;
                update.mutable_battleshipupdate()->set_index(index);
                commandSinks.at(stream)(update);
            }
        }
    }
    if (command.has_setbattleship()) {
        SetShip(stream, command.setbattleship());
    }
    if (command.has_resourceready()) {
        Player* player = nullptr;
        Room* room = RoomOf(stream, &player);
        if (room && player->pid != command.resourceready().pid()) {
            Log::Warning("[Room] {} sent that {} has loaded room {}", Shown(player->pid),
                         Shown(command.resourceready().pid()), room->id);
        } else if (room && room->loadSent) {
            player->resourceReady = true;
            Log::Info("[Room] {} has loaded room {}", Shown(player->pid), room->id);
        }
    }
    if (command.has_rejoinroom() || command.has_requestgameframe() || command.has_statehashcheck()) {
        Log::Info("[Room] Ignored a command this relay does not serve: {}", Shown(command));
    }
}

// The order of joining matters: the first player is the host, whose ships go into the first range
// of slots. The status then goes to everyone in the room, the newcomer included.
void Rooms::Join(int stream, const std::string& pid, Room& room) {
    Player player;
    player.pid = pid;
    player.commandStream = stream;
    room.players.push_back(std::move(player));
    SendStatus(room);
}

void Rooms::SendStatus(const Room& room) {
    proto::ServerCmd command;
    proto::RoomStatusUpdateCmd& status = *command.mutable_roomstatusupdate();
    status.set_roomid(room.id);
    for (const Player& player : room.players) {
        proto::PlayerInfo& info = *status.add_players();
        info.set_pid(player.pid);
        info.set_isready(player.isReady);
        info.set_playerlevel(ShownLevel);
    }
    SendToAll(room, command);
}

// A player whose sink is gone is passed over, so one closed stream does not keep the message from
// the other.
void Rooms::SendToAll(const Room& room, const proto::ServerCmd& command) {
    for (const Player& player : room.players) {
        if (auto sink = commandSinks.find(player.commandStream); sink != commandSinks.end()) {
            sink->second(command);
        }
    }
}

// Accepts a pick only while the room is choosing, from the player it names, for a slot on their
// own side and a ship that exists. A refused pick is logged and gets no reply.
void Rooms::SetShip(int stream, const proto::SetBattleShipCmd& command) {
    Player* player = nullptr;
    Room* room = RoomOf(stream, &player);
    if (!room || room->loadSent) {
        Log::Info("[Room] A ship pick outside a room that is choosing: {}", Shown(command));
        return;
    }
    if (command.pid() != player->pid) {
        Log::Warning("[Room] {} picked a ship for {}", Shown(player->pid), Shown(command.pid()));
        return;
    }
    // The front player is the room's creator throughout the choosing, because a room that loses a
    // player before loading closes instead of moving the guest up.
    bool isHost = player == &room->players.front();
    int first = isHost ? HostFirstSlot : GuestFirstSlot;
    int last = isHost ? GuestFirstSlot - 1 : LastSlot;
    if (command.index() < first || command.index() > last || command.shipid() <= 0 || !isShip(command.shipid())) {
        Log::Warning("[Room] {} may not put ship {} at position {}", Shown(player->pid), command.shipid(),
                     command.index());
        return;
    }
    proto::ShipStatus ship;
    ship.set_shipid(command.shipid());
    ship.set_lv(ShownLevel);
    ship.set_hp(FullHp);
    // A later pick for the same slot replaces the earlier one.
    room->ships[command.index()] = ship;
    proto::ServerCmd update;
    *update.mutable_battleshipupdate()->mutable_shipstatus() = ship;
    update.mutable_battleshipupdate()->set_index(command.index());
    SendToAll(*room, update);
    LoadWhenChosen(*room);
}

// Runs after each accepted pick and each bound frame stream, since either may be the last
// condition to be met. The loadSent flag makes the order go out once and from then on bars further
// picks and guests.
void Rooms::LoadWhenChosen(Room& room) {
    if (room.loadSent || room.players.size() != 2) {
        return;
    }
    // No message says that a player has finished choosing: both are ready and each has a ship of their own.
    auto hasShip = [&](int first, int last) {
        return std::any_of(room.ships.begin(), room.ships.end(),
                           [&](const auto& entry) { return entry.first >= first && entry.first <= last; });
    };
    bool ready = std::all_of(room.players.begin(), room.players.end(), [](const Player& p) { return p.isReady; });
    if (!ready || !hasShip(HostFirstSlot, GuestFirstSlot - 1) || !hasShip(GuestFirstSlot, LastSlot)) {
        return;
    }
    room.loadSent = true;
    proto::ServerCmd load;
    load.mutable_loadresource()->set_battleid(battleId);
    SendToAll(room, load);
    Log::Info("[Room] Room {} loads battle {}", room.id, battleId);
}

// What happens depends on the phase. While choosing, the room closes for both. After the load
// order, the remaining player stays in it, and the room goes when the last one leaves.
void Rooms::Leave(int commandStream) {
    Room* room = RoomOf(commandStream);
    if (!room) {
        return;
    }
    auto& players = room->players;
    players.erase(std::remove_if(players.begin(), players.end(),
                                 [&](const Player& p) { return p.commandStream == commandStream; }),
                  players.end());
    if (!room->loadSent && !players.empty()) {
        // A room that loses a player while choosing closes: the one left sees that they are in no room.
        proto::ServerCmd none;
        none.mutable_roomstatusupdate();
        SendToAll(*room, none);
        players.clear();
    }
    if (players.empty()) {
        Log::Info("[Room] Room {} closed", room->id);
        // Frame streams may outlive their room. Forgetting their owner makes OnInput drop their
        // battle inputs until a new ready marker binds them to another room.
        for (auto owner = frameOwners.begin(); owner != frameOwners.end();) {
            owner = owner->second.first == room->id ? frameOwners.erase(owner) : std::next(owner);
        }
        rooms.erase(room->id);
    }
}

void Rooms::CloseCommandStream(int stream) {
    std::lock_guard lock(mutex);
    Leave(stream);
    commandSinks.erase(stream);
    // Removing the caller entry also frees the player id, so a new command stream can claim it
    // after a reconnect.
    callers.erase(stream);
}

int Rooms::OpenFrameStream(const proto::UserInput& marker, FrameSink sink, std::string connection) {
    std::lock_guard lock(mutex);
    int stream = nextStream;
    // Bind looks the connection up by stream number, so it is stored first and removed again on
    // refusal. The number is used up only on success, and since the mutex is held throughout, no
    // tick falls between binding and adding the sink.
    frameConnections[stream] = std::move(connection);
    if (!Bind(stream, marker)) {
        frameConnections.erase(stream);
        return 0;
    }
    ++nextStream;
    frameSinks.emplace(stream, std::move(sink));
    return stream;
}

// Makes a frame stream the one through which a player gets frames and sends inputs, and marks that
// player ready. It serves both a newly opened stream and one that moves to another room.
bool Rooms::Bind(int stream, const proto::UserInput& marker) {
    auto room = rooms.find(marker.roomid());
    if (room == rooms.end()) {
        return false;
    }
    auto connection = frameConnections.find(stream);
    if (connection == frameConnections.end()) {
        return false;
    }
    // The id alone is not enough: the player's command stream must also come from the same
    // connection as this frame stream, so a marker sent over another connection cannot take the
    // player's place.
    auto player = std::find_if(room->second.players.begin(), room->second.players.end(), [&](const Player& p) {
        auto caller = callers.find(p.commandStream);
        return p.pid == marker.pid() && caller != callers.end() && caller->second.connection == connection->second;
    });
    if (player == room->second.players.end()) {
        return false;
    }
    frameOwners[stream] = {room->first, marker.pid()};
    player->frameStream = stream;
    player->isReady = true;
    SendStatus(room->second);
    // The guest and host may have picked their ships before the second frame stream opened, so
    // readiness can be what completes the conditions.
    LoadWhenChosen(room->second);
    return true;
}

// Sorts what arrives on a frame stream. For a stream bound to room 3, a message naming room 5 is
// treated as a ready marker, one naming room 3 is dropped as a repeated marker, and one naming no
// room but holding a move, skill or retreat is queued for the next frame.
void Rooms::OnInput(int stream, const proto::UserInput& input) {
    std::lock_guard lock(mutex);
    auto owner = frameOwners.find(stream);
    // Battle inputs name no room. One that names a room other than the stream's is a ready marker again: the room
    // the stream was opened for closed under its player, who is now in another.
    if (input.roomid() != 0 && (owner == frameOwners.end() || owner->second.first != input.roomid())) {
        if (!Bind(stream, input)) {
            Log::Warning("[Room] A ready marker for {} names room {}, which they are not in", Shown(input.pid()),
                         input.roomid());
        }
        return;
    }
    if (owner == frameOwners.end()) {
        return;
    }
    auto room = rooms.find(owner->second.first);
    // Inputs are taken from the load order on, so one sent before both players have loaded waits
    // in pending and goes out with frame 0.
    if (room == rooms.end() || !room->second.loadSent) {
        return;
    }
    // A player who has left keeps no say in the room's frames, though their frame stream may still be open.
    auto sender = std::find_if(room->second.players.begin(), room->second.players.end(),
                               [&](const Player& p) { return p.frameStream == stream; });
    if (sender == room->second.players.end()) {
        Log::Warning("[Room] An input for room {} from a stream whose player has left it", room->first);
        return;
    }
    // A marker for the room the stream is in, or an input that orders nothing, plays no part in the battle.
    if (input.roomid() != 0 || !(input.has_move() || input.has_skill() || input.has_retreat())) {
        return;
    }
    if (!SpeaksFor(room->second, *sender, input.pid())) {
        Log::Warning("[Room] {} sent an input in the name of {}", Shown(sender->pid), Shown(input.pid()));
        return;
    }
    room->second.pending.push_back(input);
}

// The name used in battle may differ from the player's id. The first acceptable one is kept for
// the rest of the room: if a sender first uses "x1", later inputs must say "x1" as well. The other
// player's id or battle name is refused, so neither can order the other's ships.
bool Rooms::SpeaksFor(Room& room, Player& sender, const std::string& named) {
    if (named.empty()) {
        return false;
    }
    for (const Player& other : room.players) {
        if (&other != &sender && (other.pid == named || other.battlePid == named)) {
            return false;
        }
    }
    if (sender.battlePid.empty()) {
        sender.battlePid = named;
    }
    return sender.battlePid == named;
}

void Rooms::CloseFrameStream(int stream) {
    std::lock_guard lock(mutex);
    frameSinks.erase(stream);
    frameConnections.erase(stream);
    if (auto owner = frameOwners.find(stream); owner != frameOwners.end()) {
        if (auto room = rooms.find(owner->second.first); room != rooms.end()) {
            for (Player& player : room->second.players) {
                if (player.frameStream == stream) {
                    // The player stays in the room, since membership hangs on the command stream;
                    // they just receive no frames until another frame stream is bound.
                    player.frameStream = 0;
                }
            }
        }
        frameOwners.erase(owner);
    }
}

// Sends one frame per call to each room in battle, even with no inputs, because the clients
// advance by frames. Both players get the same inputs in the same order, which keeps their
// simulations in step.
void Rooms::Tick() {
    std::lock_guard lock(mutex);
    for (auto& [id, room] : rooms) {
        bool loaded = room.players.size() == 2 && std::all_of(room.players.begin(), room.players.end(),
                                                              [](const Player& p) { return p.resourceReady; });
        // Two loaded players are needed only for the first frame. Once nextFrameId has passed 0,
        // the frames go on for a player whose partner has left.
        if (!loaded && room.nextFrameId == 0) {
            continue;
        }
        proto::GameFrame frame;
        frame.set_frameid(room.nextFrameId++);
        for (proto::UserInput& input : room.pending) {
            *frame.add_inputs() = std::move(input);
        }
        // The inputs were moved into the frame, so the emptied entries are dropped to keep them
        // out of the next one.
        room.pending.clear();
        if (frame.frameid() == 0) {
            // The clients take their seed from the first frame; 0 would leave each with a seed of its own.
            int32_t seed = seeds();
            frame.set_seed(seed != 0 ? seed : 1);
        }
        for (const Player& player : room.players) {
            if (auto sink = frameSinks.find(player.frameStream); sink != frameSinks.end()) {
                sink->second(frame);
            }
        }
    }
}

int Rooms::RoomCount() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(rooms.size());
}

} // namespace zorvan
