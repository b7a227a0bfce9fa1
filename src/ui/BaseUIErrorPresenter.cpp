/*
 * Forwards each request to the base UI layer, looked up anew on every call, so the presenter can
 * exist before the layer does. The title popup and the restart take other routes, through
 * functions supplied from outside.
 */
#include "ui/BaseUIErrorPresenter.h"

#include "core/Log.h"
#include "ui/BaseUI.h"

namespace zorvan {
namespace {

// One slot shared by all presenters; an empty function means that no title popup is installed.
BaseUIErrorPresenter::TitlePopup& InstalledTitlePopup() {
    static BaseUIErrorPresenter::TitlePopup popup;
    return popup;
}

// Logs the text that goes unshown when there is no layer. Callers then drop the request, and its
// callbacks are never run.
BaseUI* Layer(const std::string& shown) {
    BaseUI* layer = BaseUI::instance();
    if (!layer) {
        Log::Warning("[BaseUI] no base UI layer to show \"{}\" on", shown);
    }
    return layer;
}

} // namespace

// Inside the parentheses `restart` is the parameter, outside it the member.
BaseUIErrorPresenter::BaseUIErrorPresenter(std::function<void()> restart) : restart(std::move(restart)) {}

void BaseUIErrorPresenter::SetTitlePopup(TitlePopup titlePopup) {
    InstalledTitlePopup() = std::move(titlePopup);
}

void BaseUIErrorPresenter::SetConnectingIndicator(bool shown) {
    // Bypasses `Layer`, so an indicator change without a layer passes unlogged.
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowConnecting(shown);
    }
}

void BaseUIErrorPresenter::ShowErrorPopup(const std::string& title, const std::string& message) {
    if (BaseUI* layer = Layer(message)) {
        layer->ShowErrorPopup(title, message);
    }
}

void BaseUIErrorPresenter::ShowErrorPopupWithAction(const std::string& title, const std::string& message,
                                                    std::function<void()> onFinishClosed) {
    if (BaseUI* layer = Layer(message)) {
        layer->ShowErrorPopupWithAction(title, message, std::move(onFinishClosed));
    }
}

void BaseUIErrorPresenter::ShowErrorPopupWithRetry(const ErrorInfo& info, std::function<void()> retry) {
    if (BaseUI* layer = Layer(info.errorMessage)) {
        layer->ShowErrorPopupWithRetry(info, std::move(retry));
    }
}

void BaseUIErrorPresenter::ShowConfirmationPopup(const std::string& message, std::function<void()> onLeft) {
    if (BaseUI* layer = Layer(message)) {
        layer->ShowConfirmationPopup(message, std::move(onLeft), nullptr, true);
    }
}

void BaseUIErrorPresenter::ShowMessageBox(const std::string& message) {
    if (BaseUI* layer = Layer(message)) {
        layer->ShowMessageBox(message);
    }
}

bool BaseUIErrorPresenter::OpenTitleMessagePopup(const std::string& title, const std::string& message,
                                                 const std::string& leftLabel, std::function<void()> onLeft) {
    const TitlePopup& popup = InstalledTitlePopup();
    // An empty slot gives false without calling anything, and `onLeft` is then discarded.
    return popup && popup(title, message, leftLabel, std::move(onLeft));
}

void BaseUIErrorPresenter::Restart() {
    // Calling an empty `std::function` would throw.
    if (restart) {
        restart();
    }
}

} // namespace zorvan
