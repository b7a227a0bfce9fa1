/*
 * Keeps the show girl picked for each screen and the time of the last draw in the preference
 * store. Initialize loads both; OnUpdateShowGirl merges new picks into the loaded list and writes
 * the whole list back.
 */
#include "data/state/port/ShowGirlPersistentData.h"

#include "core/Format.h"
#include "core/Log.h"
#include "framework/Utility.h"

#include <charconv>

namespace zorvan {

std::string ShowGirlPersistentData::ListKey(int32_t screenId) {
    return Format(LAST_LIST_KEY, screenId);
}

void ShowGirlPersistentData::Initialize() {
    const std::string stored = store->GetString(LAST_UPDATE_TIME_KEY, "0");
    lastUpdateTime = 0;
    auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), lastUpdateTime);
    // The whole text has to be a number: "12a" parses as 12 but stops before the end, so the time
    // goes back to 0 and is then set to now.
    if (error != std::errc() || end != stored.data() + stored.size()) {
        Log::Warning("[ShowGirl] The stored draw time is not a number; a new draw is made");
        lastUpdateTime = 0;
    }
    if (lastUpdateTime == 0) {
        SetLastUpdateTime();
    }
    lastShowGirlList.clear();
    for (int32_t screenId : ScreenIds) {
        lastShowGirlList.insert_or_assign(screenId, store->GetInt(ListKey(screenId), 0));
    }
}

void ShowGirlPersistentData::SetLastUpdateTime() {
    lastUpdateTime = Utility::GetClientTimeStamp();
    // The store is not committed here; OnUpdateShowGirl does that once the picks are written too.
    store->SetString(LAST_UPDATE_TIME_KEY, std::to_string(lastUpdateTime));
}

void ShowGirlPersistentData::OnUpdateShowGirl(const OrderedMap<int32_t, int32_t>& picks) {
    SetLastUpdateTime();
    for (const auto& [screenId, shipId] : picks) {
        lastShowGirlList.insert_or_assign(screenId, shipId);
    }
    for (const auto& [screenId, shipId] : lastShowGirlList) {
        store->SetInt(ListKey(screenId), shipId);
    }
    store->Save();
}

void ShowGirlPersistentData::Clear() {
    store->DeleteKey(LAST_UPDATE_TIME_KEY);
    for (int32_t screenId : ScreenIds) {
        store->DeleteKey(ListKey(screenId));
    }
}

} // namespace zorvan
