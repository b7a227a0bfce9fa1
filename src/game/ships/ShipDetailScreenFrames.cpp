/*
 * Runs the side frames of the ship detail and its enlarged picture view. currentSideFrame names
 * the open frame and changes when a frame's animation ends, or at once where the frame has no
 * animation. A button for another frame goes through HideCurrentSide, which first closes the open
 * one and then hands over to ShowSideFrame. A tap on the picture turns isShowingUnitImage in the
 * same delayed way, while the status panel leaves or returns. Callbacks hold a Ref to the screen
 * and test it before use, because an animation or timer can end after the screen is gone.
 */
#include "battle/units/SkillLogic.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/state/StateAccess.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "framework/AudioManager.h"
#include "game/port/ZazudavController.h"
#include "game/ships/ShipDetailScreen.h"
#include "game/ships/ShipDetailSkillFrame.h"
#include "game/ships/ShipLoveIndexFrame.h"
#include "game/story/TutorialPlayer.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"

#include <chrono>

namespace zorvan {

using namespace StateAccess;

namespace {

/// Every move of the picture view takes this long.
constexpr float MoveSeconds = 0.2f;

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

void Shown(const Ref<Object>& object, bool shown) {
    if (Object* found = object.Get()) {
        found->SetActive(shown);
    }
}

void SetSecretaryStatus(ZazudavController::eState state) {
    if (ZazudavController* secretary = ZazudavController::instance()) {
        secretary->status.Set(state);
    }
}

} // namespace

// Null means there is nothing to animate, either for None or for a frame whose sequence is not
// set; callers handle both alike.
UITweenSequence* ShipDetailScreen::FrameSequence(eSideFrameStatus frame) const {
    switch (frame) {
    case eSideFrameStatus::SkillFrame:
        return skillFrameAnimation.Get();
    case eSideFrameStatus::AttrFrame:
        return attrFrameAnimation.Get();
    case eSideFrameStatus::LoveIndex:
        return shipLoveIndexTweener.Get();
    default:
        return nullptr;
    }
}

void ShipDetailScreen::ShowSideFrame(eSideFrameStatus next) {
    if (next == eSideFrameStatus::None) {
        return;
    }
    PlaySE(SoundDefine::eSE::UIOpen);
    // The love index is filled on each opening, before the frame moves, so it shows the ship's
    // present value.
    if (next == eSideFrameStatus::LoveIndex && _shipData && _shipData->masterData) {
        if (ShipLoveIndexFrame* love = shipLoveIndexFrame.Get()) {
            love->icons = loveSprites;
            love->SetData(_shipData->loveIndex, _shipData->masterData->ShipType == ShipType::CV);
        }
    }
    Ref<ShipDetailScreen> self(this);
    // currentSideFrame takes the new value only when the opening animation has ended; code that
    // runs in between still reads the previous frame, or None.
    if (UITweenSequence* sequence = FrameSequence(next)) {
        sequence->Play(
            [self, next] {
                if (self) {
                    self->currentSideFrame = next;
                }
            },
            false);
    } else {
        currentSideFrame = next;
    }
    Shown(blocker, true);
}

void ShipDetailScreen::HideCurrentSide(eSideFrameStatus next) {
    PlaySE(SoundDefine::eSE::UIClose);
    UITweenSequence* open = FrameSequence(currentSideFrame);
    // With nothing to close, the next frame opens within this same call. Otherwise it waits: going
    // from SkillFrame to AttrFrame, the skill sequence runs backwards to its end, and only then
    // does the callback open the attributes and raise the blocker again.
    if (currentSideFrame == eSideFrameStatus::None || !open) {
        ShowSideFrame(next);
        return;
    }
    Shown(blocker, false);
    Ref<ShipDetailScreen> self(this);
    open->PlayReverse(
        [self, next] {
            if (self) {
                self->ShowSideFrame(next);
            }
        },
        false);
}

void ShipDetailScreen::OnClickAttr() {
    if (currentSideFrame != eSideFrameStatus::AttrFrame) {
        HideCurrentSide(eSideFrameStatus::AttrFrame);
    }
}

void ShipDetailScreen::OnClickLoveIndex() {
    if (currentSideFrame != eSideFrameStatus::LoveIndex) {
        HideCurrentSide(eSideFrameStatus::LoveIndex);
    }
}

void ShipDetailScreen::OnClickSkill(int index) {
    if (!_shipData || index < 0 || index >= static_cast<int>(_shipData->skillMasterDataArray.size())) {
        return;
    }
    const auto& skill = _shipData->skillMasterDataArray[static_cast<size_t>(index)];
    auto logic = skills.find(index);
    // The frame needs both the master data and the logic stored under the same index, so a skill
    // lacking either does nothing when tapped.
    if (!skill || logic == skills.end() || !logic->second) {
        return;
    }
    // When the skill frame is already open, a tap on another skill only replaces its contents,
    // without closing and reopening it.
    if (currentSideFrame != eSideFrameStatus::SkillFrame) {
        HideCurrentSide(eSideFrameStatus::SkillFrame);
    }
    if (ShipDetailSkillFrame* frame = skillFrameScript.Get()) {
        frame->SetData(*skill, index == 0, *_shipData, *logic->second);
    }
}

void ShipDetailScreen::OnClickBlocker() {
    PlaySE(SoundDefine::eSE::UIClose);
    UITweenSequence* open = FrameSequence(currentSideFrame);
    if (currentSideFrame == eSideFrameStatus::None || !open) {
        return;
    }
    Ref<ShipDetailScreen> self(this);
    std::function<void()> closed = [self] {
        if (self) {
            self->currentSideFrame = eSideFrameStatus::None;
        }
    };
    // In tutorial phase 11, closing the attributes starts player 2, and its end opens the
    // equipment edit for slot 2. The handler is set before PlayList so that it is in place when
    // the list finishes.
    if (currentSideFrame == eSideFrameStatus::AttrFrame && TutorialPhase() == eTutorialPhase::phase11) {
        auto found = tutorialPlayers.find(2);
        if (TutorialPlayer* player = found != tutorialPlayers.end() ? found->second.Get() : nullptr) {
            player->onFinish = [self] {
                if (self) {
                    self->OnClickEquipEdit(2);
                }
            };
            player->PlayList();
        }
    }
    open->PlayReverse(std::move(closed), false);
    Shown(blocker, false);
}

void ShipDetailScreen::OnClickUnitImage() {
    if (isCoolingDown) {
        return;
    }
    // isShowingUnitImage turns only in the status animation's callback, so a second tap before
    // that would run the same direction again. The 500 ms pause outlasts the 0.2 s moves of the
    // picture.
    isCoolingDown = true;
    Ref<ShipDetailScreen> self(this);
    coolDown.Dispose();
    coolDown = Rx::Timer(std::chrono::milliseconds(500)).Subscribe([self](int64_t) {
        if (self) {
            self->isCoolingDown = false;
        }
    });
    coolDown.AddTo(Lifetime());
    RectTransform* docker = charaImageDocker.Get();
    Image* image = unitImage.Get();
    const float canvasWidth = canvasRect ? canvasRect->Size().x : 1920.0f;
    BaseUI* layer = BaseUI::instance();
    if (!isShowingUnitImage) {
        if (currentSideFrame != eSideFrameStatus::None) {
            ShowSideFrame(currentSideFrame);
        }
        Shown(imageControllButtons, true);
        PlaySE(SoundDefine::eSE::UIClose);
        if (docker) {
            docker->anchorMin = {0.5f, 0.5f};
            docker->anchorMax = {0.5f, 0.5f};
            docker->SetAnchoredPosition(dockDefualtPos - glm::vec2(canvasWidth, 0));
            Tweens::MoveAnchored(*docker, {0, 0}, MoveSeconds).SetOwner(*this);
        }
        if (image) {
            Tweens::MoveAnchored(image->Rect(), {0, 0}, MoveSeconds).SetOwner(*this);
            Tweens::Scale(image->GetObject(), 1.0f, MoveSeconds).SetOwner(*this);
        }
        SetSecretaryStatus(ZazudavController::eState::Disabled);
        if (layer) {
            layer->PlayBackPanelAnimation(false, {});
            layer->ShowResourcesBar(false);
        }
        // The panel is deactivated only after its reverse animation, so that it is seen leaving.
        // Without a sequence the same steps run directly.
        auto entered = [self] {
            if (self) {
                self->isShowingUnitImage = true;
                Shown(self->shipStatus, false);
            }
        };
        if (UITweenSequence* status = shipStatusAnimation.Get()) {
            status->PlayReverse(entered, false);
        } else {
            entered();
        }
        return;
    }
    PlaySE(SoundDefine::eSE::UIOpen);
    Shown(imageControllButtons, false);
    // The panel was deactivated on the way in and must be active again before its forward
    // animation plays below.
    Shown(shipStatus, true);
    // An own ship gets the secretary button, a friend's ship the admiral button, and a special
    // friend's ship neither.
    Shown(setZazudavButton, !_isFriend);
    Shown(admiralInfoButton, _isFriend && !_isSpecialFriend);
    if (docker) {
        docker->anchorMin = {0.0f, 0.5f};
        docker->anchorMax = {0.0f, 0.5f};
        // The anchor moves from the centre to the left edge, so the position is restated to keep
        // the picture where it is: on a canvas 1920 wide the centre lies 960 from the left, and
        // from there it glides to 480.
        docker->SetAnchoredPosition({canvasWidth * 0.5f, 0});
        Tweens::MoveAnchored(*docker, {dockDefualtPos.x, 0}, MoveSeconds).SetOwner(*this);
    }
    if (image && _shipData) {
        // The worn costume decides offset and scale. Without an entry the picture rests at 0, 0 at
        // full scale, and a scale of 0 or less also counts as 1, which keeps the picture from
        // vanishing.
        auto extra = MasterDataManager::instance().masterShipExtraData.Get(_shipData->currentSkinId);
        glm::vec2 rest = extra ? glm::vec2(extra->PosX, extra->PosY) : glm::vec2(0, 0);
        float scale = extra && extra->Scale > 0 ? extra->Scale : 1.0f;
        Tweens::MoveAnchored(image->Rect(), rest, MoveSeconds).SetOwner(*this);
        Tweens::Scale(image->GetObject(), scale, MoveSeconds).SetOwner(*this);
    }
    SetSecretaryStatus(ZazudavController::eState::Idel);
    if (layer) {
        layer->ShowResourcesBar(true);
        layer->PlayBackPanelAnimation(true, {});
    }
    // The picture beside the panel is the normal one, so a damaged picture left showing is swapped
    // back.
    if (!isShowingNormal) {
        OnClickChangeButton();
    }
    auto left = [self] {
        if (self) {
            self->isShowingUnitImage = false;
        }
    };
    if (UITweenSequence* status = shipStatusAnimation.Get()) {
        status->Play(left, false);
    } else {
        left();
    }
}

void ShipDetailScreen::OnClickChangeButton() {
    Image* image = unitImage.Get();
    // The next sprite is chosen before the flag flips. The flag flips even when the image or the
    // sprite is missing, so it keeps count of the taps and the next one selects the other picture.
    std::shared_ptr<const SpriteAsset> next = isShowingNormal ? damagedSprite : normalSprite;
    isShowingNormal = !isShowingNormal;
    if (!image) {
        return;
    }
    image->sprite = next;
    if (!next) {
        // Without a sprite the image is made fully transparent; the next swap that finds one
        // restores the colour.
        image->color = {1, 1, 1, 0};
        return;
    }
    image->color = {1, 1, 1, 1};
    image->SetNativeSize();
}

void ShipDetailScreen::OnClickScreenShotButton(bool forward) {
    // The blocker and the picture controls take turns: true raises the blocker and hides the
    // controls, false does the reverse.
    Shown(imageBlocker, forward);
    Shown(imageControllButtons, !forward);
}

} // namespace zorvan
