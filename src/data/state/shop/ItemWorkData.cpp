/*
 * Keeps the item counts in itemDic and mirrors some of them into the player's observable counters.
 * OnLoadItems creates the entries and later changes only alter entries that exist, so it has to
 * run before a change can reach them. ChangeItemAmount applies a signed difference and
 * SyncItemAmount an absolute count. The player is held weakly: when it is gone, the entries are
 * still updated and the counters are skipped.
 */
#include "data/state/shop/ItemWorkData.h"

#include "data/master/MasterDataManager.h"
#include "data/state/title/PlayerWorkData.h"
#include "framework/GameDefine.h"

namespace zorvan {

std::shared_ptr<const Item> ItemWorkData::ItemData::GetMasterData(int32_t id) {
    return MasterDataManager::instance().masterItemData.Get(id);
}

void ItemWorkData::OnLoadItems(const google::protobuf::Map<int32_t, int32_t>& itemMap) {
    for (const auto& row : MasterDataManager::instance().masterItemData.GetAll()) {
        auto amount = itemMap.find(row->Id);
        // Each load puts new ItemData objects in place, so a pointer taken from GetItemData
        // earlier goes on showing the old count.
        itemDic.insert_or_assign(
            row->Id, std::make_shared<ItemData>(row->Id, amount != itemMap.end() ? amount->second : 0, row));
    }
}

int32_t ItemWorkData::Amount(int32_t itemId) const {
    auto found = itemDic.find(itemId);
    return found == itemDic.end() ? 0 : found->second->amount;
}

int32_t ItemWorkData::GetItemAmount(int32_t itemId) const {
    // Only the free id stands for the sum; the paid id gives the paid count alone.
    if (itemId == GameDefine::FREE_DIAMOND_ID) {
        return GetDiamondAmount();
    }
    return Amount(itemId);
}

int32_t ItemWorkData::GetDiamondAmount() const {
    return Amount(GameDefine::PAID_DIAMOND_ID) + Amount(GameDefine::FREE_DIAMOND_ID);
}

std::shared_ptr<ItemWorkData::ItemData> ItemWorkData::GetItemData(int32_t id) const {
    auto found = itemDic.find(id);
    return found == itemDic.end() ? nullptr : found->second;
}

void ItemWorkData::AddToEntry(int32_t itemId, int32_t amount) {
    // An unknown id is ignored, so no entry ever appears here without its item row.
    if (auto found = itemDic.find(itemId); found != itemDic.end()) {
        found->second->amount += amount;
    }
}

void ItemWorkData::SetEntry(int32_t itemId, int32_t amount) {
    if (auto found = itemDic.find(itemId); found != itemDic.end()) {
        found->second->amount = amount;
    }
}

void ItemWorkData::ChangeItemAmount(int32_t itemId, int32_t amount) {
    if (itemId == GameDefine::SP_ID || itemId == GameDefine::AP_ID) {
        return;
    }
    auto counters = player.lock();
    const bool isDiamond = itemId == GameDefine::PAID_DIAMOND_ID || itemId == GameDefine::FREE_DIAMOND_ID;
    if (isDiamond && amount < 0) {
        const int32_t spend = -amount;
        // While the player exists its counter decides how the spend is split; the entry stands in
        // only without one.
        const int32_t freeBalance = counters ? counters->freeDiamond.Value() : Amount(GameDefine::FREE_DIAMOND_ID);
        if (freeBalance >= spend) {
            AddToEntry(GameDefine::FREE_DIAMOND_ID, -spend);
            if (counters) {
                counters->freeDiamond.Set(counters->freeDiamond.Value() - spend);
            }
        } else {
            // With 30 free and 100 paid, spending 50 leaves a shortfall of 20: free goes to 0 and
            // paid to 80.
            const int32_t shortfall = spend - freeBalance;
            SetEntry(GameDefine::FREE_DIAMOND_ID, 0);
            AddToEntry(GameDefine::PAID_DIAMOND_ID, -shortfall);
            if (counters) {
                counters->freeDiamond.Set(0);
                counters->paidDiamond.Set(counters->paidDiamond.Value() - shortfall);
            }
        }
        // Entries and counters are both done by now; going on would apply the spend a second time.
        return;
    }
    AddToEntry(itemId, amount);
    if (!counters) {
        return;
    }
    // A diamond gain does get this far and is credited to the very id it names, unlike a spend.
    switch (itemId) {
    case GameDefine::PAID_DIAMOND_ID:
        counters->paidDiamond.Set(counters->paidDiamond.Value() + amount);
        break;
    case GameDefine::FREE_DIAMOND_ID:
        counters->freeDiamond.Set(counters->freeDiamond.Value() + amount);
        break;
    case GameDefine::GOLD_ID:
        counters->coin.Set(counters->coin.Value() + amount);
        break;
    default:
        break;
    }
}

// The count replaces the old one, so repeating a call with the same value leaves the same result.
// SP and AP, which ChangeItemAmount ignores, are written here.
void ItemWorkData::SyncItemAmount(int32_t itemId, int32_t amount) {
    SetEntry(itemId, amount);
    auto counters = player.lock();
    if (!counters) {
        return;
    }
    switch (itemId) {
    case GameDefine::PAID_DIAMOND_ID:
        counters->paidDiamond.Set(amount);
        break;
    case GameDefine::FREE_DIAMOND_ID:
        counters->freeDiamond.Set(amount);
        break;
    case GameDefine::GOLD_ID:
        counters->coin.Set(amount);
        break;
    case GameDefine::SP_ID:
        counters->sp.Set(amount);
        break;
    case GameDefine::AP_ID:
        counters->ap.Set(amount);
        break;
    default:
        break;
    }
}

} // namespace zorvan
