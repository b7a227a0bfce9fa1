/*
 * Runs the emblem choice from opening to saving. Opening plays the animation first, then shows the
 * parts and fills the grid a frame later. A tap in the grid comes back through SetDetailUI, which
 * sets _currentEmblem; the switch then toggles that emblem in showList, and the grid's marker and
 * the switch text are both derived from that list. Saving sends showList to the server, and
 * closing hides the parts and empties the grid when it ends.
 */
#include "game/admiral/EmblemPopup.h"

#include "core/Format.h"
#include "core/Rx.h"
#include "data/state/WorkDataManager.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/RpcManager.h"
#include "game/admiral/EmblemLists.h"
#include "game/admiral/EmblemRules.h"
#include "protocol/player/profile.grpc.pb.h"
#include "ui/BaseUI.h"

#include <algorithm>

namespace zorvan {

void EmblemPopup::Reflect(TypeBuilder<EmblemPopup>& type) {
    type.Base<UIPopupWithAnimationSeq>()
        .Field("_icon", &EmblemPopup::_icon)
        .Field("_name", &EmblemPopup::_name)
        .Field("_detail", &EmblemPopup::_detail)
        .Field("_switchButtonText", &EmblemPopup::_switchButtonText)
        .Field("_gridAdapter", &EmblemPopup::_gridAdapter)
        .Field("_upper", &EmblemPopup::_upper)
        .Field("_lower", &EmblemPopup::_lower)
        .Method("AddOrDeleteEmblem", &EmblemPopup::AddOrDeleteEmblem);
}

bool EmblemPopup::IsChosen(int32_t id) const {
    return std::find(showList.begin(), showList.end(), id) != showList.end();
}

void EmblemPopup::SetParts(bool shown) {
    if (Object* upper = _upper.Get()) {
        upper->SetActive(shown);
    }
    if (Object* lower = _lower.Get()) {
        lower->SetActive(shown);
    }
}

void EmblemPopup::SetSwitchText() {
    if (Label* label = _switchButtonText.Get(); label && _currentEmblem) {
        label->SetText(TextLookup::Get(IsChosen(_currentEmblem->id) ? "admiralroom0039" : "admiralroom0038"));
    }
}

void EmblemPopup::SetDetailUI(const std::shared_ptr<ItemWorkData::ItemData>& emblem) {
    // Set before the null check, so a null emblem clears the selection and the switch then does
    // nothing.
    _currentEmblem = emblem;
    if (!emblem) {
        return;
    }
    if (Image* icon = _icon.Get()) {
        // The old picture stays hidden until the new one has loaded.
        icon->color = Color{1, 1, 1, 0};
        Ref<Image> target(icon);
        J::AssetLoader::Load<SpriteAsset>(Format(GameDefine::ITEM_ICON_PATH, emblem->id))
            .Subscribe(
                [target](const std::shared_ptr<SpriteAsset>& sprite) {
                    if (Image* image = target.Get()) {
                        image->sprite = sprite;
                        image->color = Color{1, 1, 1, 1};
                    }
                },
                [](std::exception_ptr) {})
            .AddTo(Lifetime());
    }
    if (Label* name = _name.Get()) {
        // EmblemRules::OwnedOf lets items without master data through, so both texts fall back to
        // empty.
        name->SetText(emblem->masterData ? emblem->masterData->Name : std::string());
    }
    if (Label* detail = _detail.Get()) {
        detail->SetText(emblem->masterData ? emblem->masterData->Description : std::string());
    }
    SetSwitchText();
}

void EmblemPopup::AddOrDeleteEmblem() {
    if (!_currentEmblem || !BaseUI::IsInteractable()) {
        return;
    }
    // Toggle has already changed showList when it returns Added or Removed. On Full the list is
    // untouched, so the marker and the switch text need no update.
    if (EmblemRules::Toggle(showList, _currentEmblem->id) == EmblemRules::eToggle::Full) {
        if (BaseUI* layer = BaseUI::instance()) {
            layer->ShowMessageBox(TextLookup::Get("admiralroom0040"));
        }
        return;
    }
    if (EmblemGridAdapter* grid = _gridAdapter.Get()) {
        // Must follow Toggle, because the grid reads showList to set the marker.
        grid->RefreshEmblem(_currentEmblem->id);
    }
    SetSwitchText();
}

void EmblemPopup::SaveEmblemList() {
    proto::SetEmblemsReq request;
    for (int32_t id : showList) {
        request.add_emblems(id);
    }
    // Copied so that onSaved gets the list that was sent, even if the switch changes showList
    // while the call runs.
    std::vector<int32_t> saved = showList;
    // The callback is copied too and the subscription is not tied to Lifetime(), so the reply does
    // not need the popup to exist.
    std::function<void(const std::vector<int32_t>&)> onSaved = onSaveEmblems;
    RpcManager::Send(RpcManager::Factory(&proto::Profile::Stub::PrepareAsyncSetEmblems, request), true)
        .Subscribe(
            [saved, onSaved](const proto::EmptyMessage&) {
                if (onSaved) {
                    onSaved(saved);
                }
            },
            // The call has shown its own error; the card keeps its emblems.
            [](std::exception_ptr) {});
}

void EmblemPopup::Open() {
    SetParts(false);
    closingNow = false;
    Ref<EmblemPopup> self(this);
    // Set before the base Open below, so the handler is in place when the animation ends.
    SetOnFinishOpen([self] {
        EmblemPopup* popup = self.Get();
        if (!popup) {
            return;
        }
        popup->SetParts(true);
        // The grid lays its cells out once its parts are shown.
        Rx::NextFrame()
            .Subscribe([self](int64_t) {
                // A frame has passed, so the popup, the work data and the grid are looked up again
                // before use.
                EmblemPopup* shown = self.Get();
                WorkDataManager* work = WorkDataManager::instance();
                EmblemGridAdapter* grid = shown ? shown->_gridAdapter.Get() : nullptr;
                if (grid && work && work->itemWorkData) {
                    grid->SetEmblems(EmblemRules::OwnedEmblems(*work->itemWorkData));
                }
            })
            .AddTo(popup->Lifetime());
    });
    // Named with its base class, since a plain Open() would call this override again without end.
    UIPopupWithAnimationSeq::Open();
}

void EmblemPopup::Close() {
    CloseAndThen({});
}

void EmblemPopup::CloseAndThen(std::function<void()> then) {
    // A refused close also drops its `then`: with one close playing, only the first caller's
    // callback runs.
    if (!isOpen || closingNow) {
        return;
    }
    closingNow = true;
    SetParts(false);
    Ref<EmblemPopup> self(this);
    SetOnFinishClose([self, then] {
        if (EmblemPopup* popup = self.Get()) {
            // Cleared before `then` runs, so the callback finds the popup ready for another open
            // and close.
            popup->closingNow = false;
            if (EmblemGridAdapter* grid = popup->_gridAdapter.Get()) {
                grid->SetEmblems({});
            }
        }
        // Outside the popup check, so the caller's next step runs even if the popup is gone.
        if (then) {
            then();
        }
    });
    // A plain Close() would return to CloseAndThen, where closingNow is already true, and the
    // popup would never start closing.
    UIPopupWithAnimationSeq::Close();
}

} // namespace zorvan
