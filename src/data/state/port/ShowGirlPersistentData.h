#pragma once

#include "core/OrderedMap.h"
#include "platform/PreferenceStore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// The stored show girls of the four room menus and the spare (key -1), with the time of the last stored draw.
class ShowGirlPersistentData {
public:
    static constexpr std::string_view LAST_UPDATE_TIME_KEY = "SHOW_GIRL_LAST_UPDATE_TIME";
    /// {0} is the screen id.
    static constexpr std::string_view LAST_LIST_KEY = "SHOW_GIRL_LAST_LIST_{0}";
    /// The keys in the order the picks are read and stored.
    static constexpr int32_t ScreenIds[] = {900, 500, 600, 800, -1};

    explicit ShowGirlPersistentData(PreferenceStore& store) : store(&store) {}

    /// Client time stamp of the last stored draw.
    int64_t lastUpdateTime = 0;
    /// Screen id to ship id; 0 is no pick.
    OrderedMap<int32_t, int32_t> lastShowGirlList;

    /// Reads the picks; a time of 0 (a first start) is set to now and stored.
    void Initialize();
    void SetLastUpdateTime();
    /// Stores the time and the picks given, over the stored ones, and commits the store.
    void OnUpdateShowGirl(const OrderedMap<int32_t, int32_t>& picks);
    /// Deletes the six keys.
    void Clear();

    static std::string ListKey(int32_t screenId);

private:
    PreferenceStore* store;
};

} // namespace zorvan
