/*
 * Runs the profile screen of one owned ship: her picture, her animated figure and two pages, the
 * profile and the messages. `AddLoadTask` looks up the selected ship and queues the loads,
 * `OnFinishLoadProcess` hands her to the profile page and starts listening to the tabs. A tab
 * change runs through `CurrentPageOut` and `NextPageIn`, linked by the ends of their animations.
 * `OnTapChara` switches between the pages and the picture alone. `cachedSprite` keeps the picture
 * to return to, while `normalSprite` and `damagedSprite` are the pair that the change button
 * swaps.
 */
#include "game/ships/ShipProfileScreen.h"

#include "core/Format.h"
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/model/CommonTempData.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/StateAccess.h"
#include "data/state/WorkDataManager.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"
#include "game/admiral/AdmiralRoomScene.h"
#include "game/port/ZazudavController.h"
#include "game/ships/ShipFigure.h"
#include "game/ships/ShipMessagePage.h"
#include "game/ships/ShipProfile.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/items/ShipSprites.h"
#include "ui/widgets/KerzoToggleGroup.h"

namespace zorvan {

namespace {

// Shared by the moves of the dock and the picture and by the scaling, so that they end together.
constexpr float MoveSeconds = 0.2f;

void Shown(const Ref<Object>& object, bool shown) {
    if (Object* target = object.Get()) {
        target->SetActive(shown);
    }
}

// Null when there is no scene manager or the current scene is of another type; `RoomTabsShown`
// then does nothing.
AdmiralRoomScene* Room() {
    SceneManager* manager = SceneManager::instance();
    SceneBase* scene = manager ? manager->currentScene->Value().Get() : nullptr;
    return dynamic_cast<AdmiralRoomScene*>(scene);
}

void RoomTabsShown(bool shown) {
    if (AdmiralRoomScene* room = Room()) {
        if (auto* tabs = room->toggleGroup.Get()) {
            tabs->GetObject().SetActive(shown);
        }
    }
}

void SetSecretaryStatus(ZazudavController::eState state) {
    if (ZazudavController* secretary = ZazudavController::instance()) {
        secretary->status.Set(state);
    }
}

/// A picture load that ends once `put` has run, never with an error.
Observable<Signal> LoadSprite(const std::string& path, std::function<void(std::shared_ptr<const SpriteAsset>)> put) {
    // The sprite is put aside here because the stream passes on bare signals. An error is turned
    // into an empty stream, and `LastOrNone` still yields one item for it, so `put` runs after a
    // failure too, with a null sprite.
    auto found = std::make_shared<std::shared_ptr<const SpriteAsset>>();
    return J::AssetLoader::Load<SpriteAsset>(path)
        .Select([found](const std::shared_ptr<SpriteAsset>& sprite) {
            *found = sprite;
            return Signal{};
        })
        .CatchToEmpty()
        .LastOrNone()
        .Select([found, put](const auto&) {
            put(*found);
            return Signal{};
        });
}

} // namespace

void ShipProfileScreen::Reflect(TypeBuilder<ShipProfileScreen>& type) {
    type.Base<ScreenBase>()
        .Field("profilePage", &ShipProfileScreen::profilePage)
        .Field("messagePage", &ShipProfileScreen::messagePage)
        .Field("toggleGroup", &ShipProfileScreen::toggleGroup)
        .Field("unitImage", &ShipProfileScreen::unitImage)
        .Field("skeletonRoot", &ShipProfileScreen::skeletonRoot)
        .Field("uiAnimation", &ShipProfileScreen::uiAnimation)
        .Field("canvasRect", &ShipProfileScreen::canvasRect)
        .Field("charaImageDocker", &ShipProfileScreen::charaImageDocker)
        .Field("profileFadeTweener", &ShipProfileScreen::profileFadeTweener)
        .Field("messageFadeTweener", &ShipProfileScreen::messageFadeTweener)
        .Field("imageControllButtons", &ShipProfileScreen::imageControllButtons)
        .Field("blocker", &ShipProfileScreen::blocker)
        .Method("OnTapChara", &ShipProfileScreen::OnTapChara)
        .Method("OnClickChangeButton", &ShipProfileScreen::OnClickChangeButton)
        .Method("OnClickScreenShotButton", &ShipProfileScreen::OnClickScreenShotButton);
}

void ShipProfileScreen::AddLoadTask() {
    // The room's tabs stay hidden while this screen is up; `EndScreenProccess` brings them back.
    RoomTabsShown(false);
    Shown(imageControllButtons, false);
    // The blocker doubles as the screenshot flag, so hiding it starts the showing outside that
    // mode.
    Shown(blocker, false);
    CommonTempData* common = StateAccess::Common();
    WorkDataManager* work = WorkDataManager::instance();
    int32_t shipId = common ? common->shipIdSelected : 0;
    shipData = work && work->shipWorkData ? work->shipWorkData->GetShipData(shipId) : nullptr;
    // Kept hidden until the entrance in `SetAndPlayAnimation`, so the page is not seen while it is
    // still being loaded.
    if (ShipProfile* page = profilePage.Get()) {
        page->GetObject().SetActive(false);
    }
    // Without the ship nothing is queued, and the later steps test `shipData` before they use it.
    if (!shipData) {
        Log::Warning("[ShipProfile] Ship[{}] is not owned", shipId);
        return;
    }
    Ref<ShipProfileScreen> self(this);
    // Copied so that the callbacks place the picture for the costume whose load was started, even
    // if the ship changes hers meanwhile.
    const int32_t skin = shipData->currentSkinId;
    loadList.AddObservable(
        LoadSprite(Format(GameDefine::SHIP_IMAGE_PATH, skin), [self, skin](std::shared_ptr<const SpriteAsset> sprite) {
            if (ShipProfileScreen* screen = self.Get()) {
                // `cachedSprite` is what `ResetSkin` returns to after other costumes have been
                // looked at.
                screen->cachedSprite = sprite;
                screen->normalSprite = sprite;
                screen->SetPicture(sprite);
                // Placed after `SetPicture`, which gives the image its native size. A failed load
                // has nothing to place.
                if (Image* image = screen->unitImage.Get(); image && sprite) {
                    ZorvanUtility::SetShipImagePos(skin, image, ZorvanUtility::eShipImagePosType::Normal);
                }
            }
        }));
    loadList.AddObservable(LoadSprite(Format(GameDefine::SHIP_DAMAGED_IMAGE_PATH, skin),
                                      [self](std::shared_ptr<const SpriteAsset> sprite) {
                                          if (self) {
                                              self->damagedSprite = sprite;
                                          }
                                      }));
    loadList.AddObservable(ShipFigure::Load(skin, [self](std::shared_ptr<const SkeletonData> skeleton) {
        if (ShipProfileScreen* screen = self.Get()) {
            // The screen is used for more than one showing, so a figure from the last one may
            // still stand here.
            if (Object* old = screen->skeletonView.Get()) {
                screen->GetWorld().Destroy(*old);
            }
            Object* root = screen->skeletonRoot.Get();
            screen->skeletonView = root ? ShipFigure::Build(*root, skeleton) : nullptr;
        }
    }));
}

// A null sprite makes the image fully transparent instead of drawing an empty box, and its size is
// left alone.
void ShipProfileScreen::SetPicture(const std::shared_ptr<const SpriteAsset>& sprite) {
    Image* image = unitImage.Get();
    if (!image) {
        return;
    }
    image->sprite = sprite;
    image->color = sprite ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0};
    if (sprite) {
        image->SetNativeSize();
    }
}

void ShipProfileScreen::OnFinishLoadProcess() {
    if (ShipProfile* page = profilePage.Get(); page && shipData) {
        page->SetData(shipData);
    }
    if (Kerzo::KerzoToggleGroup* tabs = toggleGroup.Get()) {
        // The tab is set before the listener is attached, so this first choice does not start a
        // page change.
        tabs->SetOn(static_cast<int>(currentPageIndex));
        Ref<ShipProfileScreen> self(this);
        tabChoice.Set(tabs->onValueChanged.Subscribe([self](int index) {
            // Indexes other than 0 and 1 have no page, and casting them would give a value outside
            // the two pages.
            if (!self || (index != 0 && index != 1)) {
                return;
            }
            auto next = static_cast<ePageIndex>(index);
            if (next != self->currentPageIndex) {
                self->CurrentPageOut(next);
            }
        }));
    }
    isShowingNormal = true;
}

// `onFinish` has to be called on every path, or the caller would wait on. Going in, it follows the
// screen's own animation or is called at once without one; going out, it is handed to the base
// class.
void ShipProfileScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    UITweenSequence* animation = uiAnimation.Get();
    ShipProfile* profile = profilePage.Get();
    if (forward) {
        if (animation) {
            animation->Play(std::move(onFinish), false);
        } else if (onFinish) {
            onFinish();
        }
        // The page's entrance runs beside that of the screen, and `onFinish` does not wait for it.
        if (profile) {
            profile->GetObject().SetActive(true);
            if (UITweenSequence* page = profile->uiAnimation.Get()) {
                page->Play({}, false);
            }
        }
        return;
    }
    if (currentPageIndex == ePageIndex::Message) {
        if (ShipMessagePage* messages = messagePage.Get()) {
            if (UITweenSequence* page = messages->uiAnimation.Get()) {
                page->PlayReverse({}, false);
            }
        }
    } else if (profile) {
        // The line's bubble goes first, then the page.
        Ref<ShipProfile> shown(profile);
        auto pageOut = [shown] {
            if (ShipProfile* page = shown.Get()) {
                if (UITweenSequence* animation = page->uiAnimation.Get()) {
                    animation->PlayReverse({}, false);
                }
            }
        };
        UITweenSequence* bubble = profile->serifAnimation.Get();
        if (bubble && profile->isShowingSerif()) {
            bubble->PlayReverse(pageOut, false);
        } else {
            pageOut();
        }
    }
    if (animation) {
        animation->PlayReverse({}, false);
    }
    ScreenBase::SetAndPlayAnimation(false, std::move(onFinish));
}

// `nextPage` must differ from the current page, which the tab listener ensures. The end of the
// exit turns the next page on first and the old one off after it, so the same page would end up
// hidden.
void ShipProfileScreen::CurrentPageOut(ePageIndex nextPage) {
    Ref<ShipProfileScreen> self(this);
    if (currentPageIndex == ePageIndex::Profile) {
        ShipProfile* profile = profilePage.Get();
        if (!profile) {
            NextPageIn(nextPage);
            return;
        }
        // Sends the bubble away and stops the voice, which would otherwise go on over the
        // messages.
        profile->OnTurnOffPage();
        auto gone = [self, nextPage] {
            if (ShipProfileScreen* screen = self.Get()) {
                screen->NextPageIn(nextPage);
                if (ShipProfile* page = screen->profilePage.Get()) {
                    page->GetObject().SetActive(false);
                }
                // A costume tried on the profile page must not follow the player to the messages,
                // so her own picture and figure come back.
                screen->ResetSkin();
            }
        };
        if (UITweenSequence* page = profile->uiAnimation.Get()) {
            page->PlayReverse(gone, false);
        } else {
            gone();
        }
        return;
    }
    ShipMessagePage* messages = messagePage.Get();
    // The message page has no costume to undo, so switching the pages is enough.
    auto gone = [self, nextPage] {
        if (ShipProfileScreen* screen = self.Get()) {
            screen->NextPageIn(nextPage);
            if (ShipMessagePage* page = screen->messagePage.Get()) {
                page->GetObject().SetActive(false);
            }
        }
    };
    if (UITweenSequence* page = messages ? messages->uiAnimation.Get() : nullptr) {
        page->PlayReverse(gone, false);
    } else {
        gone();
    }
}

// `currentPageIndex` moves on when the entrance has ended, so until then it still names the page
// that was left. Without an animation it changes at once.
void ShipProfileScreen::NextPageIn(ePageIndex nextPage) {
    Ref<ShipProfileScreen> self(this);
    auto arrived = [self, nextPage] {
        if (self) {
            self->currentPageIndex = nextPage;
        }
    };
    UITweenSequence* animation = nullptr;
    if (nextPage == ePageIndex::Message) {
        if (ShipMessagePage* messages = messagePage.Get()) {
            messages->GetObject().SetActive(true);
            messages->SetData(shipData ? shipData->shipId : 0);
            animation = messages->uiAnimation.Get();
        }
    } else if (ShipProfile* profile = profilePage.Get()) {
        profile->GetObject().SetActive(true);
        // Harmless to repeat: a page already filled ignores it. It matters when the profile has
        // not been filled yet.
        profile->SetData(shipData);
        animation = profile->uiAnimation.Get();
    }
    if (animation) {
        animation->Play(arrived, false);
    } else {
        arrived();
    }
}

// Each of the two pictures has its own serial slot, so a newer request cancels the older one for
// the same picture and leaves the other alone. With `keepAsCached` false, `cachedSprite` stays and
// `ResetSkin` can still go back to it.
void ShipProfileScreen::LoadPictures(int32_t skinId, bool keepAsCached) {
    Ref<ShipProfileScreen> self(this);
    pictureLoad.Set(
        LoadSprite(Format(GameDefine::SHIP_IMAGE_PATH, skinId), [self, keepAsCached](
                                                                    std::shared_ptr<const SpriteAsset> sprite) {
            if (ShipProfileScreen* screen = self.Get()) {
                screen->normalSprite = sprite;
                if (keepAsCached) {
                    screen->cachedSprite = sprite;
                }
                screen->SetPicture(sprite);
            }
        }).Subscribe());
    damagedLoad.Set(
        LoadSprite(Format(GameDefine::SHIP_DAMAGED_IMAGE_PATH, skinId), [self](
                                                                            std::shared_ptr<const SpriteAsset> sprite) {
            if (self) {
                self->damagedSprite = sprite;
            }
        }).Subscribe());
}

// The old figure goes at once and none stands until the new skeleton has loaded. If that load
// brings no skeleton, the place stays empty.
void ShipProfileScreen::PutFigure(int32_t skinId) {
    if (Object* old = skeletonView.Get()) {
        GetWorld().Destroy(*old);
    }
    skeletonView = nullptr;
    Ref<ShipProfileScreen> self(this);
    figureLoad.Set(ShipFigure::Load(skinId, [self](std::shared_ptr<const SkeletonData> skeleton) {
                       ShipProfileScreen* screen = self.Get();
                       Object* root = screen ? screen->skeletonRoot.Get() : nullptr;
                       if (root && skeleton) {
                           // Checked again on arrival: the load queued in `AddLoadTask` does not
                           // go through `figureLoad`, so it may have built a figure in the
                           // meantime.
                           if (Object* old = screen->skeletonView.Get()) {
                               screen->GetWorld().Destroy(*old);
                           }
                           screen->skeletonView = ShipFigure::Build(*root, skeleton);
                       }
                   }).Subscribe());
}

void ShipProfileScreen::ChangeSkin(int32_t skinId) {
    if (!shipData) {
        return;
    }
    // Her picture stays the costume she wears; only the figure shows the one tapped.
    LoadPictures(shipData->currentSkinId, false);
    // `LoadPictures` puts up the normal picture, so the change button must offer the damaged one
    // next.
    isShowingNormal = true;
    PutFigure(skinId);
}

// Without a cached picture the current one stays, but the figure is still put back to the costume
// she wears.
void ShipProfileScreen::ResetSkin() {
    if (cachedSprite) {
        SetPicture(cachedSprite);
        normalSprite = cachedSprite;
        isShowingNormal = true;
    }
    if (shipData) {
        PutFigure(shipData->currentSkinId);
    }
}

// Switches between the page and the picture alone. `isShowingChara` changes when the fade ends, or
// midway through this method if there is no fade, so every later step goes by the copy in
// `wasShowing`.
void ShipProfileScreen::OnTapChara() {
    const bool wasShowing = isShowingChara;
    Ref<ShipProfileScreen> self(this);
    UITweenSequence* fade =
        currentPageIndex == ePageIndex::Profile ? profileFadeTweener.Get() : messageFadeTweener.Get();
    auto settled = [self, wasShowing] {
        if (self) {
            self->isShowingChara = !wasShowing;
        }
    };
    // The page faded away takes no taps, and the tabs go with it, so that the picture stands alone.
    if (fade) {
        if (auto* group = fade->GetObject().GetComponent<CanvasGroup>()) {
            group->blocksRaycasts = wasShowing;
            group->interactable = wasShowing;
        }
    }
    if (Kerzo::KerzoToggleGroup* tabs = toggleGroup.Get()) {
        tabs->GetObject().SetActive(wasShowing);
    }
    if (fade) {
        // Played forward, the fade brings the page back; in reverse it takes the page away.
        if (wasShowing) {
            fade->Play(settled, false);
        } else {
            fade->PlayReverse(settled, false);
        }
    } else {
        settled();
    }
    RectTransform* docker = charaImageDocker.Get();
    Image* image = unitImage.Get();
    // Without the canvas rectangle a width of 1920 is assumed.
    const float canvasWidth = canvasRect ? canvasRect->Size().x : 1920.0f;
    BaseUI* layer = BaseUI::instance();
    if (wasShowing) {
        Shown(imageControllButtons, false);
        if (docker) {
            // The anchor goes back from the middle to the left edge. At a width of 1920 the middle
            // lies 960 from that edge, so the dock is set to x 960 and slides from there to its
            // usual place.
            docker->anchorMin = {0.0f, 0.5f};
            docker->anchorMax = {0.0f, 0.5f};
            docker->SetAnchoredPosition({canvasWidth * 0.5f, 0});
            Tweens::MoveAnchored(*docker, dockDefualtPos, MoveSeconds).SetOwner(*this);
        }
        if (image && shipData) {
            auto extra = MasterDataManager::instance().masterShipExtraData.Get(shipData->currentSkinId);
            if (extra) {
                // A scale of zero or less counts as 1, since the picture would otherwise vanish or
                // be mirrored.
                float scale = extra->Scale > 0 ? extra->Scale : 1.0f;
                Tweens::MoveAnchored(image->Rect(), {extra->PosX, extra->PosY}, MoveSeconds).SetOwner(*this);
                Tweens::Scale(image->GetObject(), scale, MoveSeconds).SetOwner(*this);
            }
        }
        SetSecretaryStatus(ZazudavController::eState::Idel);
        if (layer) {
            layer->ShowResourcesBar(true);
            layer->PlayBackPanelAnimation(true, {});
        }
        // The change button goes away with this view, so a damaged picture is swapped back here;
        // the player could not do it from the page.
        if (!isShowingNormal) {
            OnClickChangeButton();
        }
        return;
    }
    Shown(imageControllButtons, true);
    // With the anchors in the middle, the slide ends at {0, 0}, the centre of the parent.
    if (docker) {
        docker->anchorMin = {0.5f, 0.5f};
        docker->anchorMax = {0.5f, 0.5f};
        docker->SetAnchoredPosition({dockDefualtPos.x - canvasWidth, 0});
        Tweens::MoveAnchored(*docker, {0, 0}, MoveSeconds).SetOwner(*this);
    }
    if (image) {
        // The offset and scale set for the costume are undone, so the picture stands centred at
        // its full size.
        Tweens::MoveAnchored(image->Rect(), {0, 0}, MoveSeconds).SetOwner(*this);
        Tweens::Scale(image->GetObject(), 1.0f, MoveSeconds).SetOwner(*this);
    }
    // The secretary is disabled and the bar and back panel leave, so that nothing lies over the
    // picture. The branch above reverses all three.
    SetSecretaryStatus(ZazudavController::eState::Disabled);
    if (layer) {
        layer->PlayBackPanelAnimation(false, {});
        layer->ShowResourcesBar(false);
    }
}

void ShipProfileScreen::OnClickChangeButton() {
    // Chosen before the flag flips. From the normal picture, one tap shows the damaged one and
    // sets the flag to false, and the next tap shows the normal one again. If the damaged picture
    // failed to load, the image turns transparent.
    const auto& next = isShowingNormal ? damagedSprite : normalSprite;
    isShowingNormal = !isShowingNormal;
    SetPicture(next);
}

// True enters the screenshot mode: the blocker comes up and the buttons go. False, as sent by the
// back key, reverses both.
void ShipProfileScreen::OnClickScreenShotButton(bool forward) {
    Shown(blocker, forward);
    Shown(imageControllButtons, !forward);
}

// The mode has no field of its own; the active state of the blocker is the record, so nothing else
// should switch that object.
bool ShipProfileScreen::IsScreenShotMode() const {
    Object* cover = blocker.Get();
    return cover && cover->ActiveSelf();
}

// Undoes one layer per press, the innermost first: the screenshot mode, then the picture alone,
// then the screen itself, which gives way to the picture book. The order matters, since the
// screenshot mode lies on top of the other view.
void ShipProfileScreen::OnPressBackKey() {
    if (IsScreenShotMode()) {
        OnClickScreenShotButton(false);
        return;
    }
    if (isShowingChara) {
        OnTapChara();
        return;
    }
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::ShipPicBook, false, false);
    }
}

void ShipProfileScreen::EndScreenProccess() {
    RoomTabsShown(true);
    // The page lives on with the screen, so its `OnDestroy` does not run here and the voice has to
    // be stopped by hand.
    if (ShipProfile* page = profilePage.Get()) {
        page->StopVoice();
    }
    // The screen is kept for its next showing, which listens to the tabs anew: only the listening ends here.
    tabChoice.Set(Disposable());
}

} // namespace zorvan
