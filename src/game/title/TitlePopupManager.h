#pragma once

#include "engine/canvas/ItemTemplate.h"
#include "ui/CommonPopup.h"
#include "ui/CommonPopupManager.h"
#include "ui/MessagePopup.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupWithAnimationSeq.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zorvan {

class AccountSettingPanel;
class CdnNodeSelectPopup;
class ChangeNamePopup;
class WebViewController;

/// The title's own popups, for as long as the base UI layer does not exist: message popups (also those of failed
/// calls), the news and support pages, the account handover, the terms of use, the content node choice and the name
/// input. Frames and contents are made on first use and kept. The back key closes the page frame or the two-button
/// message, never the one-button frame.
class TitlePopupManager : public CommonPopupManager {
public:
    using ButtonData = UIPopup::ButtonData;

    // Content keys inside the frames.
    static constexpr int LoginKey = 1;
    static constexpr int MessageKey = 2;
    static constexpr int MessageSingleKey = 3;
    static constexpr int WebViewKey = 4;
    static constexpr int AgreementKey = 5;
    static constexpr int CdnNodeKey = 6;
    static constexpr int ChangeNameKey = 7;

    /// The page frame and the terms of use are the one-button frame, made larger; the page frame is smaller while
    /// it holds the account handover.
    static constexpr glm::vec2 PageFrameSize{1560, 940};
    static constexpr glm::vec2 AgreementFrameSize{1400, 820};
    static constexpr glm::vec2 AccountFrameSize{1400, 820};

    ItemTemplate _messagePopupTemplate;
    ItemTemplate _webViewTemplate;
    ItemTemplate _agreementPopupTemplate;
    ItemTemplate _changeNamePopupTemplate;
    /// The account handover as the title shows it: the login choice, without an account page.
    ItemTemplate _accountPopupTemplate;
    ItemTemplate _cdnNodeSelectPopupTemplate;

    /// Runs once the page frame has finished closing.
    std::function<void()> onFinishClose;

    /// "Confirmation" stands for an empty title. Each button closes the frame and runs its callback once the
    /// frame has closed. With no right button the one-button frame is used. The back key closes the two-button
    /// message without running either button; `onBackKey` then runs once it has closed, for a caller that waits
    /// for an answer.
    void OpenCommonMessagePopup(const std::string& title, const std::string& message, ButtonData left,
                                std::optional<ButtonData> right = std::nullopt,
                                std::function<void()> onBackKey = nullptr);
    void OpenChangeNamePopup();
    /// Taking an account over from another device: the handover's login choice in the page frame.
    void OpenAccountLoginPopup();
    /// The content node of later starts.
    void OpenCDNNodeSelect();
    void OpenAgreement();
    void OpenInfo();
    void OpenSupport();
    void PrepareWebView();
    void OnClickCloseWebView();
    /// Closes the page frame or the two-button message; false when neither was open.
    bool ClosePopup();

    /// The pages on the web page host.
    static std::string NewsUrl();
    static std::string SupportUrl();

    static void Reflect(TypeBuilder<TitlePopupManager>& type);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCommonMessagePopup(const std::string& title, const std::string& message, ButtonData left,
                                std::optional<ButtonData> right, std::function<void()> onBackKey);
    void ShowChangeNamePopup();
    /// The frame of the pages and the account handover, made on first use.
    CommonPopup* LoginFrame();
    void ShowAccountLogin();
    void ShowCDNNodeSelect();
    void ShowAgreement();
    void ShowPage(const std::string& url, const std::string& title);
    void OnConfirmName();
    /// Runs `open` once the pictures of the shared look are in memory: at once when they are, else when they
    /// have loaded. Without them no frame can be built, and the failure is logged.
    void WhenLookReady(std::function<void(TitlePopupManager&)> open);

    Ref<CommonPopup> _loginPopupFrame;
    Ref<CommonPopup> _commonPopupFrame;
    Ref<CommonPopup> _commonPopupFrameSingle;
    Ref<CommonPopup> _agreementPopupFrame;
    Ref<MessagePopup> _messagePopup;
    Ref<MessagePopup> _messagePopupSingle;
    Ref<WebViewController> _webViewController;
    Ref<Component> agreementPopup;
    Ref<ChangeNamePopup> changeNamePopup;
    Ref<CdnNodeSelectPopup> cdnNodeSelectPopup;
    Ref<AccountSettingPanel> _accountSettingPanel;
    /// What the back key on the two-button message runs once it has closed.
    std::function<void()> onDismissMessage;
};

} // namespace zorvan
