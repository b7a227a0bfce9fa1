/*
 * Sets up both sides of a battle: it spreads the player's deck over three columns, builds the
 * player's units from it, and creates enemies from a description or a configured command. Both
 * kinds of unit go through the same steps of master row, status, logic object, animation timings
 * and view. An enemy is then announced, offered to an optional add-on, given its behaviour and
 * registered after a delay. Creation returns null when the master row is missing, so callers have
 * to check the result.
 */
#include "battle/units/UnitCreation.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/lockstep/LsRand.h"
#include "battle/units/AssetRequests.h"
#include "battle/units/BattleAssets.h"
#include "battle/units/BattleMaster.h"
#include "battle/units/BattleTypeFlags.h"
#include "battle/units/BattleViews.h"
#include "battle/units/BossLogic.h"
#include "battle/units/Define.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridBound.h"
#include "battle/units/UnitLogic.h"
#include "core/Log.h"

#include <algorithm>
#include <cctype>

namespace zorvan {

CreateEnemyInfo CreateEnemyInfo::New(int enemyId, FixedPoint hpFactor, FixedPoint powerFactor) {
    CreateEnemyInfo info;
    info.DataId = enemyId;
    info.HpFactor = hpFactor;
    info.PowerFactor = powerFactor;
    return info;
}

CreateEnemyInfo& CreateEnemyInfo::SetPos(int x, int z) {
    X = x;
    Z = z;
    return *this;
}

// The drawn tile is kept, so repeated calls agree and use the random source once. An info reused
// for a second enemy therefore yields the same tile unless RerollStartPos is called in between.
FixedVector CreateEnemyInfo::StartPos() {
    if (!startPos) {
        RerollStartPos();
    }
    return *startPos;
}

void CreateEnemyInfo::RerollStartPos() {
    const GridBound& own = GridBound::EnemyOnly;
    // A fixed coordinate draws no number: X = -1 with Z = 2 draws the column only. Keep column
    // before row, because swapping the draws would change the tiles that come from the same random
    // sequence.
    int x = X >= 0 ? X : LsRand::Range(own.MinX(), own.MaxX() + 1);
    int z = Z >= 0 ? Z : LsRand::Range(own.MinZ(), own.MaxZ() + 1);
    startPos = FixedVector(x, 0, z);
}

void CreateEnemyInfo::Preload(AssetRequests& queue) const {
    queue.LoadEnemyUnit(DataId);
}

void CreateEnemyInfo::Reflect(TypeBuilder<CreateEnemyInfo>& type) {
    type.Field("DataId", &CreateEnemyInfo::DataId)
        .Field("X", &CreateEnemyInfo::X)
        .Field("Z", &CreateEnemyInfo::Z)
        .Field("HpFactor", &CreateEnemyInfo::HpFactor)
        .Field("PowerFactor", &CreateEnemyInfo::PowerFactor);
}

// The collection must not be empty, since front on an empty deque is undefined; the callers here
// check the size first.
int PlayerSorter::PopFirst(std::deque<int>& collection) {
    int first = collection.front();
    collection.pop_front();
    return first;
}

void PlayerSorter::TakeFrom(std::deque<int>& work, std::vector<std::deque<int>*> sources) {
    TakeFrom(
        work, [] { return true; }, std::move(sources));
}

void PlayerSorter::TakeFrom(std::deque<int>& work, const std::function<bool()>& condition,
                            std::vector<std::deque<int>*> sources) {
    for (std::deque<int>* source : sources) {
        // The condition is asked again before each ship, so it can depend on how far the sources
        // have already shrunk.
        while (!source->empty() && condition()) {
            work.push_back(PopFirst(*source));
        }
    }
}

// One ship takes the middle row 1, two take the outer rows 0 and 2, and three fill the column.
// With more than three, the surplus stays in work and goes first into the next column: five
// destroyers put three in column 2 and two in column 1.
void PlayerSorter::SetColumn(GameData& deck, std::deque<int>& work, int x) {
    auto place = [&](int row) { deck.PlayerDeck[static_cast<size_t>(PopFirst(work))]->SetPos(x, row); };
    switch (work.size()) {
    case 0:
        return;
    case 1:
        place(1);
        return;
    case 2:
        place(0);
        place(2);
        return;
    default:
        place(0);
        place(1);
        place(2);
        return;
    }
}

// Works on deck indexes and changes positions only, so the deck order, and with it LeaderIndex and
// FriendIndex, stays valid. Entries that are null or have no ship row keep the position they had.
void PlayerSorter::Sort(GameData& gameData) {
    std::deque<int> destroyers;
    std::deque<int> lightCruisers;
    std::deque<int> heavyCruisers;
    std::deque<int> capitals;
    std::deque<int> others;
    for (size_t i = 0; i < gameData.PlayerDeck.size(); ++i) {
        const auto& unit = gameData.PlayerDeck[i];
        if (!unit) {
            continue;
        }
        auto row = BattleMaster::Current().GetShip(unit->ShipId);
        if (!row) {
            continue;
        }
        int index = static_cast<int>(i);
        switch (row->ShipType) {
        case ShipType::DD:
            destroyers.push_back(index);
            break;
        case ShipType::CL:
            lightCruisers.push_back(index);
            break;
        case ShipType::CA:
            heavyCruisers.push_back(index);
            break;
        case ShipType::BC:
        case ShipType::BB:
            capitals.push_back(index);
            break;
        default:
            others.push_back(index);
            break;
        }
    }
    std::deque<int> work;
    TakeFrom(work, {&destroyers, &lightCruisers});
    // Heavy cruisers move up to the front only when there is no destroyer or light cruiser at all.
    if (work.empty()) {
        TakeFrom(work, {&heavyCruisers});
    }
    SetColumn(gameData, work, 2);
    TakeFrom(work, {&heavyCruisers});
    // Leaves at most three ships for the back column. With one heavy cruiser, three capitals and
    // one other, 4 > 3 moves one capital up beside the cruiser, then 3 > 3 stops, and the last
    // three fill column 0.
    TakeFrom(work, [&] { return capitals.size() + others.size() > 3; }, {&capitals, &others});
    SetColumn(gameData, work, 1);
    TakeFrom(work, {&capitals, &others});
    SetColumn(gameData, work, 0);
}

void GameManagerInstance::InitPlayerDeck(zorvan::GameData& game) {
    // Must come before the loop, because CreatePlayerUnit reads the start tile from PosX and PosZ.
    // Ships without hit points are sorted too, so they take up a tile although no unit is made for
    // them.
    PlayerSorter::Sort(game);
    for (size_t i = 0; i < game.PlayerDeck.size(); ++i) {
        const auto& entry = game.PlayerDeck[i];
        if (!entry || entry->Hp <= FixedPoint::Zero) {
            continue;
        }
        int index = static_cast<int>(i);
        const bool friendShip = index == game.FriendIndex;
        const int friendBefore = FriendUnitId;
        if (friendShip) {
            // Her name marks her as the friend's, and it is made with her: she takes the next unit id.
            FriendUnitId = UnitIdCounter + 1;
        }
        PlayerLogic* unit = CreatePlayerUnit(entry, friendShip);
        if (!unit) {
            // Without this, the id reserved for the friend could mark a later unit as the
            // friend's.
            FriendUnitId = friendBefore;
            continue;
        }
        if (index == game.LeaderIndex) {
            LeaderUnitId = unit->UnitId;
        }
        PlayerCache.push_back(unit);
    }
}

namespace {

// Leaves the status as it is when no assets are loaded or the ship has no timings.
void TakeTimings(UnitLogic& unit) {
    BattleAssets* assets = BattleAssets::Instance();
    if (!assets) {
        return;
    }
    auto found = assets->AnimTimings.find(unit.Status->ShipId);
    if (found != assets->AnimTimings.end() && found->second) {
        unit.Status->SetAnimData(found->second);
    }
}

// True for an empty string as well. The cast is needed because isspace is undefined for negative
// char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

// The local shared pointer ends with the call, so the raw pointer returned is valid only as long
// as another owner holds the unit.
PlayerLogic* GameManagerInstance::CreatePlayerUnit(const std::shared_ptr<UnitData>& data, bool isFriend) {
    auto row = BattleMaster::Current().GetShip(data->ShipId);
    if (!row) {
        Log::Error("ShipData[{}] not found.", data->ShipId);
        return nullptr;
    }
    data->ShipMaster = row;
    auto status = std::make_unique<UnitStatus>(data, row, GameData->SuppressLevel);
    FixedVector start(data->PosX, 0, data->PosZ);
    auto unit = UnitLogic::Create<PlayerLogic>(std::move(status), start, data->IsHost);
    TakeTimings(*unit);
    if (Views) {
        Views->CreateUnitVisual(*unit, isFriend);
    }
    return unit.get();
}

// The three flags are requests that an add-on can only switch off. If registerUnit is true and
// HandleRegister returns true, no timer is started and registering is left to the add-on; a flag
// passed as false stays false.
UnitLogic* GameManagerInstance::CreateEnemyUnit(CreateEnemyInfo& info, bool appendAI, bool spawnAnim,
                                                bool registerUnit) {
    auto row = BattleMaster::Current().GetEnemy(info.DataId);
    if (!row) {
        Log::Error("EnemyData[{}] not found.", info.DataId);
        return nullptr;
    }
    auto status = std::make_unique<UnitStatus>(row, info.HpFactor, info.PowerFactor);
    std::shared_ptr<UnitLogic> created;
    if (EnemyTypeClass::IsBoss(row->EnemyType)) {
        created = UnitLogic::Create<BossLogic>(std::move(status), info.StartPos());
    } else {
        created = UnitLogic::Create<EnemyLogic>(std::move(status), info.StartPos());
    }
    UnitLogic* unit = created.get();
    TakeTimings(*unit);
    if (Views) {
        Views->CreateUnitVisual(*unit, false);
    }
    // Subscribers hear of the enemy before its add-on and behaviour are attached and before it
    // registers.
    SpawningEnemies.insert_or_assign(unit->AgentId(), unit);
    SpawningEnemySubject.OnNext(unit);

    BattleAssets* assets = BattleAssets::Instance();
    if (!IsBlank(row->Addon) && assets) {
        auto found = assets->Addons.find(row->Addon);
        if (found != assets->Addons.end() && found->second) {
            // Each unit needs its own copy, because Init stores the unit in the add-on. The list
            // has to own that copy, since the subscription made in Init captures a bare pointer to
            // it.
            auto addon = std::dynamic_pointer_cast<UnitAddon>(found->second->CloneData());
            addons.push_back(addon);
            addon->Init(unit);
            appendAI = appendAI && !addon->HandleAI();
            spawnAnim = spawnAnim && !addon->HandleSpawnAnim();
            registerUnit = registerUnit && !addon->HandleRegister();
        }
    }
    if (appendAI && !IsBlank(row->AIType)) {
        std::shared_ptr<BehaviourTemplate> behaviour;
        if (assets) {
            auto found = assets->AITemplates.find(row->AIType);
            if (found != assets->AITemplates.end()) {
                behaviour = found->second;
            }
        }
        // A missing template is only logged; the enemy is still created and registered, but
        // without a behaviour.
        if (!behaviour) {
            Log::Error("AI[{}] not found for Enemy[{}]", row->AIType, row->Id);
        } else {
            // Waits for registration, so an enemy that never registers never acts. The lambda
            // holds the template by shared pointer and keeps it alive until then.
            unit->ObserveRegister().Subscribe([this, unit, behaviour](UnitLogic*) {
                // Death, the end of the battle and the unit's disposal all stop the same handle,
                // so Dispose can be called on it more than once.
                auto running = std::make_shared<Disposable>(behaviour->Start(*unit));
                auto stop = [running] { running->Dispose(); };
                unit->ObserveDie().Subscribe([stop](const DamageInfoPtr&) { stop(); });
                ObserveFinish.Subscribe([stop](Signal) { stop(); });
                unit->AutoDispose.Add(Disposable(stop));
            });
        }
    }
    if (spawnAnim && Views) {
        Views->PlaySpawnAnim(*unit, false);
    }
    if (registerUnit) {
        // Battle time, so that both devices register the enemy in the same frame whatever their views do.
        LsObservable::Timer(Define::EnemySpawnDelay).Subscribe([unit](int32_t) {
            // The battle may end during the delay, so its state is checked when the timer fires,
            // not when it is set.
            if (GameManager::Instance() && !GameManager::IsFinished()) {
                unit->Register();
            }
        });
    }
    return unit;
}

// The command's initPosY is the row, Z, and a negative position asks for a random tile as in any
// other info.
UnitLogic* GameManagerInstance::CreateEnemyUnit(const BattleConfig::Command& command) {
    CreateEnemyInfo info;
    info.DataId = command.enemyId;
    info.X = command.initPosX;
    info.Z = command.initPosY;
    info.HpFactor = FixedPoint(command.HPRatio);
    info.PowerFactor = FixedPoint(command.ATKRatio);
    UnitLogic* unit = CreateEnemyUnit(info, true, true, true);
    BattleAssets* assets = BattleAssets::Instance();
    // Compares the id of the command, not of the enemy, so of two commands with the same enemyId
    // only the one named by bossId raises the warning.
    if (unit && assets && assets->BattleConfig && assets->BattleConfig->bossId == command.id) {
        BossUnitId = unit->UnitId;
        PlayWarningCutIn();
    }
    return unit;
}

} // namespace zorvan
