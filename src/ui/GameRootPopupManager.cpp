/*
 * Shows popups on two frames that are kept and reused: one with two buttons for confirmations and
 * errors with a retry, one with a single button for plain errors, one-button confirmations and
 * received items. Messages pass through MessageFrame, which prepares frame and panel and clears
 * old callbacks, and then OpenMessage, which fills the frame and opens it. A close callback
 * therefore has to be set after the first step. The award list shares the one-button frame under
 * its own key, and `asking` records whether the two-button frame was last used for a question.
 */
#include "ui/GameRootPopupManager.h"

#include "engine/canvas/RectTransform.h"
#include "framework/TextLookup.h"
#include "framework/rpc/ErrorPresenter.h"
#include "ui/ClosingButton.h"

#include <algorithm>

namespace zorvan {
namespace {

using eButtonType = UIPopup::eButtonType;

} // namespace

void GameRootPopupManager::Reflect(TypeBuilder<GameRootPopupManager>& type) {
    type.Base<CommonPopupManager>()
        .Field("_messagePopupTemplate", &GameRootPopupManager::_messagePopupTemplate)
        .Field("awardItemPopupTemplate", &GameRootPopupManager::awardItemPopupTemplate);
}

CommonPopup* GameRootPopupManager::MessageFrame(bool twoButtons) {
    // The flag picks template and members together: true means template 0 with the `Dou` pair,
    // false means template 1 with the `Single` pair.
    Ref<CommonPopup>& frameField = twoButtons ? _commonPopupFrameDou : _commonPopupFrameSingle;
    Ref<MessagePopup>& panelField = twoButtons ? _messagePopupDou : _messagePopupSingle;
    CommonPopup* frame = InitPopupFrame<CommonPopup>(FrameTemplate(twoButtons ? 0 : 1), frameField.Get());
    // Stored even when null, so that after a failed creation the next call tries again.
    frameField = frame;
    if (!frame) {
        return nullptr;
    }
    panelField = InitPopup<MessagePopup>(_messagePopupTemplate, MessageKey, frame, panelField.Get(), nullptr);
    // Undoes the growth that FitAwardFrame may have given the shared one-button frame for a long
    // list.
    frame->SetFrameSize(frame->TemplateFrameSize());
    return frame;
}

void GameRootPopupManager::OpenMessage(CommonPopup& frame, const std::vector<UIPopup::ButtonData>& buttonList,
                                       const std::string& title, const std::string& message) {
    frame.SetButton(buttonList);
    frame.SetTitleText(title);
    // The panel is chosen by the frame's address, so `frame` has to be one of the two kept here;
    // anything but the two-button frame is treated as the one-button one.
    MessagePopup* panel = &frame == _commonPopupFrameDou.Get() ? _messagePopupDou.Get() : _messagePopupSingle.Get();
    if (panel) {
        panel->SetMessage(message);
    }
    frame.Open();
}

void GameRootPopupManager::OpenErrorPopup(const std::string& errorName, const std::string& message,
                                          std::function<void()> retry) {
    CommonPopup* frame = MessageFrame(true);
    if (!frame) {
        return;
    }
    // The frame may have held a question before. Left true, the flag would let DismissQuestion
    // take this error off the screen.
    asking = false;
    Ref<CommonPopup> ref(frame);
    std::vector<UIPopup::ButtonData> buttonList{
        {eButtonType::Left, TextLookup::Get("common0007"),
         [] {
             // The popup stays: the restart takes the whole layer with it.
             if (ErrorPresenter* presenter = ErrorPresenter::Current()) {
                 presenter->Restart();
             }
         }},
        ClosingButton(eButtonType::Right, TextLookup::Get("common0032"), ref, std::move(retry)),
    };
    OpenMessage(*frame, buttonList, errorName, message);
}

void GameRootPopupManager::OpenErrorPopup(const std::string& errorName, const std::string& message) {
    CommonPopup* frame = MessageFrame(false);
    if (!frame) {
        return;
    }
    Ref<CommonPopup> ref(frame);
    OpenMessage(*frame, {ClosingButton(eButtonType::Right, TextLookup::Get("common0005"), ref, nullptr)}, errorName,
                message);
}

void GameRootPopupManager::OpenErrorPopupWithAction(const std::string& errorName, const std::string& message,
                                                    std::function<void()> onFinishClosed) {
    CommonPopup* frame = MessageFrame(false);
    if (!frame) {
        return;
    }
    Ref<CommonPopup> ref(frame);
    // Comes after MessageFrame, which clears the callback. Set on the frame and not on the button,
    // the action also runs when ClosePopup closes the popup.
    frame->SetOnFinishClose(onFinishClosed);
    // The button only closes: the action is already the close callback.
    UIPopup::ButtonData close{eButtonType::Right, TextLookup::Get("common0005"), [ref] {
                                  if (CommonPopup* popup = ref.Get()) {
                                      popup->Close();
                                  }
                              }};
    OpenMessage(*frame, {close}, errorName, message);
}

void GameRootPopupManager::OpenConfirmationPopup(const std::string& message,
                                                 std::function<void()> onFinishCloseWhenClickLeft,
                                                 std::function<void()> onFinishCloseWhenClickRight, bool isHideRight) {
    // The flag is inverted here: hiding the right button selects the one-button frame.
    CommonPopup* frame = MessageFrame(!isHideRight);
    if (!frame) {
        return;
    }
    // The flag describes the two-button frame only. A one-button confirmation leaves it alone, and
    // DismissQuestion does not touch such a confirmation.
    if (!isHideRight) {
        asking = true;
    }
    Ref<CommonPopup> ref(frame);
    std::vector<UIPopup::ButtonData> buttonList;
    // With the right button hidden, the right action is dropped and the left one belongs to the
    // only button.
    if (isHideRight) {
        buttonList.push_back(ClosingButton(eButtonType::Left, TextLookup::Get("common0005"), ref,
                                           std::move(onFinishCloseWhenClickLeft)));
    } else {
        buttonList.push_back(ClosingButton(eButtonType::Left, TextLookup::Get("common0003"), ref,
                                           std::move(onFinishCloseWhenClickLeft)));
        buttonList.push_back(ClosingButton(eButtonType::Right, TextLookup::Get("common0004"), ref,
                                           std::move(onFinishCloseWhenClickRight)));
    }
    OpenMessage(*frame, buttonList, TextLookup::Get("common0033"), message);
}

void GameRootPopupManager::OpenAwardItemPopup(const std::vector<proto::ItemEntity>& itemList,
                                              std::function<void()> callback) {
    CommonPopup* frame = InitPopupFrame<CommonPopup>(FrameTemplate(1), _commonPopupFrameSingle.Get());
    _commonPopupFrameSingle = frame;
    if (!frame) {
        return;
    }
    // InitPopup wants its open callback before it returns the panel that the callback has to fill.
    // The delegate bridges this: it is passed in empty and gets its listener below, once the list
    // is known. Shared ownership keeps it alive until the opening ends.
    auto opened = std::make_shared<Delegate<>>();
    awardItemPopup = InitPopup<AwardItemPopupBase>(awardItemPopupTemplate, AwardKey, frame, awardItemPopup.Get(),
                                                   [opened] { opened->Invoke(); });
    AwardItemPopupBase* list = awardItemPopup.Get();
    // A panel reused from an earlier opening is already initialised and keeps its setup.
    if (list && !list->Initialized()) {
        list->Init();
    }
    // Done before Open, because SetFrameSize also sets the size that the stretch tweener opens to.
    FitAwardFrame(*frame, list, itemList);
    Ref<AwardItemPopupBase> listRef(list);
    // The rows are filled in when the opening has finished, right after InitPopup's callback shows
    // the panel. The lambda holds its own copy of the items, since the caller's list may be gone
    // by then.
    opened->AddListener([listRef, itemList] {
        if (AwardItemPopupBase* award = listRef.Get()) {
            award->SetData(itemList);
        }
    });
    Ref<CommonPopup> ref(frame);
    UIPopup::ButtonData close{eButtonType::Left, TextLookup::Get("common0005"), [ref, listRef] {
                                  if (CommonPopup* popup = ref.Get()) {
                                      popup->Close();
                                  }
                                  if (AwardItemPopupBase* award = listRef.Get()) {
                                      award->SetData({});
                                  }
                              }};
    frame->SetButton({close});
    frame->SetTitleText(TextLookup::Get("common0034"));
    frame->SetOnFinishClose(std::move(callback));
    frame->Open();
}

void GameRootPopupManager::FitAwardFrame(CommonPopup& frame, AwardItemPopupBase* list,
                                         const std::vector<proto::ItemEntity>& itemList) {
    glm::vec2 size = frame.TemplateFrameSize();
    // Back to the template's size first, so that growth from an earlier, longer list does not add
    // up with this one.
    frame.SetFrameSize(size);
    RectTransform* view = list ? list->GetObject().GetComponent<RectTransform>() : nullptr;
    RectTransform* layer = GetObject().GetComponent<RectTransform>();
    // Without a list the height is 0, so the test below fails and the frame keeps its template
    // size.
    const float rows = list ? list->ContentHeight(itemList) : 0;
    if (view && layer && rows > view->Size().y) {
        // The frame grows by what its rows lack, as far as the layer leaves a margin above and below; past that
        // the list scrolls.
        const float room = std::max(size.y, layer->Size().y - 2 * AwardFrameMargin);
        // With a frame of 400, a view of 300 and a layer of 1000, room is 1000 - 96 = 904: rows of
        // 500 give 400 + 500 - 300 = 600, while rows of 900 would give 1000 and are held to 904.
        // On a layer of 450 room would be 354, but the maximum keeps it at 400, so the frame does
        // not shrink below its template.
        size.y = std::min(size.y + rows - view->Size().y, room);
        frame.SetFrameSize(size);
    }
}

void GameRootPopupManager::DismissQuestion() {
    CommonPopup* dou = _commonPopupFrameDou.Get();
    // `asking` stays true after a question has closed, so `isOpen` has to be tested as well.
    if (asking && dou && dou->isOpen) {
        dou->Dismiss();
    }
}

bool GameRootPopupManager::ClosePopup() {
    // One call closes one frame at most. The one-button frame goes first, so with both open the
    // two-button frame stays up.
    if (CommonPopup* single = _commonPopupFrameSingle.Get(); single && single->isOpen) {
        single->Close();
        return true;
    }
    if (CommonPopup* dou = _commonPopupFrameDou.Get(); dou && dou->isOpen) {
        dou->Close();
        return true;
    }
    return false;
}

} // namespace zorvan
