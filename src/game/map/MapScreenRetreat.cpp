// Retreating from the map and reviving ships of the fleet on it.

#include "core/Log.h"
#include "data/master/Ship.h"
#include "data/state/StateAccess.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/map/MapTempData.h"
#include "data/state/map/MapWorkData.h"
#include "data/state/shop/ItemWorkData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "data/state/title/FriendTempData.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/rpc/PurchaseCall.h"
#include "framework/rpc/RpcManager.h"
#include "game/map/MapDialogs.h"
#include "game/map/MapHandler.h"
#include "game/map/MapPopupManager.h"
#include "game/map/MapScreen.h"
#include "game/map/PointHandler.h"
#include "game/port/ZazudavController.h"
#include "protocol/battle/battle.grpc.pb.h"
#include "shell/SceneManager.h"

namespace zorvan {

namespace {

using StateAccess::Tutorial;

void ToOperationScreen() {
    TempDataManager* temp = TempDataManager::instance();
    eHarborType harbor = temp && temp->mapTempData ? temp->mapTempData->currentHarborType : eHarborType::None;
    ScreenDefine::eScreenId next = ScreenDefine::eScreenId::PracticeOperation;
    if (harbor == eHarborType::Normal || harbor == eHarborType::Hard) {
        next = ScreenDefine::eScreenId::NormalOperation;
    } else if (harbor == eHarborType::Event || harbor == eHarborType::EventHard) {
        next = ScreenDefine::eScreenId::EventOperation;
    }
    if (SceneManager* scenes = SceneManager::instance()) {
        scenes->ChangeScreen(next, false, true);
    }
}

} // namespace

void MapScreen::OnClickRetreat() {
    if (TutorialPersistentData* tutorial = Tutorial(); tutorial && !tutorial->CanJump()) {
        if (AudioManager* audio = AudioManager::instance()) {
            audio->PlaySE(SoundDefine::eSE::ClickError);
        }
        return;
    }
    Ref<MapScreen> self(this);
    MapDialogs::Confirm(
        TextLookup::Get("map9006"),
        [self] {
            if (self) {
                self->Retreat();
            }
        },
        nullptr);
}

void MapScreen::Retreat() {
    MapWorkData* data = WorkData();
    if (!data || !data->currentMapInfo || retreating) {
        return;
    }
    int32_t fromPointType = -1;
    if (MapHandler* map = _mapHandler.Get()) {
        auto found = map->pointDic.find(data->currentMapInfo->currentStage);
        if (found != map->pointDic.end() && found->second) {
            fromPointType = static_cast<int32_t>(found->second->pointType);
        }
    }
    retreating = true;
    proto::LeaveMapReq request;
    request.set_mapid(data->currentMapInfo->mapId);
    Ref<MapScreen> self(this);
    RpcManager::Send(RpcManager::Factory(&proto::Battle::Stub::PrepareAsyncLeaveMap, request), true)
        .Subscribe(
            [self, fromPointType](const proto::MapInfoResp& reply) {
                if (self) {
                    self->OnRetreatReply(reply, fromPointType);
                } else if (MapWorkData* live = WorkData()) {
                    // The server has ended the sortie: so does the client, screen or not.
                    live->ParseCurrentInfoMap(reply);
                }
            },
            [self](std::exception_ptr) {
                // The shared error route has shown the failure; the map stays as it was.
                if (self) {
                    self->retreating = false;
                }
            },
            [self] {
                if (self) {
                    self->retreating = false;
                }
            });
}

void MapScreen::OnRetreatReply(const proto::MapInfoResp& reply, int32_t fromPointType) {
    auto finish = [reply] {
        if (MapWorkData* live = WorkData()) {
            live->nextMapInfo = nullptr;
            live->ParseCurrentInfoMap(reply);
        }
        TempDataManager* temp = TempDataManager::instance();
        if (temp && temp->friendTempData) {
            temp->friendTempData->CopyFriendIdListForLottery();
            temp->friendTempData->needRefreshSupport = true;
        }
    };
    // During the first-play tutorial the sortie just ends: no friend offer, no line and no closing animation.
    TutorialPersistentData* tutorial = Tutorial();
    if (tutorial && !tutorial->isTutorialFinished()) {
        finish();
        if (tutorial->currentPhase != eTutorialPhase::phase8) {
            // A map whose sortie has ended would still show its fleet and take moves: leave it as any other retreat.
            ToOperationScreen();
            return;
        }
        tutorial->currentPhase = eTutorialPhase::phase9;
        tutorial->Save();
        // The next phase's guidance waits on the normal operations, whatever harbour the sortie was from.
        if (SceneManager* scenes = SceneManager::instance()) {
            scenes->ChangeScreen(ScreenDefine::eScreenId::NormalOperation, false, true);
        }
        return;
    }
    Ref<MapScreen> self(this);
    auto closed = [self, finish, fromPointType] {
        finish();
        auto type = static_cast<Point::ePointType>(fromPointType);
        bool spoken = fromPointType >= 0 && type != Point::ePointType::Blue && type != Point::ePointType::Start &&
                      type != Point::ePointType::Boss;
        if (spoken) {
            if (ZazudavController* secretary = ZazudavController::instance()) {
                secretary->DoTalkSpecial(ZazudavSerif::eSpecialType::Back);
            }
        }
        MapHandler* map = self ? self->_mapHandler.Get() : nullptr;
        if (map) {
            map->ExitAnimation(ToOperationScreen);
        } else {
            ToOperationScreen();
        }
    };
    if (MapHandler* map = _mapHandler.Get()) {
        map->ShowAddFriendPopup(closed);
    } else {
        closed();
    }
}

void MapScreen::OpenRevive(int32_t value, std::function<void()> setUI) {
    MapWorkData* data = WorkData();
    if (!data || !data->currentMapInfo) {
        return;
    }
    if (data->currentMapInfo->reviveLeftTimes < 1) {
        MapDialogs::Error(TextLookup::Get("error0010"), TextLookup::Get("map0015"));
        return;
    }
    MapPopupManager* popups = _popupManager.Get();
    if (!popups) {
        return;
    }
    Ref<MapScreen> self(this);
    popups->OpenRevivePopup(value, std::move(setUI), [self](int32_t id, std::function<void()> redraw) {
        if (self) {
            self->ReviveShip(id, std::move(redraw));
        }
    });
}

void MapScreen::ReviveShip(int32_t value, std::function<void()> setUI) {
    MapWorkData* data = WorkData();
    if (!data || !data->currentMapInfo) {
        return;
    }
    proto::ReviveShipReq request;
    request.set_mapid(data->currentMapInfo->mapId);
    request.set_shipid(value);
    Ref<MapScreen> self(this);
    // Not bound to the screen: once the server has spent the item and the revive, so does the client, screen or not.
    // One id over every retry, so that a revive whose answer was lost is answered as it was, not refused.
    PurchaseCall(&proto::Battle::Stub::PrepareAsyncReviveShip, request)
        .Subscribe(
            [self, value, setUI](const proto::ShipStatus& status) {
                ApplyRevive(value, status);
                if (!self) {
                    return;
                }
                if (setUI) {
                    setUI();
                }
                self->CalculateTeamAttrSum();
                MapDialogs::Message(TextLookup::Get("map9003"));
            },
            [](std::exception_ptr) {});
}

void MapScreen::ApplyRevive(int32_t value, const proto::ShipStatus& status) {
    // Only the hit points change: level, experience and love index stay as the map has them.
    if (auto ship = GetShipData(value)) {
        int64_t maxHp = ShipWorkDataExtension::Sum(ship->GetAttr(UnitAttr::MaxHp));
        ship->hp = static_cast<int32_t>(maxHp * status.hp() / Ship::HP_SCALE);
    }
    WorkDataManager* work = WorkDataManager::instance();
    if (work && work->itemWorkData) {
        work->itemWorkData->ChangeItemAmount(GameDefine::REVIVAL_ITEM_ID, -1);
    }
    if (MapWorkData* live = WorkData(); live && live->currentMapInfo) {
        live->currentMapInfo->reviveLeftTimes -= 1;
    }
}

} // namespace zorvan
