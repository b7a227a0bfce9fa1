/*
 * Forwards dialogs to one of two targets, looked up anew on each call. Two-button questions and
 * the award list go to the popup manager of the base layer; messages, errors and the one-button
 * confirmation go to the current ErrorPresenter. Each function has a fallback for a missing
 * target, which runs a callback or writes to the log.
 */
#include "ui/Dialogs.h"

#include "core/Log.h"
#include "framework/rpc/ErrorPresenter.h"
#include "ui/BaseUI.h"
#include "ui/CommonPopup.h"
#include "ui/GameRootPopupManager.h"

namespace zorvan::Dialogs {

namespace {

GameRootPopupManager* Popups() {
    BaseUI* layer = BaseUI::instance();
    return layer ? layer->popupManager.Get() : nullptr;
}

} // namespace

void Confirm(const std::string& message, std::function<void()> onLeft, std::function<void()> onRight) {
    GameRootPopupManager* popups = Popups();
    if (!popups) {
        Log::Warning("[Dialogs] no popup layer to ask: {}", message);
        // The callback runs inside this call, so a caller must be ready for its answer before
        // Confirm returns.
        if (onRight) {
            onRight();
        }
        return;
    }
    popups->OpenConfirmationPopup(message, std::move(onLeft), std::move(onRight), false);
}

void ConfirmWithDefault(const std::string& message, std::function<void()> onLeft, std::function<void()> onRight,
                        std::function<void()> onDismissed) {
    GameRootPopupManager* popups = Popups();
    if (!popups) {
        Log::Warning("[Dialogs] no popup layer to ask: {}", message);
        // Neither button's action runs here; the question ends as if it had been closed without a
        // choice.
        if (onDismissed) {
            onDismissed();
        }
        return;
    }
    // The frame's close callback can only be set after this call: opening goes through
    // InitPopupFrame, which clears it.
    popups->OpenConfirmationPopup(message, std::move(onLeft), std::move(onRight), false);
    // A button replaces this with its own action; closing the frame any other way runs it.
    if (CommonPopup* frame = popups->_commonPopupFrameDou.Get()) {
        frame->SetOnFinishClose(std::move(onDismissed));
    }
}

void ConfirmLeftOnly(const std::string& message, std::function<void()> onLeft) {
    if (ErrorPresenter* presenter = ErrorPresenter::Current()) {
        presenter->ShowConfirmationPopup(message, std::move(onLeft));
    } else if (onLeft) {
        // There is only one possible answer, so a missing presenter counts as agreement here,
        // unlike in Confirm.
        onLeft();
    }
}

void Message(const std::string& message) {
    if (ErrorPresenter* presenter = ErrorPresenter::Current()) {
        presenter->ShowMessageBox(message);
    } else {
        Log::Info("[Dialogs] {}", message);
    }
}

void Error(const std::string& title, const std::string& message) {
    if (ErrorPresenter* presenter = ErrorPresenter::Current()) {
        presenter->ShowErrorPopup(title, message);
    } else {
        Log::Warning("[Dialogs] {}: {}", title, message);
    }
}

void AwardItems(const std::vector<proto::ItemEntity>& items, std::function<void()> onClosed) {
    GameRootPopupManager* popups = Popups();
    if (!popups) {
        // The callback still runs, although no list was shown, so that the caller's flow goes on.
        if (onClosed) {
            onClosed();
        }
        return;
    }
    popups->OpenAwardItemPopup(items, std::move(onClosed));
}

} // namespace zorvan::Dialogs
