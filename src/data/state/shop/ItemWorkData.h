#pragma once

#include "core/OrderedMap.h"
#include "data/master/Item.h"
#include "protocol/common/common.pb.h"

#include <google/protobuf/map.h>

#include <cstdint>
#include <memory>

namespace zorvan {

class PlayerWorkData;

/// How many of each item the player owns: one entry per row of the item table, in the table cache's order. Five of
/// the counts are also the player's observable counters (diamonds paid 1001 and free 1003, coins 1201, SP 1301,
/// AP 1401), kept in step here; an entry always changes before its counter. Counts are never clamped: the callers
/// check balances before they ask the server, and the local change repeats the server's answer.
class ItemWorkData {
public:
    class ItemData {
    public:
        ItemData(int32_t id, int32_t amount, std::shared_ptr<const Item> masterData)
            : id(id), amount(amount), masterData(std::move(masterData)) {}
        /// Looks the row up itself.
        ItemData(int32_t id, int32_t amount) : ItemData(id, amount, GetMasterData(id)) {}

        /// The item row of `id`, or null.
        static std::shared_ptr<const Item> GetMasterData(int32_t id);

        int32_t id = 0;
        int32_t amount = 0;
        std::shared_ptr<const Item> masterData;
    };

    explicit ItemWorkData(std::weak_ptr<PlayerWorkData> player = {}) : player(std::move(player)) {}

    OrderedMap<int32_t, std::shared_ptr<ItemData>> itemDic;

    /// An entry for every item row, with the start-up data's count or 0; counts of ids without a row are dropped.
    void OnLoadItems(const google::protobuf::Map<int32_t, int32_t>& itemMap);

    /// The owned count; for 1003 all diamonds, paid and free. 0 for an id without an entry.
    int32_t GetItemAmount(int32_t itemId) const;
    /// Paid plus free diamonds.
    int32_t GetDiamondAmount() const;
    std::shared_ptr<ItemData> GetItemData(int32_t id) const;
    /// A signed change after a successful call. AP and SP are left alone; a diamond spend, on either id, takes
    /// the free diamonds first.
    void ChangeItemAmount(int32_t itemId, int32_t amount);
    /// A count the server sent; the matching counter follows.
    void SyncItemAmount(int32_t itemId, int32_t amount);

private:
    int32_t Amount(int32_t itemId) const;
    void AddToEntry(int32_t itemId, int32_t amount);
    void SetEntry(int32_t itemId, int32_t amount);

    std::weak_ptr<PlayerWorkData> player;
};

} // namespace zorvan
