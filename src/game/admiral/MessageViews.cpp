/*
 * Shows inbox messages as list lines, as one opened message and as a ship's list of titles. Both
 * item and content views resolve the sender through MessageSender::Of and load its picture through
 * LoadInto, each keeping the load in a serial slot so that a reused view drops the former sender's
 * picture. The two lists store their data first and then reset their rows, since UpdateHolder
 * looks messages up by row index. The message box list also drives its rows' open and close
 * animations through a shared state.
 */
#include "game/admiral/MessageViews.h"

#include "core/Format.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/port/SpecialCharaManager.h"
#include "engine/scene/Object.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"
#include "framework/loader/AssetLoader.h"
#include "game/admiral/InboxText.h"
#include "ui/animation/UIAnimationProcessController.h"

namespace zorvan {

namespace {

/// Loads `path` into `image`, which stays clear until the picture arrives; a failed load leaves it so.
Disposable LoadInto(Image& image, const std::string& path) {
    // Clearing the color first hides the previous sender's face on a reused view, even when the
    // path is empty and nothing is loaded.
    image.color = Color{1, 1, 1, 0};
    if (path.empty()) {
        return Disposable();
    }
    Ref<Image> target(&image);
    return J::AssetLoader::Load<SpriteAsset>(path).Subscribe(
        [target](const std::shared_ptr<SpriteAsset>& sprite) {
            if (Image* shown = target.Get()) {
                shown->sprite = sprite;
                shown->color = Color{1, 1, 1, 1};
            }
        },
        [](std::exception_ptr) {});
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* shown = label.Get()) {
        shown->SetText(text);
    }
}

} // namespace

MessageSender MessageSender::Of(int32_t senderId) {
    MessageSender sender;
    // The ship table is asked first, so an id known to both sources counts as a ship. An id known
    // to neither gives an empty name and icon, and the picture then stays clear.
    if (auto ship = MasterDataManager::instance().masterShipData.Get(senderId)) {
        sender.isShip = true;
        sender.name = ship->ShipName;
        sender.icon = Format(GameDefine::SHIP_FACE_ICON_PATH, senderId, 0);
    } else if (SpecialCharaManager* manager = SpecialCharaManager::Instance()) {
        if (const SpecialChara* chara = manager->Find(senderId)) {
            sender.name = chara->Name;
            sender.icon = chara->icon;
        }
    }
    return sender;
}

void MessageItem::Reflect(TypeBuilder<MessageItem>& type) {
    type.Field("icon", &MessageItem::icon)
        .Field("nameLabel", &MessageItem::nameLabel)
        .Field("sentTimeLabel", &MessageItem::sentTimeLabel)
        .Field("titleLabel", &MessageItem::titleLabel)
        .Field("readMark", &MessageItem::readMark)
        .Field("readMarkSprites", &MessageItem::readMarkSprites)
        .Method("OnClick", &MessageItem::OnClick);
}

void MessageItem::SetData(const MessageWorkData::MessageData& message) {
    MessageSender sender = MessageSender::Of(message.ShipId);
    if (Image* face = icon.Get()) {
        iconLoad.Set(LoadInto(*face, sender.icon));
    }
    SetText(nameLabel, sender.name);
    SetText(titleLabel, InboxText::Title(message.Title));
    // The age is worked out once, when the line is filled, and does not tick on. A message sent
    // 7200 seconds ago reads "2時間 前".
    SetText(sentTimeLabel, InboxText::Elapsed(Utility::GetClientTimeStamp() - message.sentTime));
    SetReadMark(message.isOpened);
}

void MessageItem::SetReadMark(bool isOpened) {
    Image* mark = readMark.Get();
    size_t index = isOpened ? 1 : 0;
    // With too few sprites assigned, the mark keeps its present picture.
    if (!mark || index >= readMarkSprites.size()) {
        return;
    }
    mark->sprite = readMarkSprites[index];
    // The size is taken from the sprite, so this has to follow the assignment above.
    mark->SetNativeSize();
}

void MessageItem::OnClick() {
    // Only the view changes here; the entry's isOpened is not written, so a later SetData shows
    // whatever the entry holds by then.
    SetReadMark(true);
    if (onClick) {
        onClick();
    }
}

void MessageContent::Reflect(TypeBuilder<MessageContent>& type) {
    type.Field("icon", &MessageContent::icon)
        .Field("fromText", &MessageContent::fromText)
        .Field("toText", &MessageContent::toText)
        .Field("timeText", &MessageContent::timeText)
        .Field("title", &MessageContent::title)
        .Field("content", &MessageContent::content)
        .Field("scrollbar", &MessageContent::scrollbar);
}

void MessageContent::SetData(const MessageWorkData::MessageData& message) {
    MessageSender sender = MessageSender::Of(message.ShipId);
    // Dropped before the icon check, so the former message's load ends even when there is no image
    // to fill.
    charaIconLoad.Set(Disposable());
    if (Image* face = icon.Get()) {
        charaIconLoad.Set(LoadInto(*face, sender.icon));
    }
    // A ship's message prefers the name stored with it over the ship table's. For other senders a
    // stored ShipName is ignored.
    SetText(fromText, message.ShipName && sender.isShip ? *message.ShipName : sender.name);
    SetText(toText, sender.isShip ? "提督" : "指揮官");
    // The bar would otherwise keep the position at which the previous message was left.
    if (Scrollbar* bar = scrollbar.Get()) {
        bar->SetValue(1);
    }
    SetText(timeText, InboxText::SentDate(message.sentTime));
    SetText(title, message.Title);
    SetText(content, message.Content);
}

void MessageBoxScrollView::Reflect(TypeBuilder<MessageBoxScrollView>& type) {
    type.Base<ListView>();
}

void MessageBoxScrollView::SetData(std::vector<std::shared_ptr<MessageWorkData::MessageData>> list) {
    data = std::move(list);
    ResetItems(static_cast<int>(data.size()));
    Refresh();
    // Set after the rows are reset and refreshed, so the rows made by then have subscribed in
    // CollectViews and play in.
    state.Set(eState::Open);
    Ref<MessageBoxScrollView> self(this);
    // Open lasts half a second, then falls back to Normal, which the rows' handler ignores. A
    // second SetData after 300 ms replaces the timer, so the new list gets its full 500 ms and not
    // the remaining 200.
    settle.Set(Rx::Timer(std::chrono::milliseconds(500)).Subscribe([self](int64_t) {
        if (self) {
            self->state.Set(eState::Normal);
        }
    }));
}

void MessageBoxScrollView::OnClose() {
    state.Set(eState::Close);
}

void MessageBoxScrollView::CollectViews(ListHolder& holder) {
    ListView::CollectViews(holder);
    Object* root = holder.root.Get();
    UIAnimationProcessController* animation =
        root ? root->GetComponentInChildren<UIAnimationProcessController>(true) : nullptr;
    if (!animation) {
        return;
    }
    Ref<UIAnimationProcessController> played(animation);
    auto react = [played](eState now) {
        UIAnimationProcessController* lines = played.Get();
        if (!lines) {
            return;
        }
        if (now == eState::Open) {
            lines->PlayAnimation();
        } else if (now == eState::Close) {
            lines->PlayReverseAnimation();
        }
    };
    // Tied to the animation's lifetime, because the list's state can outlive a single row. The
    // subscription is made here, where a row's views are collected, and not in UpdateHolder, where
    // each rebinding would add another.
    state.Subscribe(react).AddTo(animation->Lifetime());
}

void MessageBoxScrollView::UpdateHolder(ListHolder& holder) {
    ListView::UpdateHolder(holder);
    Object* root = holder.root.Get();
    MessageItem* item = root ? root->GetComponentInChildren<MessageItem>(true) : nullptr;
    if (!item || holder.itemIndex < 0 || holder.itemIndex >= static_cast<int>(data.size())) {
        return;
    }
    std::shared_ptr<MessageWorkData::MessageData> message = data[static_cast<size_t>(holder.itemIndex)];
    item->SetData(*message);
    Ref<MessageBoxScrollView> self(this);
    // The id is copied into the callback, so a tap reports the message this row was filled with,
    // not whatever stands at its index later. onClickMessage is looked up at the tap and may be
    // set after the rows are filled.
    int32_t id = message->Id;
    item->onClick = [self, id] {
        if (MessageBoxScrollView* list = self.Get(); list && list->onClickMessage) {
            list->onClickMessage(id);
        }
    };
}

void MessageTitleScrollView::Reflect(TypeBuilder<MessageTitleScrollView>& type) {
    type.Base<ListView>();
}

void MessageTitleScrollView::SetData(int32_t shipId) {
    // Cleared first, so a ship without a message group, or missing work data, gives an empty list.
    data.clear();
    WorkDataManager* work = WorkDataManager::instance();
    if (work && work->messageWorkData) {
        auto found = work->messageWorkData->messageListGroupedByShip.find(shipId);
        if (found != work->messageWorkData->messageListGroupedByShip.end()) {
            data = found->second;
        }
    }
    // Removes the former ship's rows at once instead of leaving them up until the refill. A second
    // call before the next frame replaces the pending refill, and the callback reads the data as
    // it stands when it runs.
    ResetItems(0);
    Ref<MessageTitleScrollView> self(this);
    // The list lays its rows out again once the page around it has its size.
    refill.Set(Rx::NextFrame().Subscribe([self](int64_t) {
        if (MessageTitleScrollView* list = self.Get()) {
            list->ResetItems(static_cast<int>(list->data.size()));
            list->Refresh();
            list->SetNormalizedPosition(0);
        }
    }));
}

void MessageTitleScrollView::UpdateHolder(ListHolder& holder) {
    ListView::UpdateHolder(holder);
    Object* root = holder.root.Get();
    // Without a fillRow the row keeps its template content, so fillRow should be set before
    // SetData's refill runs.
    if (root && fillRow && holder.itemIndex >= 0 && holder.itemIndex < static_cast<int>(data.size())) {
        fillRow(*root, data[static_cast<size_t>(holder.itemIndex)]);
    }
}

} // namespace zorvan
