/*
 * Shows the port's questions, messages and errors as popups, and decides what happens when no
 * popup can be shown. A two-way question goes to the base layer's popup manager, everything else
 * to the current ErrorPresenter. Without them a text goes to the log, and a question runs the
 * callback of its default answer.
 */
#include "game/port/PortDialogs.h"

#include "core/Log.h"
#include "framework/rpc/ErrorPresenter.h"
#include "ui/BaseUI.h"
#include "ui/GameRootPopupManager.h"

namespace zorvan::PortDialogs {

void Confirm(const std::string& message, std::function<void()> onLeft, std::function<void()> onRight) {
    BaseUI* layer = BaseUI::instance();
    GameRootPopupManager* popups = layer ? layer->popupManager.Get() : nullptr;
    if (!popups) {
        // Without the layer nobody can answer: the question counts as declined.
        Log::Warning("[Port] no popup layer to ask: {}", message);
        if (onRight) {
            onRight();
        }
        return;
    }
    popups->OpenConfirmationPopup(message, std::move(onLeft), std::move(onRight), false);
}

void ConfirmLeftOnly(const std::string& message, std::function<void()> onLeft) {
    if (ErrorPresenter* presenter = ErrorPresenter::Current()) {
        presenter->ShowConfirmationPopup(message, std::move(onLeft));
    } else if (onLeft) {
        // With no presenter the single choice counts as taken, so a flow that continues in
        // `onLeft` does not stop here.
        onLeft();
    }
}

void Message(const std::string& message) {
    if (ErrorPresenter* presenter = ErrorPresenter::Current()) {
        presenter->ShowMessageBox(message);
    } else {
        Log::Info("[Port] {}", message);
    }
}

void Error(const std::string& title, const std::string& message) {
    if (ErrorPresenter* presenter = ErrorPresenter::Current()) {
        presenter->ShowErrorPopup(title, message);
    } else {
        Log::Warning("[Port] {}: {}", title, message);
    }
}

} // namespace zorvan::PortDialogs
