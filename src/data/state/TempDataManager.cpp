/*
 * Holds the run's screen state and forwards the server clock offset to Utility, where it is
 * actually kept. Initialize replaces every temp data object, so a holder of an old shared pointer
 * keeps a detached copy that no longer follows the manager.
 */
#include "data/state/TempDataManager.h"

#include "framework/Utility.h"

namespace zorvan {

void TempDataManager::Init() {
    GetWorld().DontDestroyOnLoad(GetObject());
}

int64_t TempDataManager::offsetTime() const {
    return Utility::offsetTime;
}

void TempDataManager::SetOffsetTime(int64_t seconds) {
    Utility::SetServerOffset(seconds);
}

void TempDataManager::Initialize() {
    battleTempData = std::make_shared<BattleTempData>();
    deckTempData = std::make_shared<DeckTempData>();
    mapTempData = std::make_shared<MapTempData>();
    friendTempData = std::make_shared<FriendTempData>();
    commonTempData = std::make_shared<CommonTempData>();
    playerTempData = std::make_shared<PlayerTempData>();
    equipTempData = std::make_shared<EquipTempData>();
    gachaTempData = std::make_shared<GachaTempData>();
    storyTempData = std::make_shared<StoryTempData>();
    // The offset lives outside the objects rebuilt above, so it needs its own reset.
    SetOffsetTime(0);
}

} // namespace zorvan
