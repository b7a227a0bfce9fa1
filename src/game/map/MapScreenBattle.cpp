// The fleet panel of the map screen and the road into a battle.

#include "core/Format.h"
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "data/state/map/BattleTempData.h"
#include "data/state/map/MapMasterData.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/shop/ItemWorkData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/rpc/Error.h"
#include "framework/rpc/PurchaseCall.h"
#include "framework/rpc/RpcException.h"
#include "framework/rpc/RpcManager.h"
#include "game/fleet/ShipBattleFormationPlateHandler.h"
#include "game/map/LaneMapRules.h"
#include "game/map/MapDialogs.h"
#include "game/map/MapPopupManager.h"
#include "game/map/MapScreen.h"
#include "game/port/ZazudavController.h"
#include "protocol/battle/battle.grpc.pb.h"
#include "shell/SceneManager.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

namespace {

// Gives null while the manager or its map data is absent, so callers need test just one pointer.
// The pointer is borrowed: the manager goes on owning the data.
MapTempData* MapTemp() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->mapTempData.get() : nullptr;
}

DeckTempData* DeckTemp() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->deckTempData.get() : nullptr;
}

} // namespace

// The panel opens through one callback. The retreat sequence is played backwards and handed that
// callback; with no sequence it runs at once. The callback holds the screen by Ref and gives up if
// the screen has gone by then.
void MapScreen::ShowFormationGroup(int32_t battleStageId) {
    Ref<MapScreen> self(this);
    auto open = [self, battleStageId] {
        if (!self) {
            return;
        }
        if (UIAnimationProcessController* panel = self->_formationPanelAnimation.Get()) {
            panel->PlayAnimation({}, 0, true, true, true);
        }
        if (Object* mask = self->_screenMask.Get()) {
            mask->SetActive(true);
        }
        self->_isShowingFormationPanel = true;
        // BattleStart later sends the stage id it finds here, so opening the panel is what chooses
        // the stage.
        if (MapTempData* temp = MapTemp()) {
            temp->battleStageId = battleStageId;
        }
        MapWorkData* data = WorkData();
        // The copy has to be made before SetDeck runs, because SetDeck prefers the temporary deck.
        // Opening the panel again starts over from the members the map holds.
        if (DeckTempData* deck = DeckTemp(); deck && data && data->currentMapInfo) {
            deck->CloneToTemp(data->currentMapInfo->members);
        }
        self->SetDeck();
        self->SetScoutingLevelAndAirSupremacy(battleStageId);
    };
    if (UITweenSequence* retreat = _retreatSequence.Get()) {
        retreat->PlayReverse(open);
    } else {
        open();
    }
}

// A slot that already has a plate beneath it is passed over, so calling this again when a cached
// screen is shown once more adds no second plate.
void MapScreen::CreateDeck() {
    for (const Ref<RectTransform>& slot : _slots) {
        RectTransform* parent = slot.Get();
        if (!parent || parent->GetObject().GetComponentInChildren<ShipBattleFormationPlateHandler>(true)) {
            continue;
        }
        if (Object* plate = _platePrefab.Instantiate(parent->GetObject())) {
            plate->transform.SetLocalPosition(glm::vec3(0));
        }
    }
}

// Fills the plates from the deck, then refreshes the fleet's totals. CreateDeck must have run
// before: a slot without a plate ends the method with an error, and the later slots and the totals
// keep what they showed.
void MapScreen::SetDeck() {
    MapWorkData* data = WorkData();
    DeckTempData* deck = DeckTemp();
    if (!data || !data->currentMapInfo) {
        return;
    }
    // The temporary deck wins when it holds members; otherwise the map's own members are shown.
    // The reference points into one of the two, so neither may be replaced during the loop.
    const DeckMembers& members = deck && deck->members ? *deck->members : data->currentMapInfo->members;
    Ref<MapScreen> self(this);
    for (int32_t key = 1; key <= DeckDefine::AllMemberCnt; ++key) {
        int32_t id = DeckDefine::MemberAt(members, key);
        // Deck keys run from 1 and slots from 0, so key 1 takes _slots[0]. The size test turns a
        // key beyond the slots into null, which the check below reports.
        RectTransform* slot = static_cast<size_t>(key - 1) < _slots.size() ? _slots[key - 1].Get() : nullptr;
        ShipBattleFormationPlateHandler* plate =
            slot ? slot->GetObject().GetComponentInChildren<ShipBattleFormationPlateHandler>(true) : nullptr;
        if (!plate) {
            Log::Error("Hasn't plate as child");
            return;
        }
        // The support ship is recognised by its reserved id, not by its place in the deck.
        plate->isSupport = id == DeckDefine::FriendKey;
        plate->index = key;
        plate->SetData(GetShipData(id), true);
        plate->SetAction([self](int32_t value, std::function<void()> setUI) {
            if (self) {
                self->OpenRevive(value, std::move(setUI));
            }
        });
    }
    CalculateTeamAttrSum();
    // Stops at the shorter of the two lists: surplus labels keep their text and surplus totals go
    // unshown.
    for (size_t i = 0; i < _teamAttrLabels.size() && i < _teamAttr.size(); ++i) {
        if (Label* label = _teamAttrLabels[i].Get()) {
            label->SetText(std::to_string(_teamAttr[i]));
        }
    }
}

// Turns a deck id into a ship's state on the current map. Id 0 is an empty slot and gives null,
// FriendKey gives the support ship, and other ids are looked up among the map's battle ships. Null
// is a normal result here, and SetDeck passes it straight on to the plate.
std::shared_ptr<ShipWorkData::ShipData> MapScreen::GetShipData(int32_t value) {
    MapWorkData* data = WorkData();
    if (value == 0 || !data || !data->currentMapInfo) {
        return nullptr;
    }
    if (value == DeckDefine::FriendKey) {
        return data->currentMapInfo->supportShipStatus;
    }
    auto found = data->currentMapInfo->battleShipStatusDic.find(value);
    if (found == data->currentMapInfo->battleShipStatusDic.end()) {
        Log::Warning("[MapScreen] Ship {} of the fleet has no state on this map; its slot is shown empty", value);
        return nullptr;
    }
    return found->second;
}

// Collects one entry per deck key, with null for an empty slot, so the position still tells the
// key: key 3 is entry 2. Without a temporary deck the list is empty. SetDeck calls this just
// before it writes the labels from _teamAttr.
void MapScreen::CalculateTeamAttrSum() {
    DeckTempData* deck = DeckTemp();
    std::vector<std::shared_ptr<ShipWorkData::ShipData>> ships;
    if (deck && deck->members) {
        for (int32_t key = 1; key <= DeckDefine::AllMemberCnt; ++key) {
            ships.push_back(GetShipData(DeckDefine::MemberAt(*deck->members, key)));
        }
    }
    _teamAttr = ZorvanUtility::CalculateTeamAttrSum(ships);
}

// Checks that the chosen stage's price can be paid and tells the player if it cannot, so the
// caller simply stops on false. With a price of 10, holding 10 passes and holding 9 fails.
bool MapScreen::HasEnoughItem() {
    MapTempData* temp = MapTemp();
    auto stage = temp ? temp->GetBattleStageData() : nullptr;
    if (!stage) {
        MapDialogs::Error("Error", "MasterData Error");
        return false;
    }
    WorkDataManager* work = WorkDataManager::instance();
    // Missing item data counts as holding 0, so a stage that costs 0 still passes.
    int32_t held = work && work->itemWorkData ? work->itemWorkData->GetItemAmount(stage->CostItemId) : 0;
    if (held >= stage->CostItemNum) {
        return true;
    }
    // The item's record is needed for its name in the messages, so it is fetched after the amount
    // has fallen short.
    auto item = MasterDataManager::instance().masterItemData.Get(stage->CostItemId);
    if (!item) {
        MapDialogs::Error("Error", "MasterData Error");
        return false;
    }
    // A shortage of this item offers the way to the shop, while another item gets a plain error
    // dialog. Both return false: the call does not wait for a purchase.
    if (stage->CostItemId == GameDefine::AP_ID) {
        if (MapPopupManager* popups = _popupManager.Get()) {
            Ref<MapScreen> self(this);
            popups->OpenGotoShopPopup(Format(TextLookup::Get("map0023"), item->Name), [self] {
                if (self) {
                    self->GotoShop(2);
                }
            });
        }
        return false;
    }
    MapDialogs::Error(TextLookup::Get("error0010"), Format(TextLookup::Get("map9001"), item->Name));
    return false;
}

// A missing deck counts as having no starting member, and IsAllStartingMemberZeroHp treats it as a
// fleet without HP, so both answers hold the battle back.
bool MapScreen::HasStartingMember() const {
    DeckTempData* deck = DeckTemp();
    return deck && deck->members && LaneMapRules::HasStartingMember(*deck->members);
}

bool MapScreen::IsAllStartingMemberZeroHp() const {
    DeckTempData* deck = DeckTemp();
    if (!deck || !deck->members) {
        return true;
    }
    return LaneMapRules::IsAllStartingMemberZeroHp(*deck->members, [](int32_t id) { return GetShipData(id); });
}

// The checks run in order and stop at the first failure, so the player gets one message: price,
// then a starting member, then HP. A missing deck would fail both fleet checks, and this order
// gives the missing member as the reason.
void MapScreen::BattleStart() {
    if (!HasEnoughItem()) {
        return;
    }
    if (!HasStartingMember()) {
        MapDialogs::Error(TextLookup::Get("error0010"), TextLookup::Get("formation9001"));
        return;
    }
    if (IsAllStartingMemberZeroHp()) {
        MapDialogs::Error(TextLookup::Get("error0010"), TextLookup::Get("map9002"));
        return;
    }
    MapTempData* temp = MapTemp();
    DeckTempData* deck = DeckTemp();
    MapWorkData* data = WorkData();
    if (!temp || !deck || !deck->members || !data || !data->currentMapInfo) {
        return;
    }
    proto::EnterBattleReq request;
    request.set_stageid(temp->battleStageId);
    request.set_mapid(data->currentMapInfo->mapId);
    // Ids and attributes are added in step, one pair per deck key with empty slots included, so
    // entry 0 of both lists belongs to key 1. Leaving out an empty slot would shift the ships
    // behind it.
    for (int32_t key = 1; key <= DeckDefine::AllMemberCnt; ++key) {
        int32_t id = DeckDefine::MemberAt(*deck->members, key);
        request.add_shipdeck(id);
        *request.add_shipattributes() = ZorvanUtility::GetShipAttribute(GetShipData(id));
    }
    // A fleet that does not meet the point's sortie conditions is told them here, in place of the plain popup.
    constexpr int notSatisfied = static_cast<int>(Error::ErrorType::Battle_Condition_Not_Satisfy);
    RpcManager::Send(
        RpcManager::Handling(PurchaseFactory(&proto::Battle::Stub::PrepareAsyncEnterBattle, request), {notSatisfied}),
        true)
        .Subscribe(
            [](const proto::BattleStartResp& reply) {
                // The managers are fetched anew because the reply comes later. The item count and
                // the deck are changed here and not before sending, so a refused request leaves
                // both as they were.
                TempDataManager* temps = TempDataManager::instance();
                WorkDataManager* work = WorkDataManager::instance();
                auto stage = temps && temps->mapTempData ? temps->mapTempData->GetBattleStageData() : nullptr;
                if (stage && work && work->itemWorkData) {
                    // The argument is a change and not a new total, hence the minus: an entry cost
                    // of 10 passes -10.
                    work->itemWorkData->ChangeItemAmount(stage->CostItemId, -MapMasterData::EntryCost(*stage));
                }
                // The deck and the battle's key are stored before the change of screen is asked
                // for, so that they are in place when the battle takes over.
                if (temps && temps->deckTempData) {
                    temps->deckTempData->OverrideMapInfoData();
                }
                if (temps && temps->battleTempData) {
                    temps->battleTempData->key = reply.key();
                }
                if (ZazudavController* secretary = ZazudavController::instance()) {
                    secretary->DoTalkSpecial(ZazudavSerif::eSpecialType::Push);
                }
                if (SceneManager* scenes = SceneManager::instance()) {
                    scenes->ChangeScreen(ScreenDefine::eScreenId::Battle, false, false);
                }
            },
            [self = Ref<MapScreen>(this)](std::exception_ptr failure) {
                int code = 0;
                try {
                    // An exception_ptr cannot be looked into directly, so it is thrown again to
                    // sort it by type. A failure that is no RpcException leaves the code at 0.
                    std::rethrow_exception(failure);
                } catch (const RpcException& error) {
                    code = error.StatusCode();
                } catch (...) {
                }
                // Two codes are acted on here. The timeout dialog works without this screen,
                // whereas the conditions popup belongs to it and needs it alive.
                if (code == static_cast<int>(Error::ErrorType::Battle_Map_Timeout)) {
                    OnBattleTimeout();
                } else if (code == notSatisfied) {
                    if (MapScreen* screen = self.Get()) {
                        screen->OnConditionNotSatisfied();
                    }
                }
            })
        .AddTo(Lifetime());
}

// Without stage data the popup still opens under its title, with an empty list of conditions.
void MapScreen::OnConditionNotSatisfied() {
    MapTempData* temp = MapTemp();
    std::shared_ptr<const Point> stage = temp ? temp->GetBattleStageData() : nullptr;
    OpenConditionPopup(TextLookup::Get("error0020"), stage ? GetConditionText(*stage) : std::vector<std::string>{});
}

// Nothing changes until the player confirms the dialog. The map is then looked up again, since it
// may have been replaced while the dialog stood open, and is cleared in place after the port
// screen has been asked for.
void MapScreen::OnBattleTimeout() {
    ErrorInfo info = Error::GetErrorInfo(static_cast<int>(Error::ErrorType::Battle_Map_Timeout), std::nullopt);
    MapDialogs::ConfirmLeftOnly(info.errorMessage, [] {
        if (SceneManager* scenes = SceneManager::instance()) {
            scenes->ChangeScreen(ScreenDefine::eScreenId::Port);
        }
        if (MapWorkData* live = WorkData(); live && live->currentMapInfo) {
            live->currentMapInfo->Clear();
        }
    });
}

void MapScreen::SetScoutingLevelAndAirSupremacy(int32_t battleStageId) {
    MapWorkData* data = WorkData();
    const MapInfo::StageInfo* info = nullptr;
    if (data && data->currentMapInfo) {
        auto found = data->currentMapInfo->stageInfos.find(battleStageId);
        if (found != data->currentMapInfo->stageInfos.end()) {
            // Points into the map's own table, which this method leaves unchanged, so it holds to
            // the end of the call.
            info = &found->second;
        }
    }
    if (!info) {
        // The server sent no values for the stage: the panel shows none rather than stale ones.
        Log::Warning("[MapScreen] No Stage Info for stage {}", battleStageId);
    }
    int32_t radar = info ? info->radarLv : 0;
    int32_t air = info ? info->airSupreMacy : 0;
    for (size_t i = 0; i < _scoutingLevelImages.size(); ++i) {
        if (Object* image = _scoutingLevelImages[i].Get()) {
            // Level 2 turns on images 0 and 1 and turns off the rest, so lights left from another
            // stage go out.
            image->SetActive(static_cast<int32_t>(i) < radar);
        }
    }
    if (Label* label = _scoutingLabel.Get()) {
        label->SetText(LaneMapRules::ScoutingLabel(radar));
    }
    if (RectTransform* bar = _airSupremacyBar.Get()) {
        // The air value sets just the width; the bar keeps its height.
        bar->SetSizeDelta({LaneMapRules::AirSupremacyBarWidth(air), bar->sizeDelta.y});
    }
    if (Label* label = _airSupremacyLabel.Get()) {
        label->SetText(LaneMapRules::AirSupremacyLabel(air));
    }
}

void MapScreen::OpenScoutingPopup() {
    if (MapPopupManager* popups = _popupManager.Get()) {
        popups->OpenScoutingPopup();
    }
}

void MapScreen::OpenAirSupremacyPopup() {
    if (MapPopupManager* popups = _popupManager.Get()) {
        popups->OpenAirSupremacyPopup();
    }
}

} // namespace zorvan
