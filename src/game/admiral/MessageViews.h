#pragma once

#include "core/ReactiveProperty.h"
#include "core/SerialDisposable.h"
#include "data/state/port/MessageWorkData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ListView.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/render/SpriteAsset.h"
#include "engine/text/Label.h"

#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

class UIAnimationProcessController;

/// Where the inbox shows who sent a message: a ship's face and name, or a special character's icon and name.
struct MessageSender {
    std::string name;
    /// The icon's asset path; empty when the sender is unknown.
    std::string icon;
    bool isShip = false;
    static MessageSender Of(int32_t senderId);
};

/// One line of the inbox: the sender's face and name, the time since it came, the title, and whether it was read.
class MessageItem : public Component {
public:
    Ref<Image> icon;
    Ref<Label> nameLabel;
    Ref<Label> sentTimeLabel;
    Ref<Label> titleLabel;
    Ref<Image> readMark;
    /// The unread mark, then the read one.
    std::vector<std::shared_ptr<const SpriteAsset>> readMarkSprites;
    std::function<void()> onClick;

    void SetData(const MessageWorkData::MessageData& message);
    /// Shows the line as read at once, then runs `onClick`.
    void OnClick();

    static void Reflect(TypeBuilder<MessageItem>& type);

private:
    void SetReadMark(bool isOpened);
    SerialDisposable iconLoad;
};

/// One message opened whole: from whom to whom, when, its title and its text.
class MessageContent : public Component {
public:
    Ref<Image> icon;
    Ref<Label> fromText;
    Ref<Label> toText;
    Ref<Label> timeText;
    Ref<Label> title;
    Ref<Label> content;
    Ref<Scrollbar> scrollbar;

    void SetData(const MessageWorkData::MessageData& message);

    static void Reflect(TypeBuilder<MessageContent>& type);

private:
    SerialDisposable charaIconLoad;
};

/// The inbox list of the secretary panel's message box. Its lines play in when a list is set and out when it
/// closes; a tap on one hands its message id to `onClickMessage`, which the message box sets.
class MessageBoxScrollView : public ListView {
public:
    enum class eState : int32_t { Open = 0, Normal = 1, Close = 2 };

    ReactiveProperty<eState> state{eState::Normal};
    std::vector<std::shared_ptr<MessageWorkData::MessageData>> data;
    std::function<void(int32_t)> onClickMessage;

    void SetData(std::vector<std::shared_ptr<MessageWorkData::MessageData>> list);
    void OnClose();

    static void Reflect(TypeBuilder<MessageBoxScrollView>& type);

protected:
    void CollectViews(ListHolder& holder) override;
    void UpdateHolder(ListHolder& holder) override;

private:
    SerialDisposable settle;
};

/// One ship's messages in inbox order, as the ship profile's message page lists their titles. The page's row plate
/// fills each row through `fillRow`.
class MessageTitleScrollView : public ListView {
public:
    std::vector<std::shared_ptr<MessageWorkData::MessageData>> data;
    std::function<void(Object& row, const std::shared_ptr<MessageWorkData::MessageData>& message)> fillRow;

    /// Lists the messages of `shipId`; the rows appear on the next frame, at normalized position 0 (the end of a
    /// vertical list, where the newest are).
    void SetData(int32_t shipId);

    static void Reflect(TypeBuilder<MessageTitleScrollView>& type);

protected:
    void UpdateHolder(ListHolder& holder) override;

private:
    SerialDisposable refill;
};

} // namespace zorvan
