#include "game/port/PortDialogs.h"

#include "core/Log.h"
#include "framework/rpc/ErrorPresenter.h"

namespace zorvan::PortDialogs {

void Confirm(const std::string& message, std::function<void()> onLeft, std::function<void()> onRight) {
    ErrorPresenter* presenter = ErrorPresenter::Current();
    if (!presenter) {
        Log::Warning("[Port] no popup layer to ask: {}", message);
        if (onRight) {
            onRight();
        }
        return;
    }
    (void)onRight;
    presenter->ShowConfirmationPopup(message, std::move(onLeft));
}

void ConfirmLeftOnly(const std::string& message, std::function<void()> onLeft) {
    if (ErrorPresenter* presenter = ErrorPresenter::Current()) {
        presenter->ShowConfirmationPopup(message, std::move(onLeft));
    } else if (onLeft) {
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
