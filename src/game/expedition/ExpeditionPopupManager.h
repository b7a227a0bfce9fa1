#pragma once

#include "engine/canvas/ItemTemplate.h"
#include "engine/scene/Reflection.h"
#include "framework/GameDefine.h"
#include "ui/BasePopupManager.h"
#include "ui/CommonPopup.h"

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace zorvan {

class ExpeditionExpPopup;

/// The expedition screen's popups: the experience of a collected expedition, in a frame as wide as its ships.
class ExpeditionPopupManager : public BasePopupManager<CommonPopup> {
public:
    static constexpr int ExpKey = 1;
    /// The frame of a whole fleet's experience; a smaller fleet's frame is `widthPerPlate` wide per ship, plus 200.
    static constexpr glm::vec2 expPopupSize{1880, 550};
    static constexpr float widthPerPlate = 230.8f;

    ItemTemplate _expeditionExpPopupTemplate;
    Ref<ExpeditionExpPopup> _expeditionExpPopup;
    /// Raised once the frame has opened; holds the newest content's bars.
    std::function<void()> showExpEvent;

    void OpenExpPopup(const std::vector<GameDefine::ExpInfo>& expInfos);

    static void Reflect(TypeBuilder<ExpeditionPopupManager>& type);
};

} // namespace zorvan
