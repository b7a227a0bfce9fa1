/*
 * Opens and closes the gacha screens' popups on two frames: a common one shared by the draw
 * confirmation and the shop offer, and a single-button one for the rates page. Each opener gets a
 * frame, places its popup in it under a key, sets buttons, title and content, and opens it last.
 * The frame and popup references are kept and passed back in at the next opening. Closing the
 * rates goes through CloseGachaRate, which also hides the web page.
 */
#include "game/shop/GachaPopupManager.h"

#include "core/Format.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/util/UtilityGraphics.h"
#include "ui/ClosingButton.h"
#include "ui/CommonPopup.h"
#include "ui/MessagePopup.h"
#include "ui/WebViewController.h"

#include <glm/vec2.hpp>

namespace zorvan {

namespace {

using eButtonType = UIPopup::eButtonType;

// The confirmation and the shop offer live in the same common frame, so these two keys must
// differ. The rates page reuses ContentKey, but in the other frame.
constexpr int ConfirmKey = 1;
constexpr int ContentKey = 2;
/// The rates page inside the rates frame of 1500 x 768.
constexpr glm::vec2 RatePageSize{1300, 440};

} // namespace

void GachaPopup::Reflect(TypeBuilder<GachaPopup>& type) {
    type.Field("_icon", &GachaPopup::_icon).Field("_message", &GachaPopup::_message);
}

void GachaPopup::SetIconAndMessage(std::shared_ptr<const SpriteAsset> icon, const std::string& message) {
    if (Image* image = _icon.Get()) {
        image->sprite = std::move(icon);
    }
    if (Label* label = _message.Get()) {
        Utility::SetTextByString(*label, message);
    }
}

void GachaPopupManager::Reflect(TypeBuilder<GachaPopupManager>& type) {
    type.Base<CommonPopupManager>()
        .Field("gachaPopupTemplate", &GachaPopupManager::gachaPopupTemplate)
        .Field("gotoShopTemplate", &GachaPopupManager::gotoShopTemplate)
        .Field("webViewTemplate", &GachaPopupManager::webViewTemplate)
        .Method("OpenGachaRate", &GachaPopupManager::OpenGachaRate);
}

void GachaPopupManager::OpenGachaPopup(const std::string& message, std::shared_ptr<const SpriteAsset> icon,
                                       std::function<void()> onFinishCloseWhenClickLeft) {
    CommonPopup* frame = InitPopupFrame<CommonPopup>(FrameTemplate(0), _commonPopupFrame.Get());
    // Stored before the null check, so a failed opening leaves an empty reference and ClosePopup
    // finds no common frame to close.
    _commonPopupFrame = frame;
    if (!frame) {
        return;
    }
    _gachaPopup = InitPopup(gachaPopupTemplate, ConfirmKey, frame, _gachaPopup.Get(), nullptr);
    // Only the left button carries the caller's callback; the right one is given just the frame to
    // close.
    frame->SetButton(
        {ClosingButton(eButtonType::Left, TextLookup::Get("common0003"), frame, std::move(onFinishCloseWhenClickLeft)),
         ClosingButton(eButtonType::Right, TextLookup::Get("common0004"), frame)});
    frame->SetTitleText(TextLookup::Get("common0033"));
    if (GachaPopup* popup = _gachaPopup.Get()) {
        popup->SetIconAndMessage(std::move(icon), message);
    }
    frame->Open();
}

void GachaPopupManager::OpenGotoShopPopup(const std::string& message, std::function<void()> onConfirm) {
    CommonPopup* frame = InitPopupFrame<CommonPopup>(FrameTemplate(0), _commonPopupFrame.Get());
    _commonPopupFrame = frame;
    if (!frame) {
        return;
    }
    gotoShopPopup = InitPopup(gotoShopTemplate, ContentKey, frame, gotoShopPopup.Get(), nullptr);
    frame->SetButton({ClosingButton(eButtonType::Left, TextLookup::Get("common0001"), frame, std::move(onConfirm)),
                      ClosingButton(eButtonType::Right, TextLookup::Get("common0002"), frame)});
    // The offer has no title of its own; a title left from the confirmation would mislead.
    frame->SetTitleText("");
    if (MessagePopup* popup = gotoShopPopup.Get()) {
        popup->SetMessage(message);
    }
    frame->Open();
}

std::string GachaPopupManager::RateUrl(const std::string& host, bool isShipGacha, int32_t gachaTableId) {
    // The kind of gacha picks the folder and the table id the page: a host H, the ship gacha and
    // table 12 give "H/ship_gacha_rate_forgame/12.html".
    return Format(isShipGacha ? "{0}/ship_gacha_rate_forgame/{1}.html" : "{0}/equip_gacha_rate_forgame/{1}.html", host,
                  gachaTableId);
}

void GachaPopupManager::OpenGachaRate(bool isShipGacha) {
    CommonPopup* frame = InitPopupFrame<CommonPopup>(FrameTemplate(1), _singlePopupFrame.Get());
    _singlePopupFrame = frame;
    if (!frame) {
        return;
    }
    webView = InitPopup(webViewTemplate, ContentKey, frame, webView.Get(), nullptr);
    Ref<WebViewController> page(webView);
    // The button hides the page (a load still under way ends, its text is forgotten) and closes the frame.
    Ref<GachaPopupManager> self(this);
    // A plain button action rather than a ClosingButton, because the page has to be hidden along
    // with closing the frame.
    frame->SetButton({{eButtonType::Left, TextLookup::Get("common0006"), [self] {
                           if (self) {
                               self->CloseGachaRate();
                           }
                       }}});
    frame->SetFrameSize({1500, 768});
    frame->SetTitleText(TextLookup::Get("gacha0020"));
    // The table is fixed when the popup is requested, not when the frame finishes opening. With no
    // callback set, or none returned, the frame opens but no address is loaded.
    std::optional<int32_t> table = currentGachaTableId ? currentGachaTableId() : std::nullopt;
    Ref<CommonPopup> owner(frame);
    // Runs once the frame has finished opening, so the page is shown, sized and loaded only then.
    // The frame and the page are held through references and looked up again, as either may be
    // gone by that time.
    frame->SetOnFinishOpen([owner, page, isShipGacha, table] {
        if (CommonPopup* opened = owner.Get()) {
            opened->SetActiveChild(ContentKey, true);
            opened->currentKey = ContentKey;
        }
        WebViewController* shown = page.Get();
        if (!shown) {
            return;
        }
        // The page fills the frame's content area, between its title band and its button.
        shown->SetFrameSize(RatePageSize.x, RatePageSize.y, 0, 0);
        if (table) {
            shown->LoadURL(RateUrl(GameDefine::WebHost(), isShipGacha, *table));
        }
    });
    frame->Open();
}

void GachaPopupManager::CloseGachaRate() {
    CommonPopup* frame = _singlePopupFrame.Get();
    // A second press, or a call with the frame already closed, ends here, so the frame is not
    // closed twice.
    if (!frame || !frame->isOpen) {
        return;
    }
    if (WebViewController* page = webView.Get()) {
        page->Hide();
    }
    frame->CloseThen({});
}

bool GachaPopupManager::ClosePopup() {
    // Closes at most one frame per call, the common one first. With both open, a second call is
    // needed for the rates; true tells the caller that something was closed.
    if (CommonPopup* frame = _commonPopupFrame.Get(); frame && frame->isOpen) {
        frame->CloseThen({});
        return true;
    }
    if (CommonPopup* frame = _singlePopupFrame.Get(); frame && frame->isOpen) {
        CloseGachaRate();
        return true;
    }
    return false;
}

} // namespace zorvan
