/*
 * Builds the popup that shows the experience gained and starts its bars through showExpEvent.
 * OpenExpPopup creates content and frame, points the event at the new content, fills and sizes the
 * popup, and opens the frame last.
 */
#include "game/expedition/ExpeditionPopupManager.h"

#include "framework/TextLookup.h"
#include "game/expedition/ExpeditionExpPopup.h"
#include "game/expedition/ExpeditionRules.h"

namespace zorvan {

void ExpeditionPopupManager::Reflect(TypeBuilder<ExpeditionPopupManager>& type) {
    type.Field("_popupFrameTemplate",
               static_cast<ItemTemplate ExpeditionPopupManager::*>(&ExpeditionPopupManager::_popupFrameTemplate))
        .Field("_expeditionExpPopupTemplate", &ExpeditionPopupManager::_expeditionExpPopupTemplate);
}

void ExpeditionPopupManager::OpenExpPopup(const std::vector<GameDefine::ExpInfo>& expInfos) {
    Ref<ExpeditionPopupManager> self(this);
    // The callback reads showExpEvent when it runs, not now, so it finds the handler assigned
    // further down.
    ExpeditionExpPopup* content = CreatePopup<ExpeditionExpPopup>(_expeditionExpPopupTemplate, ExpKey, [self] {
        if (self && self->showExpEvent) {
            self->showExpEvent();
        }
    });
    CommonPopup* frame = _frame.Get();
    if (!content || !frame) {
        Log::Error("[ExpeditionPopupManager] The experience popup could not be built");
        return;
    }
    _expeditionExpPopup = content;
    Ref<ExpeditionExpPopup> shown(content);
    // Assigning replaces the handler of an earlier popup, so only the newest content is played.
    showExpEvent = [shown] {
        if (ExpeditionExpPopup* live = shown.Get()) {
            live->ShowExp();
        }
    };
    Ref<CommonPopup> frameRef(frame);
    frame->SetButton({UIPopup::ButtonData(UIPopup::eButtonType::Right, TextLookup::Get("common0005"), [frameRef] {
        if (CommonPopup* open = frameRef.Get()) {
            open->Close();
        }
    })});
    frame->SetTitleText("Experience");
    content->SetData(expInfos);
    // Three records, when a whole fleet is larger, give 3 * 230.8 + 200 = 892.4 wide at the usual
    // height of 550.
    frame->SetFrameSize(ExpeditionRules::ExpPopupSize(expInfos.size()));
    frame->Open();
}

} // namespace zorvan
