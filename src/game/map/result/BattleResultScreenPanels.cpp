/*
 * Shows the result step by step: the head and the grade clip, the experience plates, then the
 * drops. Each step begins when an animation ends or the player taps. _state is the gate between
 * them: a finished step sets it through a timer, and OnTap resets it to None before starting the
 * next, so taps during an animation are ignored. The last accepted tap leads through the new
 * ship's reveal, if there is one, to the unlock popup and out.
 */
#include "core/Log.h"
#include "data/state/WorkDataManager.h"
#include "data/state/fleet/DeckDefine.h"
#include "data/state/map/BattleWorkData.h"
#include "data/state/map/MapInfo.h"
#include "data/state/map/MapWorkData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/video/VideoPlayer.h"
#include "framework/GameDefine.h"
#include "game/map/result/BattleResultScreen.h"
#include "game/map/result/ItemDropPlateHandler.h"
#include "game/map/result/ShipExpPlateHandler.h"
#include "game/map/result/UpperGroupHandler.h"
#include "game/shop/ShipDropAnimation.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UITweenSequence.h"

#include <algorithm>

namespace zorvan {

void BattleResultScreen::ShowPlayerPanel() {
    if (UpperGroupHandler* head = _upperGroup.Get()) {
        head->SetData();
    }
    Ref<BattleResultScreen> self(this);
    auto shown = [self] {
        BattleResultScreen* screen = self.Get();
        if (!screen) {
            return;
        }
        if (VideoPlayer* player = screen->_evaluationVideoPlayer.Get(); player && screen->_evaluationInVideoClip) {
            player->GetObject().SetActive(true);
            player->SetLooping(false);
            player->SetClip(screen->_evaluationInVideoClip);
            // The listener must remove itself, but its id is known only once AddListener has
            // returned; the shared value lets the callback read the id later.
            auto looped = std::make_shared<int>(-1);
            *looped = player->loopPointReached.AddListener([self, looped](VideoPlayer& ended) {
                // Removed at the first end, or each pass of the looping clip would set and start
                // that clip again.
                ended.loopPointReached.RemoveListener(*looped);
                if (self && self->_evaluationLoopVideoClip) {
                    ended.SetClip(self->_evaluationLoopVideoClip);
                    ended.SetLooping(true);
                    ended.Play();
                }
            });
            player->Play();
        }
        if (UIAnimationProcessController* line = screen->_partingLineBlueAnimation.Get()) {
            line->PlayAnimation({}, 0, true, false, true);
        }
        screen->ShowShipPanel();
    };
    // The clip, the blue line and the ship plates wait for the head's animation; without one they
    // start at once.
    if (UIAnimationProcessController* animation = _upperGroupAnimation.Get()) {
        animation->PlayAnimation(shown, 0, true, true, true);
    } else {
        shown();
    }
}

void BattleResultScreen::ShowShipPanel() {
    RectTransform* panel = _shipPanel.Get();
    if (!panel) {
        return;
    }
    panel->GetObject().SetActive(true);
    WorkDataManager* work = WorkDataManager::instance();
    std::shared_ptr<BattleWorkData::BattleResult> result = work->battleWorkData->battleResult;
    std::shared_ptr<MapInfo> next = work->mapWorkData->nextMapInfo;
    // The plates start together, so the wait is the longest animation and not the sum: 0.8, 1.2
    // and 1.0 seconds give 1.2.
    float longest = 0;
    // Slots count from 1, and the last one is included.
    for (int32_t slot = 1; slot <= DeckDefine::AllMemberCnt; ++slot) {
        int32_t member = DeckDefine::MemberAt(next->members, slot);
        // Empty slots and the friend's slot get no plate.
        if (member == 0 || member == DeckDefine::FriendKey) {
            continue;
        }
        // Matched by ship id, so the order of the experience entries need not follow the fleet.
        auto info = std::find_if(result->expInfos.begin(), result->expInfos.end(),
                                 [member](const GameDefine::ExpInfo& entry) { return entry.shipId == member; });
        if (info == result->expInfos.end()) {
            // Without its experience the plate would show nobody.
            Log::Warning("[BattleResult] the result has no experience of ship {}", member);
            continue;
        }
        Object* built = _shipExpTemplate.Instantiate(panel->GetObject());
        ShipExpPlateHandler* plate = built ? built->GetComponent<ShipExpPlateHandler>() : nullptr;
        if (!plate) {
            continue;
        }
        plate->SetData(*info);
        longest = std::max(longest, plate->PlayAnimation());
        _shipExpPlateList.emplace_back(plate);
    }
    Ref<BattleResultScreen> self(this);
    // With no plates the wait is zero and the next tap still becomes possible.
    After(longest, [self] {
        if (self) {
            self->_state = eState::ShipExpEnd;
        }
    });
}

// The position is not looked at: a press anywhere on the screen counts.
void BattleResultScreen::OnPointerDown(PointerEvent&) {
    OnTap();
}

void BattleResultScreen::OnTap() {
    Ref<BattleResultScreen> self(this);
    switch (_state) {
    case eState::ShipExpEnd: {
        // Cleared before anything starts, so a second tap during the change cannot open the item
        // panel twice.
        _state = eState::None;
        auto next = [self] {
            if (!self) {
                return;
            }
            if (UIAnimationProcessController* line = self->_partingLineYellowAnimation.Get()) {
                line->PlayAnimation({}, 0, true, false, true);
            }
            self->ShowItemPanel();
        };
        if (UIAnimationProcessController* line = _partingLineBlueAnimation.Get()) {
            // The blue line has to finish withdrawing before the yellow one and the drops appear.
            // The ship plates below withdraw during that time, and ShowItemPanel hides their
            // panel.
            line->PlayReverseAnimation(next, 0, true);
        } else {
            next();
        }
        for (const auto& plate : _shipExpPlateList) {
            if (plate) {
                plate->PlayReverseAnimation();
            }
        }
        break;
    }
    case eState::DropItemEnd:
        _state = eState::None;
        // The flag alone is not enough: the reveal object may have failed to load, and then the
        // popup follows directly.
        if (_hasNewShipDrop && shipDropAnimation) {
            ShowNewShip();
        } else {
            ShowUnlockPopup([self] {
                if (self) {
                    self->ScreenOut();
                }
            });
        }
        break;
    case eState::NewShipEnd:
        _state = eState::None;
        ShowUnlockPopup([self] {
            if (self) {
                self->ScreenOut();
            }
        });
        break;
    case eState::None:
        break;
    }
}

void BattleResultScreen::ShowItemPanel() {
    if (RectTransform* ships = _shipPanel.Get()) {
        ships->GetObject().SetActive(false);
    }
    RectTransform* panel = _itemPanel.Get();
    if (panel) {
        panel->GetObject().SetActive(true);
    }
    float delay = 0;
    float last = 0;
    for (const proto::ItemEntity& entry : _dropItemList) {
        // Equipment that carries a ship's id belongs to that ship and gets no plate of its own.
        if (entry.type() == static_cast<int32_t>(GameDefine::eAwardType::Equipment) &&
            entry.equipmentstatus().shipid() != 0) {
            continue;
        }
        Object* built = panel ? _itemDropTemplate.Instantiate(panel->GetObject()) : nullptr;
        ItemDropPlateHandler* plate = built ? built->GetComponent<ItemDropPlateHandler>() : nullptr;
        if (!plate) {
            continue;
        }
        plate->SetData(CommonItemData(entry), true);
        // The plate may be destroyed before its sequence ends, so the callback holds a reference
        // it can test.
        Ref<ItemDropPlateHandler> ref(plate);
        auto switchIcons = [ref] {
            if (ref) {
                ref->PlaySwitchAnimation();
            }
        };
        if (UITweenSequence* sequence = plate->animationSeq.Get()) {
            last = sequence->Play(switchIcons, false, delay);
        } else {
            // Without an entry animation the icons switch right away, where they would otherwise
            // wait for its end.
            switchIcons();
        }
        _itemDropPlateList.push_back(ref);
        // Grows only for plates that were built, so skipped entries leave no gap. At 0.1 each,
        // three plates start at 0, 0.1 and 0.2.
        delay += itemPlateEachDelay;
    }
    Ref<BattleResultScreen> self(this);
    // `delay` is already one step past the last plate's start. Three plates at 0.1 with a last
    // value of 0.5 wait 0.8 seconds; with no drops the wait is zero.
    After(delay + last, [self] {
        if (self) {
            self->_state = eState::DropItemEnd;
        }
    });
}

} // namespace zorvan
