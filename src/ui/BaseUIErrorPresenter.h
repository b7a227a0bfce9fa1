#pragma once

#include "framework/rpc/ErrorPresenter.h"

#include <functional>
#include <string>

namespace zorvan {

/// Shows what failed calls lead to on the base UI layer: its popups and its connecting indicator. Before the
/// layer exists the title screen's popups stand in, once the title screen has installed them; the restart comes
/// from the application root. With no layer a popup shows nothing and is logged.
class BaseUIErrorPresenter final : public ErrorPresenter {
public:
    /// Opens the title screen's message popup with one left button; false when there is no title popup manager.
    using TitlePopup = std::function<bool(const std::string& title, const std::string& message,
                                          const std::string& leftLabel, std::function<void()> onLeft)>;

    explicit BaseUIErrorPresenter(std::function<void()> restart);

    /// The title screen's popups, which the title screen installs while it lives and clears when it goes.
    static void SetTitlePopup(TitlePopup titlePopup);

    void SetConnectingIndicator(bool shown) override;
    void ShowErrorPopup(const std::string& title, const std::string& message) override;
    void ShowErrorPopupWithAction(const std::string& title, const std::string& message,
                                  std::function<void()> onFinishClosed) override;
    void ShowErrorPopupWithRetry(const ErrorInfo& info, std::function<void()> retry) override;
    void ShowConfirmationPopup(const std::string& message, std::function<void()> onLeft) override;
    void ShowMessageBox(const std::string& message) override;
    bool OpenTitleMessagePopup(const std::string& title, const std::string& message, const std::string& leftLabel,
                               std::function<void()> onLeft) override;
    void Restart() override;

private:
    std::function<void()> restart;
};

} // namespace zorvan
