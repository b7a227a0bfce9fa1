#pragma once

#include "engine/canvas/ItemTemplate.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Reflection.h"
#include "ui/PopupManager.h"

#include <functional>
#include <type_traits>

namespace zorvan {

class MissionPanel;
class PlayerSettingPopup;
class PresentBox;
class HorizontalStretchPopup;
class UIPopup;
class WebViewController;
class ZazudavCanvas;
class ZazudavMessageBoxPopup;

/// The feature popups of the secretary's panel, one open at a time, each growing out of the button that opened
/// it: the news page, the present box, the missions and the player settings share one frame; the ships' inbox is
/// a popup of its own. While one is open the panel's close button hides and the back key closes the popup. The
/// shared frame is the base manager's one popup, made from its template on first use.
class ZazudavPopupManager : public PopupManager {
public:
    enum class ePopupType : int32_t {
        None = 0,
        Info = 1,
        PresentBox = 2,
        MissionPanel = 3,
        MessageBox = 4,
        PlayerSetting = 5
    };

    ItemTemplate presentBoxTemplate;
    ItemTemplate missionPanelTemplate;
    ItemTemplate webViewTemplate;
    ItemTemplate messageBoxTemplate;
    ItemTemplate playerSettingTemplate;
    /// The base's popup as the stretching frame it is.
    Ref<HorizontalStretchPopup> frame;
    Ref<PresentBox> presentBox;
    Ref<MissionPanel> missionPanel;
    Ref<WebViewController> webView;
    Ref<ZazudavMessageBoxPopup> messageBoxPopup;
    Ref<PlayerSettingPopup> playerSettingPopup;
    Ref<ZazudavCanvas> owner;
    ePopupType currentPopup = ePopupType::None;

    bool isPopupOpen() const { return currentPopup != ePopupType::None || opening; }

    void OpenInfoPopup(RectTransform& origin);
    /// `onOpened` runs once the frame has opened (the tutorial's next step).
    void OpenPresentBox(RectTransform& origin, std::function<void()> onOpened = {});
    void OpenMissionPanel(RectTransform& origin, std::function<void()> onOpened = {});
    void OpenMessageBox(RectTransform& origin);
    void OpenPlayerSettingPopup(RectTransform& origin);
    /// Closes the popup that is open; it is also the frame's one button.
    void OnClickCancel() override;

    /// Tutorial steps that follow the closing of the missions and of the present box.
    void ContinueTutorialAfterMissions();
    void ContinueTutorialAfterPresents();

    static void Reflect(TypeBuilder<ZazudavPopupManager>& type);

private:
    HorizontalStretchPopup* Frame();
    /// The popup's first button (its close button) cancels what the panel shows.
    void CloseWithCancel(UIPopup& popup);
    /// The content under `key`, made on first use at `position` in the frame, which then takes `sortingOrder`;
    /// `onMade` finishes a content just made.
    template <typename C>
    C* Content(ItemTemplate& source, Ref<C>& made, int key, glm::vec2 position, int sortingOrder,
               const std::type_identity_t<std::function<void(C&)>>& onMade = {});
    void Opened(ePopupType type);
    void Closed();
    void CloseFrame(int key, std::function<void()> afterClose);
    ZazudavMessageBoxPopup* MessageBox();

    bool opening = false;
};

} // namespace zorvan
