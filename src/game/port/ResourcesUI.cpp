/*
 * Shows the player's resources and leads to the shop. ResourcesUI writes diamonds, coins, SP and
 * AP into a row of labels; ExtraResourcesUI is a panel that opens and closes on a click and shows
 * SP and AP in two bars each. Both follow the player's observable counters from StartObserve on
 * and hold the subscriptions in `counters`, cleared before new ones are added so that a repeated
 * call does not double them. A shop click passes through OnClickShop to GotoShop, which waits for
 * the store refresh before it changes the screen.
 */
#include "game/port/ResourcesUI.h"

#include "core/Format.h"
#include "core/InvalidOperationError.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/model/CommonTempData.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/ItemWorkData.h"
#include "data/state/title/PlayerWorkData.h"
#include "engine/scene/Object.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"
#include "game/port/StoreRefresh.h"
#include "shell/SceneManager.h"
#include "ui/animation/UITweenSequence.h"

#include <fmt/format.h>

namespace zorvan {

void ResourcesUI::Reflect(TypeBuilder<ResourcesUI>& type) {
    type.Field("resourcesIcon", &ResourcesUI::resourcesIcon)
        .Field("resourcesNum", &ResourcesUI::resourcesNum)
        .Method("OnClickDiamondShop", &ResourcesUI::OnClickDiamondShop)
        .Method("OnClickResourceShop", &ResourcesUI::OnClickResourceShop);
}

namespace {

// A borrowed pointer, null without work data. The callbacks ask for it again at each change
// instead of keeping it.
PlayerWorkData* Counters() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->playerWorkData.get() : nullptr;
}

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

/// The item picture into `icon`; a missing picture leaves the icon as the template drew it.
void LoadIcon(Component& owner, const Ref<Image>& icon, int itemId) {
    if (!icon) {
        return;
    }
    // `icon` is a reference to the caller's field; the callback runs later and needs its own Ref,
    // which it tests before writing.
    Ref<Image> target = icon;
    // The subscription is tied to the owner's lifetime, so the load has no effect on an owner that
    // is gone.
    J::AssetLoader::Load<SpriteAsset>(Format(GameDefine::ITEM_ICON_PATH, itemId))
        .Subscribe(
            [target](const std::shared_ptr<SpriteAsset>& sprite) {
                if (Image* image = target.Get(); image && sprite) {
                    image->sprite = sprite;
                }
            },
            [itemId](std::exception_ptr) { Log::Warning("[Resources] no picture of item {}", itemId); })
        .AddTo(owner.Lifetime());
}

} // namespace

void ResourcesUI::Write(size_t slot, int value) {
    // A slot beyond the bound labels is ignored, so a template may show fewer resources than are
    // observed.
    if (slot < resourcesNum.size()) {
        if (Label* label = resourcesNum[slot].Get()) {
            label->SetText(std::to_string(value));
        }
    }
}

void ResourcesUI::StartObserve() {
    // Stops at the shorter of the two lists, so icons without an item id and ids without an icon
    // are left out.
    for (size_t slot = 0; slot < std::size(ItemIds) && slot < resourcesIcon.size(); ++slot) {
        LoadIcon(*this, resourcesIcon[slot], ItemIds[slot]);
    }
    PlayerWorkData* player = Counters();
    // Cleared before the null test: without player data the old subscriptions are dropped too, and
    // the labels keep their last text.
    counters.Clear();
    if (!player) {
        return;
    }
    Ref<ResourcesUI> self(this);
    // The value that changed is ignored. Paid and free diamonds share slot 0, so a change of
    // either one reads the total from the item data.
    auto diamonds = [self](int32_t) {
        WorkDataManager* work = WorkDataManager::instance();
        if (self && work && work->itemWorkData) {
            self->Write(0, work->itemWorkData->GetDiamondAmount());
        }
    };
    player->paidDiamond.Subscribe(diamonds).AddTo(counters);
    player->freeDiamond.Subscribe(diamonds).AddTo(counters);
    // Makes a callback for one slot. The indices 1 to 3 below have to match the order of the
    // labels in `resourcesNum`.
    auto slot = [self](size_t index) {
        return [self, index](int32_t value) {
            if (self) {
                self->Write(index, value);
            }
        };
    };
    player->coin.Subscribe(slot(1)).AddTo(counters);
    player->sp.Subscribe(slot(2)).AddTo(counters);
    player->ap.Subscribe(slot(3)).AddTo(counters);
}

void ResourcesUI::OnClickDiamondShop() {
    // The two shop buttons differ only in this number, 0 here and 2 for the resource shop; it ends
    // up in `selectedTable`, while the shop is Crystal for both.
    OnClickShop(0);
}

void ResourcesUI::OnClickResourceShop() {
    OnClickShop(2);
}

void ResourcesUI::OnClickShop(int tableType) {
    SceneManager* manager = SceneManager::instance();
    // The shop is already on screen: the click is answered with the error sound and nothing is
    // opened again.
    if (manager && manager->currentScreenId == ScreenDefine::eScreenId::ShopDetail) {
        PlaySE(SoundDefine::eSE::ClickError);
        return;
    }
    PlaySE(SoundDefine::eSE::ClickOK);
    GotoShop(tableType);
}

void ResourcesUI::GotoShop(int tableType) {
    // The screen changes only in the value callback, so a refresh that fails leaves the player
    // where he is. The subscription ends with this component.
    Observable<Signal> ready = RefreshStoreIfStale();
    ready
        .Subscribe(
            [tableType](const Signal&) {
                PlaySE(SoundDefine::eSE::ClickOK);
                TempDataManager* temp = TempDataManager::instance();
                if (temp && temp->commonTempData) {
                    // Written before ChangeScreen, so that the choice is in place when the shop
                    // screen comes up.
                    temp->commonTempData->selectedShop = GameDefine::eShopType::Crystal;
                    temp->commonTempData->selectedTable = tableType;
                }
                if (SceneManager* manager = SceneManager::instance()) {
                    manager->ChangeScreen(ScreenDefine::eScreenId::ShopDetail, true);
                }
            },
            [](std::exception_ptr error) {
                // A call whose failure was shown already ends without a value: nothing more to say.
                try {
                    // An exception_ptr shows its type only when rethrown. The narrower catch has
                    // to stand first, or the silent case could be logged with the others.
                    std::rethrow_exception(error);
                } catch (const InvalidOperationError&) {
                } catch (const std::exception& other) {
                    Log::Warning("[Resources] the shop could not be opened: {}", other.what());
                }
            })
        .AddTo(Lifetime());
}

void ExtraResourcesUI::Reflect(TypeBuilder<ExtraResourcesUI>& type) {
    type.Field("frame", &ExtraResourcesUI::frame)
        .Field("SPIcon", &ExtraResourcesUI::SPIcon)
        .Field("APIcon", &ExtraResourcesUI::APIcon)
        .Field("SPProgressBar1", &ExtraResourcesUI::SPProgressBar1)
        .Field("APProgressBar1", &ExtraResourcesUI::APProgressBar1)
        .Field("SPProgressBar2", &ExtraResourcesUI::SPProgressBar2)
        .Field("APProgressBar2", &ExtraResourcesUI::APProgressBar2)
        .Field("SPProgressLabel1", &ExtraResourcesUI::SPProgressLabel1)
        .Field("APProgressLabel1", &ExtraResourcesUI::APProgressLabel1)
        .Field("SPProgressLabel2", &ExtraResourcesUI::SPProgressLabel2)
        .Field("APProgressLabel2", &ExtraResourcesUI::APProgressLabel2)
        .Field("SPUpdateLabel", &ExtraResourcesUI::SPUpdateLabel)
        .Field("APUpdateLabel", &ExtraResourcesUI::APUpdateLabel)
        .Field("SPDescription", &ExtraResourcesUI::SPDescription)
        .Field("APDescription", &ExtraResourcesUI::APDescription)
        .Field("uiAnimation", &ExtraResourcesUI::uiAnimation)
        .Method("OnClickResourcesBar", &ExtraResourcesUI::OnClickResourcesBar);
}

// Splits a value at `max`: the first bar shows the part up to it, the second what lies above,
// measured against ExtraCapacity. With max 100, a value of 40 fills the first bar to 0.4 with
// "40/100" and leaves the second at 0; a value of 150 fills the first with "100/100" and gives the
// second 50 out of ExtraCapacity. Null widgets are skipped.
void ExtraResourcesUI::Show(int value, int max, Image* bar1, Image* bar2, Label* label1, Label* label2, Label* status) {
    bool full = value >= max;
    if (bar1) {
        // Reaching the maximum exactly counts as full, also when both are 0. The test of `max`
        // keeps the division from a zero divisor.
        bar1->SetFillAmount(full ? 1.0f : (max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f));
    }
    if (bar2) {
        bar2->SetFillAmount(full ? static_cast<float>(value - max) / static_cast<float>(ExtraCapacity) : 0.0f);
    }
    if (label1) {
        label1->SetText(full ? fmt::format("{}/{}", max, max) : fmt::format("{}/{}", value, max));
    }
    if (label2) {
        label2->SetText(fmt::format("{}/{}", full ? value - max : 0, ExtraCapacity));
    }
    if (status) {
        // The colour tag is left open: the label colours to the end of the text.
        status->SetText(full ? "<color=\"red\">稼働停止" : "稼働中");
    }
}

Object& ExtraResourcesUI::Panel() {
    // Without a bound frame the component's own object is turned on and off instead.
    Image* panel = frame.Get();
    return panel ? panel->GetObject() : GetObject();
}

// Leaves the panel in its closed state, fill 0 and inactive, the same state TurnOff ends in.
void ExtraResourcesUI::Start() {
    if (Image* panel = frame.Get()) {
        panel->SetFillAmount(0);
    }
    std::string rate = fmt::format("{} / 時間", 15);
    for (const Ref<Label>& description : {SPDescription, APDescription}) {
        if (Label* label = description.Get()) {
            label->SetText(rate);
        }
    }
    Panel().SetActive(false);
}

void ExtraResourcesUI::StartObserve() {
    WorkDataManager* work = WorkDataManager::instance();
    std::shared_ptr<PlayerWorkData> current = work ? work->playerWorkData : nullptr;
    // TurnOn calls this at each opening. The same player data keeps its subscriptions; a new
    // object, as after the data was replaced, is observed afresh. `observed` is weak and does not
    // keep old data alive.
    if (!current || observed.lock() == current) {
        return;
    }
    observed = current;
    counters.Clear();
    LoadIcon(*this, SPIcon, GameDefine::SP_ID);
    LoadIcon(*this, APIcon, GameDefine::AP_ID);
    PlayerWorkData* player = current.get();
    Ref<ExtraResourcesUI> self(this);
    player->sp
        .Subscribe([self](int32_t value) {
            // The maximum is read at each change and not captured, so a raised limit counts from
            // the next change on.
            PlayerWorkData* now = Counters();
            if (self && now) {
                Show(value, now->MaxSP(), self->SPProgressBar1.Get(), self->SPProgressBar2.Get(),
                     self->SPProgressLabel1.Get(), self->SPProgressLabel2.Get(), self->SPUpdateLabel.Get());
            }
        })
        .AddTo(counters);
    player->ap
        .Subscribe([self](int32_t value) {
            PlayerWorkData* now = Counters();
            if (self && now) {
                Show(value, now->MaxAP(), self->APProgressBar1.Get(), self->APProgressBar2.Get(),
                     self->APProgressLabel1.Get(), self->APProgressLabel2.Get(), self->APUpdateLabel.Get());
            }
        })
        .AddTo(counters);
}

void ExtraResourcesUI::TurnOn() {
    // Made active before the animation starts, so that the opening can be seen.
    Panel().SetActive(true);
    StartObserve();
    Ref<ExtraResourcesUI> self(this);
    auto opened = [self] {
        if (self) {
            // Set only when the animation has ended, or at once when there is none. Until then a
            // click on the bar still counts as one to open.
            self->open = true;
        }
    };
    if (UITweenSequence* animation = uiAnimation.Get()) {
        animation->Play(opened);
    } else {
        opened();
    }
}

void ExtraResourcesUI::TurnOff(bool isFast) {
    // Cleared before the closing animation, so a click while the panel folds opens it again.
    open = false;
    auto hide = [](ExtraResourcesUI& panel) {
        if (Image* image = panel.frame.Get()) {
            image->SetFillAmount(0);
        }
        panel.Panel().SetActive(false);
        panel.open = false;
    };
    UITweenSequence* animation = uiAnimation.Get();
    // Both cases close the panel within this call, without waiting for a callback.
    if (isFast || !animation) {
        hide(*this);
        return;
    }
    Ref<ExtraResourcesUI> self(this);
    // The panel is hidden only after the reversed animation, or it would vanish before folding.
    // The Ref is tested since the component may be destroyed meanwhile.
    animation->PlayReverse([self, hide] {
        if (ExtraResourcesUI* panel = self.Get()) {
            hide(*panel);
        }
    });
}

void ExtraResourcesUI::OnClickResourcesBar() {
    if (open) {
        PlaySE(SoundDefine::eSE::ClickCancel);
        TurnOff(false);
    } else {
        PlaySE(SoundDefine::eSE::ClickOK);
        TurnOn();
    }
}

} // namespace zorvan
