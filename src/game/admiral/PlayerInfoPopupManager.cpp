/*
 * Opens the player card's two popups and passes their results back to the card screen. The name
 * popup is content inside the common frame made by the base manager, while the emblem popup is
 * built here once and reused. In both, the confirm button closes the popup first and does its work
 * in the close callback. Callbacks hold Refs, since the manager, popup or screen may be gone by
 * the time they run.
 */
#include "game/admiral/PlayerInfoPopupManager.h"

#include "engine/scene/Object.h"
#include "framework/TextLookup.h"
#include "game/admiral/AdmiralRoomScreen.h"
#include "game/admiral/EmblemPopup.h"
#include "game/title/ChangeNamePopup.h"
#include "ui/BaseUI.h"

namespace zorvan {

namespace {

constexpr int ChangeNameKey = 1;
/// The height the common frame takes for its title band and its button row around the content.
constexpr float FrameChromeHeight = 320;

} // namespace

void PlayerInfoPopupManager::Reflect(TypeBuilder<PlayerInfoPopupManager>& type) {
    // The address of an inherited member has the base class's pointer type; the cast turns it into
    // one of this class, like the other fields.
    type.Field("_popupFrameTemplate",
               static_cast<ItemTemplate PlayerInfoPopupManager::*>(&PlayerInfoPopupManager::_popupFrameTemplate))
        .Field("screen", &PlayerInfoPopupManager::screen)
        .Field("_changeNamePopupTemplate", &PlayerInfoPopupManager::_changeNamePopupTemplate)
        .Field("_emblemPopupTemplate", &PlayerInfoPopupManager::_emblemPopupTemplate);
}

void PlayerInfoPopupManager::OpenChangeNamePopup() {
    auto* content = CreatePopup<ChangeNamePopup>(_changeNamePopupTemplate, ChangeNameKey, nullptr);
    CommonPopup* frame = _frame.Get();
    if (!content || !frame) {
        return;
    }
    // Kept because the name is read only when the confirm button is pressed, in OnDecideName.
    _changeNamePopupScript = content;
    // The popup's size covers the content alone, so the frame's own bands are added to the height:
    // content 400 high gives a frame of 720.
    frame->SetFrameSize({changeNamePopupSize.x, changeNamePopupSize.y + FrameChromeHeight});
    frame->SetTitleText("プレイヤー名編集");
    Ref<PlayerInfoPopupManager> self(this);
    frame->SetButton({UIPopup::ButtonData(UIPopup::eButtonType::Left, TextLookup::Get("common0003"),
                                          [self] {
                                              if (self) {
                                                  self->OnDecideName();
                                              }
                                          }),
                      UIPopup::ButtonData(UIPopup::eButtonType::Right, TextLookup::Get("common0004"), [self] {
                          if (PlayerInfoPopupManager* popups = self.Get(); popups && popups->_frame) {
                              popups->_frame->Close();
                          }
                      })});
    frame->Open();
}

void PlayerInfoPopupManager::OnDecideName() {
    ChangeNamePopup* input = _changeNamePopupScript.Get();
    CommonPopup* frame = _frame.Get();
    if (!input || !frame) {
        return;
    }
    // Read before closing, so the callback carries its own copy and does not depend on the input
    // still being there.
    std::string name = input->teamName();
    if (name.empty()) {
        if (BaseUI* layer = BaseUI::instance()) {
            layer->ShowMessageBox(TextLookup::Get("admiralroom0037"));
        }
        // The popup stays open after the message, so the player can enter a name and confirm
        // again.
        return;
    }
    Ref<AdmiralRoomScreen> owner = screen;
    frame->CloseThen([owner, name] {
        if (AdmiralRoomScreen* card = owner.Get()) {
            card->ChangePlayerName(name);
        }
    });
}

void PlayerInfoPopupManager::OpenEmblemPopup(const std::shared_ptr<ItemWorkData::ItemData>& emblem,
                                             const std::vector<int32_t>& chosen) {
    // Built and initialized on the first opening only. If the template yields no popup, the Ref
    // stays empty and the next call tries again.
    if (!_emblemPopup) {
        Object* built = _emblemPopupTemplate.Instantiate(GetObject());
        _emblemPopup = built ? built->GetComponent<EmblemPopup>() : nullptr;
        if (EmblemPopup* made = _emblemPopup.Get()) {
            made->Init();
        }
    }
    EmblemPopup* popup = _emblemPopup.Get();
    if (!popup) {
        return;
    }
    Ref<EmblemPopup> ref(popup);
    popup->SetButton({UIPopup::ButtonData(UIPopup::eButtonType::Left, TextLookup::Get("common0003"),
                                          [ref] {
                                              if (EmblemPopup* shown = ref.Get()) {
                                                  // The save waits until the popup has closed. The
                                                  // inner callback checks the Ref anew, as the popup
                                                  // may have been destroyed meanwhile.
                                                  shown->CloseAndThen([ref] {
                                                      if (EmblemPopup* closed = ref.Get()) {
                                                          closed->SaveEmblemList();
                                                      }
                                                  });
                                              }
                                          }),
                      UIPopup::ButtonData(UIPopup::eButtonType::Right, TextLookup::Get("common0004"), [ref] {
                          if (EmblemPopup* shown = ref.Get()) {
                              shown->CloseAndThen({});
                          }
                      })});
    Ref<AdmiralRoomScreen> owner = screen;
    // Assigned anew on each opening, like the buttons, so a reused popup reports to the screen
    // that is current now.
    popup->onSaveEmblems = [owner](const std::vector<int32_t>& ids) {
        if (AdmiralRoomScreen* card = owner.Get()) {
            card->ResetEmblemList(ids);
        }
    };
    // The reused popup still holds its last visit's state, so the chosen list and the detail are
    // both set before it opens.
    popup->SetShowList(chosen);
    popup->SetDetailUI(emblem);
    popup->Open();
}

bool PlayerInfoPopupManager::ClosePopup() {
    // The emblem popup is not created through the base manager, so it is checked here first. True
    // means it was open and is now closing; otherwise the base decides about the common frame.
    if (EmblemPopup* popup = _emblemPopup.Get(); popup && popup->isOpen) {
        popup->CloseAndThen({});
        return true;
    }
    return BasePopupManager<CommonPopup>::ClosePopup();
}

} // namespace zorvan
