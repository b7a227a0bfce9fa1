#pragma once

#include "protocol/common/common.pb.h"
#include "ui/AwardItemPopupBase.h"
#include "ui/CommonPopup.h"
#include "ui/CommonPopupManager.h"
#include "ui/MessagePopup.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvan {

/// The popups any code may need, over every screen of the game: errors (plain, with a retry, with an action after
/// closing), confirmations and the list of received items. Frame template 0 is the two-button frame, 1 the
/// one-button frame; both are made on first use and reused, so opening a popup whose frame is open already
/// replaces what it shows and plays the opening again.
class GameRootPopupManager : public CommonPopupManager {
public:
    static constexpr int MessageKey = 1;
    static constexpr int AwardKey = 2;
    /// What the grown received-items frame leaves free above and below it.
    static constexpr float AwardFrameMargin = 48;

    Ref<CommonPopup> _commonPopupFrameSingle;
    Ref<CommonPopup> _commonPopupFrameDou;
    ItemTemplate _messagePopupTemplate;
    Ref<MessagePopup> _messagePopupSingle;
    Ref<MessagePopup> _messagePopupDou;
    ItemTemplate awardItemPopupTemplate;
    Ref<AwardItemPopupBase> awardItemPopup;

    /// "Restart" restarts the application at once, leaving the popup up; "Retry" runs `retry` once the popup has
    /// closed.
    void OpenErrorPopup(const std::string& errorName, const std::string& message, std::function<void()> retry);
    void OpenErrorPopup(const std::string& errorName, const std::string& message);
    void OpenErrorPopupWithAction(const std::string& errorName, const std::string& message,
                                  std::function<void()> onFinishClosed);
    void OpenConfirmationPopup(const std::string& message, std::function<void()> onFinishCloseWhenClickLeft,
                               std::function<void()> onFinishCloseWhenClickRight, bool isHideRight);
    void OpenAwardItemPopup(const std::vector<proto::ItemEntity>& itemList, std::function<void()> callback);

    /// Closes the open one-button frame, else the open two-button frame; false when neither is open.
    bool ClosePopup();
    /// Takes an open confirmation off the screen at once, running neither of its buttons' actions (an error's retry
    /// stays): a question belongs to the screen it was asked on.
    void DismissQuestion();

    static void Reflect(TypeBuilder<GameRootPopupManager>& type);

private:
    /// The two-button frame holds a confirmation, not an error's retry.
    bool asking = false;
    /// The two-button or one-button frame with its message panel made and hidden; null when it cannot be made.
    CommonPopup* MessageFrame(bool twoButtons);
    /// Sizes the one-button frame for `itemList`: as its template made it, taller when `list` needs more rows.
    void FitAwardFrame(CommonPopup& frame, AwardItemPopupBase* list, const std::vector<proto::ItemEntity>& itemList);
    /// Sets the buttons, title and message of `frame` and opens it.
    void OpenMessage(CommonPopup& frame, const std::vector<UIPopup::ButtonData>& buttonList, const std::string& title,
                     const std::string& message);
};

} // namespace zorvan
