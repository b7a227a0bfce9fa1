#pragma once

#include "core/OrderedMap.h"
#include "core/SerialDisposable.h"
#include "data/master/ShortMessage.h"
#include "data/model/ShipWorkData.h"
#include "protocol/player/flag.pb.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

struct SpecialChara;

/// The ships' short-message inbox, rebuilt from the server at each login and growing as the trigger checks
/// deliver messages. Each check returns the messages it delivered, unopened, for the caller to report with
/// `Flag.AddMessage`. A message is never delivered twice.
class MessageWorkData {
public:
    class MessageData {
    public:
        MessageData(const ShortMessage& row, int64_t sentTime, bool isOpened);

        int32_t Id = 0;
        int32_t ShipId = 0;
        /// The sender's ship name; none when the sender is not a ship.
        std::optional<std::string> ShipName;
        std::string Title;
        std::string Content;
        int64_t sentTime = 0;
        bool isOpened = false;
    };

    explicit MessageWorkData(std::weak_ptr<const ShipWorkData> ships = {}) : ships(std::move(ships)) {}
    MessageWorkData(const MessageWorkData&) = delete;
    MessageWorkData& operator=(const MessageWorkData&) = delete;

    OrderedMap<int32_t, std::shared_ptr<MessageData>> messageList;
    OrderedMap<int32_t, std::vector<std::shared_ptr<MessageData>>> messageListGroupedByShip;
    /// The next opening of the secretary panel runs the time check.
    bool needRefresh = true;

    /// The login's messages; ids without a master row are left out.
    void OnRecieveData(const google::protobuf::RepeatedPtrField<proto::MessageEntity>& list);
    /// The new ship's messages that need neither love nor a map, in their period.
    std::vector<proto::MessageEntity> OnAddNewShip(int32_t shipId);
    /// The ship's messages without a map trigger, in their period, whose love threshold `lp` reaches.
    std::vector<proto::MessageEntity> OnLpChanged(int32_t shipId, int32_t lp);
    /// The messages the map's clear delivers to owned ships that love enough, whatever their period; then the
    /// special characters' messages of that map.
    std::vector<proto::MessageEntity> OnMapCleared(int32_t mapId);
    /// At most once per 30 minutes: the owned ships' messages without a map trigger that have become deliverable,
    /// then the special characters' messages of the time.
    std::vector<proto::MessageEntity> CheckTriggerTimeMessage();

    /// The special characters' messages in their period without a map trigger (`mapId` none), or of that map.
    std::vector<proto::MessageEntity> CheckSpecialMessages(const std::vector<SpecialChara>& charaList,
                                                           std::optional<int32_t> mapId);

    /// Ends the 30-minute wait; the object is being replaced. Emptied, not disposed: a later check starts its wait
    /// again.
    void StopTimers() { refreshTimer.Set(Disposable()); }

private:
    /// Puts the row into the inbox with the sent time; none when it is there already.
    std::optional<proto::MessageEntity> Deliver(const ShortMessage& row, int64_t sentTime);
    std::shared_ptr<ShipWorkData::ShipData> OwnedShip(int32_t shipId) const;
    static std::vector<SpecialChara> SpecialCharacters();

    std::weak_ptr<const ShipWorkData> ships;
    std::shared_ptr<bool> lifetime = std::make_shared<bool>(true);
    SerialDisposable refreshTimer;
};

} // namespace zorvan
