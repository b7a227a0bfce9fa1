/*
 * Spreads the server's start-up reply over the work data in four steps, which Run executes in
 * order with a frame between them. Step1 initialises the work data that the later steps fill, and
 * Step4 reads the ships added by Step2, so the order must stay. Progress is reported after each
 * step. An exception in a step ends the run, and the steps after it do not happen.
 */
#include "data/state/title/StartupDataLoader.h"

#include "core/InvalidOperationError.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"
#include "protocol/OrderedEntries.h"

#include <algorithm>
#include <stdexcept>

namespace zorvan {

namespace {

// Throws instead of returning null, so the steps can use the result without checks.
WorkDataManager& Work() {
    auto* work = WorkDataManager::instance();
    if (!work) {
        throw InvalidOperationError("The start-up data needs the work data manager.");
    }
    return *work;
}

PersistentDataManager& Persistent() {
    auto* persistent = PersistentDataManager::instance();
    // The account data is tested as well, since the manager can exist before its data is loaded.
    if (!persistent || !persistent->accountPersistentData) {
        throw InvalidOperationError("The start-up data needs the loaded persistent data.");
    }
    return *persistent;
}

} // namespace

void StartupDataLoader::Step1() {
    // Without a temporary data manager the time offset is left out and loading goes on.
    if (auto* temp = TempDataManager::instance()) {
        temp->SetOffsetTime(Utility::CalTimeOffset(data.servertime()));
    }
    WorkDataManager& work = Work();
    work.Initialize();
    work.messageWorkData->OnRecieveData(data.messages());
    work.itemWorkData->OnLoadItems(data.itemmap());
    const proto::PlayerStatusResp& status = data.playerstatus();
    ItemWorkData& items = *work.itemWorkData;
    // These amounts follow OnLoadItems so that the player status has the last word where the item
    // map holds the same ids.
    items.SyncItemAmount(GameDefine::PAID_DIAMOND_ID, status.paiddiamond());
    items.SyncItemAmount(GameDefine::FREE_DIAMOND_ID, status.freediamond());
    items.SyncItemAmount(GameDefine::AP_ID, status.ap());
    items.SyncItemAmount(GameDefine::SP_ID, status.sp());
    items.SyncItemAmount(GameDefine::FP_ID, status.fp());
    // Gold is read from the item map just loaded and sent through the same call as the other
    // amounts.
    items.SyncItemAmount(GameDefine::GOLD_ID, items.GetItemAmount(GameDefine::GOLD_ID));
    PlayerWorkData& player = *work.playerWorkData;
    // The server's times are set after the AP and SP amounts, because a change of those counters
    // can stamp them with the client's time. They are set before StartUpdate so that recovery
    // counts from them.
    player.lastUpdateDateTimeAP = status.apupdatetime();
    player.lastUpdateDateTimeSP = status.spupdatetime();
    player.StartUpdate();
    player.name = data.playerprofile().playerinfo().name();
    player.level.Set(status.lv());
    player.exp.Set(status.exp());
    LoadLoginBonuses();
}

void StartupDataLoader::LoadLoginBonuses() {
    PlayerWorkData& player = *Work().playerWorkData;
    LoginBonusPersistentData& stored = *Persistent().loginBonusPersistentData;
    auto& rows = MasterDataManager::instance().masterLoginBonusData;
    player.loginBonus.clear();
    auto entries = OrderedEntries(data.loginbonusmap());
    // An empty map means the reply brings no bonuses, so the ids stored by an earlier login are
    // shown again.
    if (entries.empty()) {
        for (int32_t id : {stored.loginBonus_Id1, stored.loginBonus_Id2, stored.loginBonus_Id3}) {
            // 0 marks an unused slot.
            if (id == 0) {
                continue;
            }
            if (auto row = rows.Get(id)) {
                player.loginBonus.push_back(row);
            }
        }
    } else {
        int32_t* slots[] = {&stored.loginBonus_Id1, &stored.loginBonus_Id2, &stored.loginBonus_Id3};
        for (size_t i = 0; i < entries.size(); ++i) {
            const int32_t id = entries[i].second;
            // There are three stored slots. A fourth entry still reaches player.loginBonus but is
            // not kept for later logins.
            if (i < 3) {
                *slots[i] = id;
            }
            if (auto row = rows.Get(id)) {
                player.loginBonus.push_back(row);
            }
        }
        stored.Save();
    }
    // The sort is stable, so bonuses of equal Type keep the order in which they were added.
    std::stable_sort(player.loginBonus.begin(), player.loginBonus.end(),
                     [](const auto& a, const auto& b) { return a->Type < b->Type; });
}

// Needs the work data initialised by Step1. The ships added here are the ones Step4 collects for
// the sound catalogue.
void StartupDataLoader::Step2() {
    WorkDataManager& work = Work();
    for (const proto::ShipStatus& ship : data.ships()) {
        work.shipWorkData->AddShip(ship);
    }
    work.equipmentWorkData->OnLoadEquipmentData(data.equipments());
    work.friendWorkData->friendIdList.assign(data.friendids().begin(), data.friendids().end());
    work.mapWorkData->ParseAllMapInfo(data.mapinfo());
    work.mapWorkData->isTimeOut = data.battletimeout();
}

std::optional<Observable<Signal>> StartupDataLoader::Step3() {
    WorkDataManager& work = Work();
    for (const proto::DeckInfo& info : data.deckstatus()) {
        // Higher ids do not enter deckDic, but the complete list still goes to the expedition data
        // below.
        if (info.deckid() > DeckDefine::DeckCnt) {
            continue;
        }
        // try_emplace leaves an existing entry untouched and reports false, which is how a
        // repeated fleet id is noticed.
        if (!work.deckWorkData->deckDic.try_emplace(info.deckid(), std::make_shared<DeckWorkData::DeckData>(info))
                 .second) {
            // Bad data from the server, not a call that failed and said so: the title shows its error popup.
            throw std::runtime_error("The start-up data lists fleet " + std::to_string(info.deckid()) + " twice.");
        }
    }
    work.expeditionWorkData->OnLoadDecks(data.deckstatus());
    // The story data is created before the read stories are added to it.
    work.storyWorkData->CreateStoryWorkData();
    for (const proto::StoryEntity& story : data.readstory()) {
        work.storyWorkData->AddStory(story);
    }
    TutorialPersistentData& tutorial = *Persistent().tutorialPersistentData;
    // When OnLogin returns true, the caller gets an operation to wait for; otherwise Step3 returns
    // nothing and Run goes straight on.
    if (tutorial.OnLogin(data.tutorialstep(), data.tutorialclear(), data.tutorialscreen(), data.playerstatus().lv())) {
        return tutorial.ClearScreenTutorial();
    }
    return std::nullopt;
}

void StartupDataLoader::Step4() {
    WorkDataManager& work = Work();
    std::vector<int32_t> owned;
    // The ids are collected whether or not the ship has a voice; the sound catalogue does that
    // check itself.
    for (const auto& [id, ship] : work.shipWorkData->shipDic) {
        owned.push_back(id);
    }
    Persistent().soundPersistentData->Initialize(owned);
    // The version is the number of owned ships as text: 120 ships give "120". It is only set on
    // the loader here, not stored.
    shipVersion = std::to_string(owned.size());
}

// Both parameters are taken by value, so the coroutine keeps the loader and the callback alive
// while it is suspended. `report` refers to that kept copy of `progress`.
Routine StartupDataLoader::Run(std::shared_ptr<StartupDataLoader> loader, std::function<void(double)> progress) {
    auto report = [&progress](double value) {
        if (progress) {
            progress(value);
        }
    };
    loader->Step1();
    report(0.3);
    // Giving up the frame between steps lets the reported progress be drawn before the next block
    // of work.
    co_await Rx::NextFrame();
    loader->Step2();
    report(0.5);
    co_await Rx::NextFrame();
    if (auto clearing = loader->Step3()) {
        // The wait comes before 0.7 is reported, so Step4 does not start until the operation has
        // finished.
        co_await *clearing;
    }
    report(0.7);
    co_await Rx::NextFrame();
    loader->Step4();
    report(1.0);
}

} // namespace zorvan
