#pragma once

#include "framework/rpc/ErrorInfo.h"

#include <functional>
#include <memory>
#include <string>

namespace zorvan {

/// What failed calls show, filled in by the interface layer: the base UI layer's popups and connecting indicator once
/// the game runs, the title screen's popup manager before. A popup button runs its action once the popup has closed.
/// Texts arrive looked up already.
class ErrorPresenter {
public:
    virtual ~ErrorPresenter() = default;

    // The base UI layer.
    virtual void SetConnectingIndicator(bool shown) = 0;
    virtual void ShowErrorPopup(const std::string& title, const std::string& message) = 0;
    virtual void ShowErrorPopupWithAction(const std::string& title, const std::string& message,
                                          std::function<void()> onFinishClosed) = 0;
    /// Two buttons: "Restart" restarts the application at once, "Retry" runs `retry` once the popup has closed.
    virtual void ShowErrorPopupWithRetry(const ErrorInfo& info, std::function<void()> retry) = 0;
    /// A confirmation with its left button only.
    virtual void ShowConfirmationPopup(const std::string& message, std::function<void()> onLeft) = 0;
    virtual void ShowMessageBox(const std::string& message) = 0;

    // The title screen.
    /// A message popup with one left button labelled `leftLabel`; false, showing nothing, when the title screen's
    /// popup manager does not exist.
    virtual bool OpenTitleMessagePopup(const std::string& title, const std::string& message,
                                       const std::string& leftLabel, std::function<void()> onLeft) = 0;

    /// Restarts the application from its boot scene.
    virtual void Restart() = 0;

    /// The presenter in use; null until the interface layer sets one, and then failures show nothing.
    static ErrorPresenter* Current();
    static void Set(std::shared_ptr<ErrorPresenter> presenter);
};

} // namespace zorvan
