#pragma once

#include "engine/canvas/ItemTemplate.h"
#include "ui/CommonPopupManager.h"
#include "ui/UIPopup.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

namespace zorvan {

class AirSupremacyPopup;
class CommonPopup;
class ConditionPopup;
class MessagePopup;
class RevivePopup;
class ScoutingPopup;
class StageInfoPopup;

/// The popups of the map screen, each content made on first use. The information popups share one frame and the
/// revive question its own; the offer to go to the shop has a frame of its own too.
class MapPopupManager : public CommonPopupManager {
public:
    enum class eType : int32_t {
        None = -1,
        Condition = 0,
        StageInfo = 1,
        Revive = 2,
        Scouting = 3,
        AirSupremacy = 4,
        GotoShop = 5
    };

    static constexpr glm::vec2 ConditionSize{1044, 401};
    static constexpr glm::vec2 StageInfoSize{1228, 767};
    static constexpr glm::vec2 ReviveSize{1200, 370};
    static constexpr glm::vec2 ScoutingSize{860, 390};
    static constexpr glm::vec2 AirSupremacySize{860, 408};

    Ref<CommonPopup> _frame;
    Ref<CommonPopup> _reviveFrame;
    Ref<CommonPopup> _shopFrame;
    ItemTemplate _conditionTemplate;
    ItemTemplate _stageInfoTemplate;
    ItemTemplate _reviveTemplate;
    ItemTemplate _scoutingTemplate;
    ItemTemplate _airSupremacyTemplate;
    ItemTemplate _messageTemplate;
    Ref<ConditionPopup> _conditionPopup;
    Ref<StageInfoPopup> _stageInfoPopup;
    Ref<RevivePopup> _revivePopup;
    Ref<ScoutingPopup> _scoutingPopup;
    Ref<AirSupremacyPopup> _airSupremacyPopup;
    Ref<MessagePopup> _gotoShopPopup;
    eType currentPopup = eType::None;

    void OpenConditionPopup(const std::string& message, const std::vector<std::string>& conditionText);
    void OpenStageInfoPopup(int32_t id);
    void OpenScoutingPopup();
    void OpenAirSupremacyPopup();
    void OpenRevivePopup(int32_t value, std::function<void()> setUI,
                         std::function<void(int32_t, std::function<void()>)> revive);
    void OpenGotoShopPopup(const std::string& message, std::function<void()> onConfirm);
    /// Closes the open information or revive popup, else the shop offer; false when none is open.
    bool ClosePopup();

    static void Reflect(TypeBuilder<MapPopupManager>& type);

private:
    /// The frame of `frameIndex` kept in `slot`, made on first use; its state follows `currentPopup`.
    CommonPopup* Frame(size_t frameIndex, Ref<CommonPopup>& slot, eType type);
    /// A button that closes `frame`; once it has closed, no popup is current and `then` runs.
    UIPopup::ButtonData Closing(UIPopup::eButtonType type, std::string text, CommonPopup* frame,
                                std::function<void()> then = {});
};

} // namespace zorvan
