#pragma once

#include "engine/canvas/ItemTemplate.h"
#include "engine/render/SpriteAsset.h"
#include "ui/CommonPopupManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zorvan {

class CommonPopup;
class Image;
class Label;
class MessagePopup;
class WebViewController;

/// The draw confirmation of a gacha screen: the price's icon and the question.
class GachaPopup : public Component {
public:
    Ref<Image> _icon;
    Ref<Label> _message;

    void SetIconAndMessage(std::shared_ptr<const SpriteAsset> icon, const std::string& message);

    static void Reflect(TypeBuilder<GachaPopup>& type);
};

/// The popups of a gacha screen: the draw confirmation and the offer to go to the shop share one two-button frame
/// (frame template 0), so they never show at once; the rates page has a frame of its own (frame template 1).
class GachaPopupManager : public CommonPopupManager {
public:
    ItemTemplate gachaPopupTemplate;
    ItemTemplate gotoShopTemplate;
    ItemTemplate webViewTemplate;
    /// The gacha the screen shows now, by its `GachaTableId`; none while it shows none. Set by the gacha screen.
    std::function<std::optional<int32_t>()> currentGachaTableId;

    /// `onFinishCloseWhenClickLeft` runs once the frame has closed after the decide button; cancel runs nothing.
    void OpenGachaPopup(const std::string& message, std::shared_ptr<const SpriteAsset> icon,
                        std::function<void()> onFinishCloseWhenClickLeft);
    void OpenGotoShopPopup(const std::string& message, std::function<void()> onConfirm);
    void OpenGachaRate(bool isShipGacha);
    /// Closes whichever frame is open; false when none is.
    bool ClosePopup();
    /// Hides the rates page and closes its frame.
    void CloseGachaRate();

    /// The rates page of a gacha under the web host.
    static std::string RateUrl(const std::string& host, bool isShipGacha, int32_t gachaTableId);

    static void Reflect(TypeBuilder<GachaPopupManager>& type);

private:
    Ref<CommonPopup> _commonPopupFrame;
    Ref<CommonPopup> _singlePopupFrame;
    Ref<GachaPopup> _gachaPopup;
    Ref<MessagePopup> gotoShopPopup;
    Ref<WebViewController> webView;
};

} // namespace zorvan
