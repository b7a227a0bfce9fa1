#pragma once

#include "core/Observable.h"
#include "core/Signal.h"
#include "data/master/AircraftSkin.h"
#include "data/master/BGM.h"
#include "data/master/Build.h"
#include "data/master/Condition.h"
#include "data/master/Conversation.h"
#include "data/master/Enemy.h"
#include "data/master/Equipment.h"
#include "data/master/EquipmentBuild.h"
#include "data/master/EquipmentDrop.h"
#include "data/master/EquipmentExp.h"
#include "data/master/Event.h"
#include "data/master/Expedition.h"
#include "data/master/Growth.h"
#include "data/master/Harbor.h"
#include "data/master/Item.h"
#include "data/master/ItemDrop.h"
#include "data/master/ItemPackage.h"
#include "data/master/Lane.h"
#include "data/master/LoginBonus.h"
#include "data/master/MasterDataWithAvailableFlag.h"
#include "data/master/Player.h"
#include "data/master/Point.h"
#include "data/master/Quest.h"
#include "data/master/Ship.h"
#include "data/master/ShipBuild.h"
#include "data/master/ShipDrop.h"
#include "data/master/ShipExp.h"
#include "data/master/ShipExtra.h"
#include "data/master/ShipSkill.h"
#include "data/master/ShipSkin.h"
#include "data/master/ShipStrength.h"
#include "data/master/ShipStrengthCost.h"
#include "data/master/ShipStrengthMap.h"
#include "data/master/Shop.h"
#include "data/master/ShopTable.h"
#include "data/master/ShortMessage.h"
#include "data/master/Story.h"
#include "framework/loader/Progress.h"
#include "platform/Database.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// Owns the read-only connection to the master database and one cache per master table. It is made on first use
/// and dropped whole, caches and connection together, when a new database replaces the file; rows that callers
/// still hold stay valid and describe the old file.
class MasterDataManager {
public:
    static constexpr std::string_view FileName = "ZorvanMasterData.db";
    /// Preference key of the entity tag of the last downloaded database.
    static constexpr std::string_view MasterDataETag = "MasterDataETag";

    /// The persistent data folder joined with `FileName`, fixed on first use.
    static const std::string& DatabasePath();

    /// The one manager, made when there is none.
    static MasterDataManager& instance();

    /// The connection, opened read-only on first use; never creates the file. Throws `DatabaseError`.
    Database& conn();

    /// Opens the connection when it is not open and throws `DatabaseError`, closing it again, unless the file has a
    /// table for every master record. An empty file or another program's database passes the engine's own check.
    void CheckTables();
    /// The table of every master record.
    static std::span<const std::string_view> TableNames();

    /// Closes the connection and drops the manager with its caches. Does nothing when there is no manager or its
    /// connection was never opened.
    static void Close();

    /// Fetches the database of `version` and puts it in place of the file: the connection and every cache go
    /// first, and the next use reads the new file. A failed fetch leaves the old file, connection and caches as
    /// they were. The stream gives one item once the file is in place.
    static Observable<Signal> Download(const std::string& version, J::ProgressPtr progress);

    /// The comma-separated decimal integers of `options`, in order; white space around a piece is allowed.
    /// Throws `std::invalid_argument` for a piece that is not a 32-bit decimal integer (an empty one too).
    static std::vector<int32_t> StringToIntList(std::string_view options);

    MasterDataManager(const MasterDataManager&) = delete;
    MasterDataManager& operator=(const MasterDataManager&) = delete;

private:
    MasterDataManager() = default;
    DatabaseSource Source() {
        return [this]() -> Database& { return conn(); };
    }

    std::unique_ptr<Database> _conn;

public:
    MasterData<Ship> masterShipData{Source()};
    MasterData<ShipExtra> masterShipExtraData{Source()};
    MasterData<Growth> masterGrowthData{Source()};
    MasterData<Point> masterPointData{Source()};
    MasterData<Item> masterItemData{Source()};
    MasterData<Enemy> masterEnemyData{Source()};
    MasterData<ShipExp> masterShipExpData{Source()};
    MasterData<Player> masterPlayerData{Source()};
    MasterData<ShipSkill> masterShipSkillData{Source()};
    MasterData<ShipStrength> masterShipStrengthData{Source()};
    MasterData<ShipStrengthCost> masterShipStrengthCostData{Source()};
    MasterData<ShipStrengthMap> masterShipStrengthMapData{Source()};
    MasterData<Harbor> masterHarborData{Source()};
    MasterDataWithAvailableFlag<Lane> masterMapData{Source()};
    MasterData<Quest> masterQuestData{Source()};
    MasterData<Story> masterStoryData{Source()};
    MasterDataWithAvailableFlag<Expedition> masterExpeditionData{Source()};
    MasterData<Condition> masterConditionData{Source()};
    MasterData<ShortMessage> masterMessageData{Source()};
    MasterData<Shop> masterShopData{Source()};
    MasterData<ItemPackage> masterItemPackageData{Source()};
    MasterData<ShopTable> masterShopTableData{Source()};
    MasterData<ItemDrop> masterItemDropData{Source()};
    MasterData<EquipmentDrop> masterEquipmentDropData{Source()};
    MasterData<ShipDrop> masterShipDropData{Source()};
    MasterData<Equipment> masterEquipmentData{Source()};
    MasterData<EquipmentExp> masterEquipmentExp{Source()};
    MasterDataWithAvailableFlag<Build> masterBuildData{Source()};
    MasterData<ShipBuild> masterShipBuildData{Source()};
    MasterData<EquipmentBuild> masterEquipmentBuildData{Source()};
    MasterData<LoginBonus> masterLoginBonusData{Source()};
    MasterData<ShipSkin> masterShipSkinData{Source()};
    MasterData<AircraftSkin> masterAircraftSkinData{Source()};
    MasterData<Conversation> masterConversationData{Source()};
    MasterData<BGM> masterBGMData{Source()};
    MasterData<Event> masterEventData{Source()};
};

} // namespace zorvan
