#pragma once

#include "platform/PreferenceStore.h"

#include <cstdint>
#include <string_view>

namespace zorvan {

/// The list sort choices kept across runs. Values are clamped when read, never when stored.
class FilterPersistentData {
public:
    static constexpr std::string_view SHIP_SORT = "SHIP_SORT";
    static constexpr std::string_view DECK_LIST_SORT = "DECK_LIST_SORT";
    static constexpr std::string_view FRIEND_SORT = "FRIEND_SORT";
    static constexpr std::string_view EQUIPMENT_SORT = "EQUIPMENT_SORT";

    explicit FilterPersistentData(PreferenceStore& store) : store(&store) {}

    /// A ship list sort (1 to 4).
    int32_t shipSort = 1;
    int32_t deckListSort = 1;
    /// A friend list sort (1 to 4).
    int32_t friendSort = 1;
    /// The equipment list's first sort key (0 to 3).
    int32_t EquipmentSort = 0;

    /// Reads the four keys and lets the temp data take them: the two ship list filters, the friend sort and the
    /// equipment sort.
    void Initialize();
    void SaveShipSort(int32_t value);
    void SaveDeckListSort(int32_t value);
    void SaveFriendSort(int32_t value);
    void SaveEquipmentSort(int32_t value);
    /// Stores the defaults; the fields keep their values until the next `Initialize`.
    void Clear();

private:
    void Store(std::string_view key, int32_t value);

    PreferenceStore* store;
};

} // namespace zorvan
