/*
 * Runs the inbox popup: a list of messages, newest first, beside which the clicked message slides
 * into view. SetContent fills the list and counts the unread ones, OnClickMessage marks a message
 * as read and shows it, and Close undoes the slide before the frame shrinks back to where it came
 * from. Three flags keep these animations apart: `sliding` covers the way in, `isShowingContent`
 * says that the message stands beside the list, and `closeAfterSlide` remembers a close requested
 * too early.
 */
#include "game/panel/ZazudavMessageBoxPopup.h"

#include "core/ExceptionMessage.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/UILanguage.h"
#include "data/state/WorkDataManager.h"
#include "engine/animation/Tweens.h"
#include "framework/AudioManager.h"
#include "framework/rpc/RpcManager.h"
#include "game/admiral/MessageViews.h"
#include "protocol/player/flag.grpc.pb.h"
#include "ui/animation/UIAnimationProcessController.h"

#include <algorithm>

namespace zorvan {

namespace {

// Shared by the fade and both moves, so the list, the message and its background arrive together.
constexpr float SlideSeconds = 0.25f;
constexpr float SlideBackSeconds = 0.2f;
constexpr float ShrinkSeconds = 0.3f;
// The pause between telling the list to leave and shrinking the frame; PlayCloseAnim turns it into
// a 500 ms timer.
constexpr float ListOutSeconds = 0.5f;
/// The box always stands this far below the middle of the panel.
constexpr float BoxY = -50;
/// How far the list and the message move apart when a message is shown.
constexpr float SplitX = 400;

// Null when the frame is unset or has no RectTransform; callers must test it.
RectTransform* FrameRect(const Ref<Image>& frame) {
    return frame ? frame->GetObject().GetComponent<RectTransform>() : nullptr;
}

void PlayOpenSound() {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::UIOpen);
    }
}

// Changes visibility, interaction and raycast blocking together, so a hidden group does not go on
// catching clicks meant for what lies behind it.
void SetGroup(CanvasGroup* group, bool shown) {
    if (group) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
}

} // namespace

void ZazudavMessageBoxPopup::Reflect(TypeBuilder<ZazudavMessageBoxPopup>& type) {
    type.Base<HorizontalStretchPopup>()
        .Field("scrollView", &ZazudavMessageBoxPopup::scrollView)
        .Field("messageContent", &ZazudavMessageBoxPopup::messageContent)
        .Field("messageContentInnerAnim", &ZazudavMessageBoxPopup::messageContentInnerAnim)
        .Field("messageContentCanvasGroup", &ZazudavMessageBoxPopup::messageContentCanvasGroup)
        .Field("mainFrameRect", &ZazudavMessageBoxPopup::mainFrameRect)
        .Field("messageContentRect", &ZazudavMessageBoxPopup::messageContentRect)
        .Field("_unreadText", &ZazudavMessageBoxPopup::_unreadText)
        .Field("emptyState", &ZazudavMessageBoxPopup::emptyState);
}

// Puts the box in its list-only state: the message part is inactive and its group transparent
// until ShowContentPart brings them in.
void ZazudavMessageBoxPopup::Init() {
    HorizontalStretchPopup::Init();
    if (!buttons.empty() && buttons[0]) {
        buttons[0]->GetObject().SetActive(false);
    }
    if (CanvasGroup* group = messageContentCanvasGroup.Get()) {
        group->SetAlpha(0);
        group->interactable = false;
    }
    // The Graphic is looked up once and kept for the fades. If there is none, the handle stays
    // empty and the fades are skipped while the slides still run.
    if (RectTransform* part = messageContentRect.Get()) {
        Graphic* graphic = part->GetObject().GetComponent<Graphic>();
        messageContentGraphic = graphic ? Ref<Graphic>(graphic) : Ref<Graphic>();
        part->GetObject().SetActive(false);
    }
    if (RectTransform* list = mainFrameRect.Get()) {
        list->SetSizeDelta({0, 0});
    }
    if (MessageBoxScrollView* list = scrollView.Get()) {
        Ref<ZazudavMessageBoxPopup> self(this);
        list->onClickMessage = [self](int32_t id) {
            if (self) {
                self->OnClickMessage(id);
            }
        };
    }
}

void ZazudavMessageBoxPopup::Open() {
    // The box keeps its own height below the panel's middle, and every tween of the inbox eases out circularly.
    centerPos.y = BoxY;
    StretchOpen(Ease::OutCirc, Ease::OutCirc);
}

// Null entries are dropped here, which lets the sort and the unread count dereference without a
// test. Equal times keep the order of `messageList`: sent times 100, 300, 100 come out as 300, the
// first 100, the second 100. The pointers are shared with the inbox, so marking a message there
// also changes the one in this list.
std::vector<std::shared_ptr<MessageWorkData::MessageData>>
ZazudavMessageBoxPopup::SortedInbox(const MessageWorkData& inbox) {
    std::vector<std::shared_ptr<MessageWorkData::MessageData>> list;
    for (const auto& [id, message] : inbox.messageList) {
        if (message) {
            list.push_back(message);
        }
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->sentTime > b->sentTime; });
    return list;
}

void ZazudavMessageBoxPopup::SetContent() {
    WorkDataManager* work = WorkDataManager::instance();
    std::vector<std::shared_ptr<MessageWorkData::MessageData>> list;
    if (work && work->messageWorkData) {
        list = SortedInbox(*work->messageWorkData);
    }
    // The count and the empty test have to come before SetData, because the list is moved into the
    // view there.
    unreadCount = static_cast<int32_t>(
        std::count_if(list.begin(), list.end(), [](const auto& message) { return !message->isOpened; }));
    if (Object* empty = emptyState.Get()) {
        empty->SetActive(list.empty());
    }
    if (MessageBoxScrollView* view = scrollView.Get()) {
        view->SetData(std::move(list));
    }
    ShowUnreadCount();
}

void ZazudavMessageBoxPopup::ShowUnreadCount() {
    if (Label* label = _unreadText.Get()) {
        label->SetText(Format(ZorvanUtility::GetUILanuage(TextId::zazudav0025), unreadCount));
    }
}

void ZazudavMessageBoxPopup::OnClickMessage(int32_t messageId) {
    WorkDataManager* work = WorkDataManager::instance();
    if (!work || !work->messageWorkData) {
        return;
    }
    // Looked up again by id, since the inbox may have changed after the list was filled; a null
    // entry counts as missing.
    auto found = work->messageWorkData->messageList.find(messageId);
    if (found == work->messageWorkData->messageList.end() || !found->second) {
        Log::Warning("[ZazudavMessageBoxPopup] message {} is not in the inbox", messageId);
        return;
    }
    MessageWorkData::MessageData& message = *found->second;
    // Only the first click on a message lowers the count and sends a report; later clicks just
    // show it again. The count stops at 0 because it dates from the last SetContent and may lag
    // behind the inbox.
    if (!message.isOpened) {
        message.isOpened = true;
        unreadCount = std::max(unreadCount - 1, 0);
        ShowUnreadCount();
        proto::MessageList list;
        proto::MessageEntity* entity = list.add_messages();
        entity->set_messageid(message.Id);
        entity->set_senttime(message.sentTime);
        entity->set_isopen(true);
        // Nothing waits for the report; the message reads as opened here whatever the server answers.
        RpcManager::Send(RpcManager::Factory(&proto::Flag::Stub::PrepareAsyncAddMessage, list), true)
            .Subscribe([](const proto::EmptyMessage&) {},
                       [messageId](std::exception_ptr error) {
                           Log::Info("[ZazudavMessageBoxPopup] message {} was not reported as read: {}", messageId,
                                     ExceptionMessage(error));
                       });
    }
    if (MessageContent* view = messageContent.Get()) {
        view->SetData(message);
    }
    // When a message is already shown or on its way in, only the text set above changes and no
    // second slide starts.
    if (!isShowingContent && !sliding) {
        ShowContentPart();
    }
}

// Moves the list to x = -400 and the message from 0 to 400, which leaves them 800 apart. Both
// rects are tested before `sliding` is set; otherwise an early return would leave the flag on and
// every later Close would only be postponed.
void ZazudavMessageBoxPopup::ShowContentPart() {
    RectTransform* part = messageContentRect.Get();
    RectTransform* list = mainFrameRect.Get();
    if (!part || !list) {
        return;
    }
    sliding = true;
    PlayOpenSound();
    part->GetObject().SetActive(true);
    part->SetAnchoredPosition({0, part->anchoredPosition.y});
    if (Graphic* graphic = messageContentGraphic.Get()) {
        graphic->color = Color{1, 1, 1, 0};
        Tweens::Fade(*graphic, 1, SlideSeconds).SetEase(Ease::OutCirc).SetOwner(*this);
    }
    Tweens::MoveAnchored(*list, {-SplitX, list->anchoredPosition.y}, SlideSeconds)
        .SetEase(Ease::OutCirc)
        .SetOwner(*this);
    Ref<ZazudavMessageBoxPopup> self(this);
    Tweens::MoveAnchored(*part, {SplitX, part->anchoredPosition.y}, SlideSeconds)
        .SetEase(Ease::OutCirc)
        .SetOwner(*this)
        .OnComplete([self] {
            if (!self) {
                return;
            }
            // The message's group stays transparent during the slide and appears once its part has
            // arrived, just before the inner animation starts.
            if (CanvasGroup* group = self->messageContentCanvasGroup.Get()) {
                group->SetAlpha(1);
                group->interactable = true;
            }
            auto shown = [self] {
                ZazudavMessageBoxPopup* box = self.Get();
                if (!box) {
                    return;
                }
                // Both flags must be settled before the postponed Close runs: with `sliding` still
                // set it would postpone itself again, and without `isShowingContent` it would skip
                // the slide back.
                box->sliding = false;
                box->isShowingContent = true;
                // A close asked for during the slide puts the message away now, so the next opening starts on
                // the list alone.
                if (box->closeAfterSlide) {
                    box->closeAfterSlide = false;
                    box->Close();
                }
            };
            if (UIAnimationProcessController* inner = self->messageContentInnerAnim.Get()) {
                inner->PlayAnimation(shown);
            } else {
                shown();
            }
        });
}

// Takes one of three ways: during the slide in it is only remembered, with the list alone it goes
// straight to PlayCloseAnim, and with a message shown it first plays the inner animation backwards
// and slides the parts together.
void ZazudavMessageBoxPopup::Close() {
    if (!isOpen) {
        return;
    }
    if (sliding) {
        closeAfterSlide = true;
        return;
    }
    if (!isShowingContent) {
        PlayCloseAnim();
        return;
    }
    Ref<ZazudavMessageBoxPopup> self(this);
    auto slideBack = [self] {
        ZazudavMessageBoxPopup* box = self.Get();
        if (!box) {
            return;
        }
        // Set here as well as in PlayCloseAnim, because the slide back comes before that call and
        // needs the same blocking.
        SetSceneAnimating(true);
        box->blocking = true;
        if (CanvasGroup* group = box->messageContentCanvasGroup.Get()) {
            group->SetAlpha(0);
            group->interactable = false;
        }
        box->isShowingContent = false;
        if (Graphic* graphic = box->messageContentGraphic.Get()) {
            Tweens::Fade(*graphic, 0, SlideBackSeconds).SetEase(Ease::OutCirc).SetOwner(*box);
        }
        if (RectTransform* part = box->messageContentRect.Get()) {
            Tweens::MoveAnchored(*part, {0, part->anchoredPosition.y}, SlideBackSeconds)
                .SetEase(Ease::OutCirc)
                .SetOwner(*box);
        }
        RectTransform* list = box->mainFrameRect.Get();
        if (!list) {
            box->PlayCloseAnim();
            return;
        }
        // This tween carries the completion for the whole slide back. The message part takes the
        // same 0.2 s, so it is switched off only after it has moved behind the list. From here the
        // close lasts about 1 s: 0.2 sliding, 0.5 for the list to leave, 0.3 shrinking.
        Tweens::MoveAnchored(*list, {0, list->anchoredPosition.y}, SlideBackSeconds)
            .SetEase(Ease::OutCirc)
            .SetOwner(*box)
            .OnComplete([self] {
                if (ZazudavMessageBoxPopup* shrunk = self.Get()) {
                    if (RectTransform* part = shrunk->messageContentRect.Get()) {
                        part->GetObject().SetActive(false);
                    }
                    shrunk->PlayCloseAnim();
                }
            });
    };
    if (UIAnimationProcessController* inner = messageContentInnerAnim.Get()) {
        inner->PlayReverseAnimation(slideBack);
    } else {
        slideBack();
    }
}

// The last stage of each close: the list leaves, then the frame shrinks, then HideFrame ends it.
void ZazudavMessageBoxPopup::PlayCloseAnim() {
    blocking = true;
    SetSceneAnimating(true);
    if (MessageBoxScrollView* list = scrollView.Get()) {
        list->OnClose();
    }
    Ref<ZazudavMessageBoxPopup> self(this);
    auto closed = [self] {
        if (ZazudavMessageBoxPopup* box = self.Get()) {
            box->HideFrame();
        }
    };
    // The wait is tied to the popup's lifetime, and the handle is tested again when it fires.
    Rx::Timer(std::chrono::milliseconds(static_cast<int>(ListOutSeconds * 1000)))
        .Subscribe([self, closed](int64_t) {
            ZazudavMessageBoxPopup* box = self.Get();
            if (!box) {
                return;
            }
            // The group vanishes in one step, so only the frame is seen shrinking.
            SetGroup(box->_canvasGroup.Get(), false);
            RectTransform* rect = FrameRect(box->_frame);
            // Without a frame there is nothing to tween, so the close is finished directly;
            // otherwise HideFrame would not be reached.
            if (!rect) {
                closed();
                return;
            }
            Tweens::MoveAnchored(*rect, {box->from.x, box->from.y}, ShrinkSeconds).SetEase(Ease::InCirc).SetOwner(*box);
            // Only one of the two equally long tweens carries `closed`, so HideFrame runs once, at
            // the end of the shrink.
            Tweens::Size(*rect, box->originSize, ShrinkSeconds).SetEase(Ease::InCirc).SetOwner(*box).OnComplete(closed);
        })
        .AddTo(Lifetime());
}

} // namespace zorvan
