/*
 * Stands in for the game's error display: popup requests are appended to `shown` in order, and
 * their actions run when the test calls them. Indicator changes and restarts are recorded too.
 * Nothing is cleared here, so a test with several cases empties `shown` between them.
 */
#pragma once

#include "framework/rpc/ErrorPresenter.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvan::testing {

/// Remembers what failed calls would have shown, and keeps the buttons' actions for the test to press.
class RecordingPresenter : public ErrorPresenter {
public:
    struct Popup {
        // Names the method that was called: "error", "error+action", "retry", "confirm", "box" or
        // "title". For "error" and "box" the action is an empty function, and calling it would
        // throw.
        std::string kind;
        std::string title;
        std::string message;
        std::string leftLabel;
        std::function<void()> action;
    };

    std::vector<Popup> shown;
    std::vector<bool> indicator;
    // When false, OpenTitleMessagePopup records nothing and returns false, so the caller sees that
    // no title popup was opened.
    bool hasTitleManager = true;
    int restarts = 0;

    void SetConnectingIndicator(bool on) override { indicator.push_back(on); }
    void ShowErrorPopup(const std::string& title, const std::string& message) override {
        shown.push_back({"error", title, message, "", {}});
    }
    void ShowErrorPopupWithAction(const std::string& title, const std::string& message,
                                  std::function<void()> onFinishClosed) override {
        shown.push_back({"error+action", title, message, "", std::move(onFinishClosed)});
    }
    void ShowErrorPopupWithRetry(const ErrorInfo& info, std::function<void()> retry) override {
        shown.push_back({"retry", info.errorName, info.errorMessage, "", std::move(retry)});
    }
    void ShowConfirmationPopup(const std::string& message, std::function<void()> onLeft) override {
        shown.push_back({"confirm", "", message, "", std::move(onLeft)});
    }
    void ShowMessageBox(const std::string& message) override { shown.push_back({"box", "", message, "", {}}); }
    bool OpenTitleMessagePopup(const std::string& title, const std::string& message, const std::string& leftLabel,
                               std::function<void()> onLeft) override {
        if (!hasTitleManager) {
            return false;
        }
        shown.push_back({"title", title, message, leftLabel, std::move(onLeft)});
        return true;
    }
    void Restart() override { ++restarts; }
};

} // namespace zorvan::testing
