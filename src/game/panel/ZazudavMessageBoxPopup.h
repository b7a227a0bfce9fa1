#pragma once

#include "data/state/port/MessageWorkData.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/Label.h"
#include "ui/HorizontalStretchPopup.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan {

class MessageBoxScrollView;
class MessageContent;
class UIAnimationProcessController;

/// The ships' inbox of the secretary's panel: the list of every message, newest first, with the unread count.
/// A tap on a line marks it read, tells the server, and slides the list aside to show the message beside it.
/// Closing puts the message part away first, then shrinks the box back into its button.
class ZazudavMessageBoxPopup : public HorizontalStretchPopup {
public:
    Ref<MessageBoxScrollView> scrollView;
    Ref<MessageContent> messageContent;
    Ref<UIAnimationProcessController> messageContentInnerAnim;
    Ref<CanvasGroup> messageContentCanvasGroup;
    Ref<RectTransform> mainFrameRect;
    Ref<RectTransform> messageContentRect;
    Ref<Label> _unreadText;
    /// Shown in place of the list while the inbox is empty.
    Ref<Object> emptyState;
    bool isShowingContent = false;
    int32_t unreadCount = 0;

    void Init() override;
    void Open() override;
    void Close() override;

    /// Lists the inbox and counts what is unread.
    void SetContent();
    /// Shows the message `messageId`, marking it read first.
    void OnClickMessage(int32_t messageId);
    /// The box's own shrink back into its button, after its lines have played out.
    void PlayCloseAnim();

    /// The inbox's messages, newest first; among equal times the order is free.
    static std::vector<std::shared_ptr<MessageWorkData::MessageData>> SortedInbox(const MessageWorkData& inbox);

    static void Reflect(TypeBuilder<ZazudavMessageBoxPopup>& type);

private:
    void ShowUnreadCount();
    void ShowContentPart();
    Ref<Graphic> messageContentGraphic;
    /// The message part is sliding in.
    bool sliding = false;
    /// The box was closed while the message part slid in; it closes once the part stands.
    bool closeAfterSlide = false;
};

} // namespace zorvan
