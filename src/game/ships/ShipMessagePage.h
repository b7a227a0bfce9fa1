#pragma once

#include "data/state/port/MessageWorkData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <cstdint>

namespace zorvan {

class Label;
class MessageTitleScrollView;
class Scrollbar;
class UIAnimationProcessController;
class UITweenSequence;

/// The message page of the ship profile: the titles of the messages one ship has sent, and the text of the one
/// tapped.
class ShipMessagePage : public Component {
public:
    Ref<UITweenSequence> uiAnimation;
    Ref<MessageTitleScrollView> scrollView;
    Ref<UIAnimationProcessController> messageContentAnimation;
    Ref<Label> contentText;
    Ref<Scrollbar> scrollBar;
    /// Says what to do while no message is open: choose one, or that she has sent none yet.
    Ref<Label> hint;
    bool isShowingMessage = false;

    /// Lists the messages of `shipId`, with no message open.
    void SetData(int32_t shipId);
    void ShowMessage(const MessageWorkData::MessageData& data);

    static void Reflect(TypeBuilder<ShipMessagePage>& type);
};

/// One title of the message page: the title and the day it was sent (in UTC). A tap opens the message on the page.
class ShipMessageTitleItem : public Component {
public:
    Ref<Label> title;
    Ref<Label> sendTime;
    std::shared_ptr<MessageWorkData::MessageData> data;

    void SetData(std::shared_ptr<MessageWorkData::MessageData> message);
    void OnClick();

    /// The day of `sentTime` (Unix seconds) in UTC, as "yyyy/MM/dd".
    static std::string SentDay(int64_t sentTime);

    static void Reflect(TypeBuilder<ShipMessageTitleItem>& type);
};

} // namespace zorvan
