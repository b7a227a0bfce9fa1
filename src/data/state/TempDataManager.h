#pragma once

#include "data/model/CommonTempData.h"
#include "data/state/fleet/DeckTempData.h"
#include "data/state/map/BattleTempData.h"
#include "data/state/map/MapTempData.h"
#include "data/state/ships/EquipTempData.h"
#include "data/state/shop/GachaTempData.h"
#include "data/state/story/StoryTempData.h"
#include "data/state/title/FriendTempData.h"
#include "data/state/title/PlayerTempData.h"
#include "engine/scene/Reflection.h"
#include "framework/KerzoSingletonComponent.h"

#include <cstdint>
#include <memory>

namespace zorvan {

/// What the current screens are doing in this run, and the server's clock offset. Nothing of it is stored.
class TempDataManager : public Kerzo::SingletonComponent<TempDataManager> {
public:
    /// Seconds the server's clock is ahead of the device's, as the client clock adds it.
    int64_t offsetTime() const;
    void SetOffsetTime(int64_t seconds);

    std::shared_ptr<BattleTempData> battleTempData;
    std::shared_ptr<DeckTempData> deckTempData;
    std::shared_ptr<MapTempData> mapTempData;
    std::shared_ptr<FriendTempData> friendTempData;
    std::shared_ptr<CommonTempData> commonTempData;
    std::shared_ptr<PlayerTempData> playerTempData;
    std::shared_ptr<EquipTempData> equipTempData;
    std::shared_ptr<GachaTempData> gachaTempData;
    std::shared_ptr<StoryTempData> storyTempData;

    /// Every temp data object anew, and the offset back to 0.
    virtual void Initialize();

    static void Reflect(TypeBuilder<TempDataManager>& type) {}

protected:
    void Init() override;
};

} // namespace zorvan
