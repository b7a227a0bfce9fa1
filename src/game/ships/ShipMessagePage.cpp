/*
 * Lists the message titles of one ship and shows the text of the title tapped. SetData fills the
 * list and returns the page to its state with no message open; a tapped row finds the page among
 * its parents and calls ShowMessage. The flag isShowingMessage lets the content panel play its
 * opening animation for the first message and only swap the text for later ones.
 */
#include "game/ships/ShipMessagePage.h"

#include "core/DateTime.h"
#include "core/Format.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "game/admiral/MessageViews.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

void ShipMessagePage::Reflect(TypeBuilder<ShipMessagePage>& type) {
    type.Field("uiAnimation", &ShipMessagePage::uiAnimation)
        .Field("scrollView", &ShipMessagePage::scrollView)
        .Field("messageContentAnimation", &ShipMessagePage::messageContentAnimation)
        .Field("contentText", &ShipMessagePage::contentText)
        .Field("scrollBar", &ShipMessagePage::scrollBar)
        .Field("hint", &ShipMessagePage::hint);
}

void ShipMessagePage::SetData(int32_t shipId) {
    if (MessageTitleScrollView* list = scrollView.Get()) {
        // Set before the list gets its data, so that the rows it builds can already be filled. The
        // lookup passes true to include inactive children.
        list->fillRow = [](Object& row, const std::shared_ptr<MessageWorkData::MessageData>& message) {
            if (auto* item = row.GetComponentInChildren<ShipMessageTitleItem>(true)) {
                item->SetData(message);
            }
        };
        list->SetData(shipId);
        if (Label* label = hint.Get()) {
            label->GetObject().SetActive(true);
            // Reads list->data, so it must follow the SetData call that loads this ship's
            // messages.
            label->SetText(list->data.empty() ? "まだメッセージは届いていません" : "メッセージを選んでください");
        }
    }
    if (UIAnimationProcessController* animation = messageContentAnimation.Get()) {
        animation->GetObject().SetActive(false);
    }
    // Reset with the panel hidden, so the next message plays the opening animation again.
    isShowingMessage = false;
}

void ShipMessagePage::ShowMessage(const MessageWorkData::MessageData& data) {
    if (Label* label = hint.Get()) {
        label->GetObject().SetActive(false);
    }
    if (!isShowingMessage) {
        if (UIAnimationProcessController* animation = messageContentAnimation.Get()) {
            animation->GetObject().SetActive(true);
            Ref<ShipMessagePage> self(this);
            animation->PlayAnimation(
                [self] {
                    if (self) {
                        // Raised only when the animation ends, and only if the page still exists
                        // at that moment.
                        self->isShowingMessage = true;
                    }
                },
                0, true, true, true);
        }
    }
    if (Label* label = contentText.Get()) {
        label->GetObject().SetActive(true);
        label->SetText(data.Content);
    }
    if (Scrollbar* bar = scrollBar.Get()) {
        // Puts the scrollbar back for the new text, which would otherwise open where the last one
        // was left.
        bar->SetValue(1);
    }
}

void ShipMessageTitleItem::Reflect(TypeBuilder<ShipMessageTitleItem>& type) {
    type.Field("title", &ShipMessageTitleItem::title)
        .Field("sendTime", &ShipMessageTitleItem::sendTime)
        .Method("OnClick", &ShipMessageTitleItem::OnClick);
}

// Only the day is kept: 86399 gives 1970/01/01 and 86400 gives 1970/01/02.
std::string ShipMessageTitleItem::SentDay(int64_t sentTime) {
    return Format("{0:yyyy/MM/dd}", DateTime::FromUnixSeconds(sentTime));
}

void ShipMessageTitleItem::SetData(std::shared_ptr<MessageWorkData::MessageData> message) {
    // Stored before the null check, so a row given no message also forgets its old one and OnClick
    // does nothing.
    data = std::move(message);
    if (!data) {
        return;
    }
    if (Label* label = title.Get()) {
        label->SetText(data->Title);
    }
    if (Label* label = sendTime.Get()) {
        label->SetText(SentDay(data->sentTime));
    }
}

void ShipMessageTitleItem::OnClick() {
    if (!data) {
        return;
    }
    // The row keeps no pointer to the page; outside a ShipMessagePage a tap has no effect.
    if (auto* page = GetObject().GetComponentInParent<ShipMessagePage>()) {
        page->ShowMessage(*data);
    }
}

} // namespace zorvan
