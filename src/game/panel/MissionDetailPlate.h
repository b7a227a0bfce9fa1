#pragma once

#include "core/SerialDisposable.h"
#include "data/state/shop/MissionDetailDataModel.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class AwardItemPlate;
class FilledBarHelper;

/// One mission on the mission panel: its category, description, time left, progress and up to four rewards, and
/// either a receive button (complete) or a tap that leads to where it progresses. Once received it plays a short
/// completion band and asks its row to shrink away.
class MissionDetailPlate : public Component {
public:
    static constexpr glm::vec2 panelSizeDelta{360, 635};

    Ref<Label> categoryText;
    Ref<Label> expiredTime;
    Ref<Label> description;
    Ref<Label> progressText;
    Ref<Label> completeText;
    Ref<FilledBarHelper> progressBar;
    Ref<Object> progressGroup;
    Ref<Object> completeButton;
    Ref<Image> categoryImage;
    /// The category band by quest type, 1 to 5.
    std::vector<std::shared_ptr<const SpriteAsset>> categorySprites;
    std::vector<Ref<AwardItemPlate>> missionAwardItemList;
    Ref<RectTransform> mainFrame;
    Ref<RectTransform> completeFrame;
    Ref<Object> completeBar;
    int32_t currentProgress = 0;

    std::function<void()> onClickCompleteMission;
    std::function<void()> onClickRunMission;
    std::function<void()> onRemoveMission;

    void SetData(const MissionDetailDataModel& data);
    void OnClickComplete();
    void OnClickPlate();
    void PlayCompleteAnimation();

    /// The time-left line: "残" and the time to the day's or week's turn for daily and weekly missions without an
    /// end, the time to the end for those with one, empty otherwise and once an end has passed.
    static std::string TimeLeftText(const Quest& quest, int64_t now);

    static void Reflect(TypeBuilder<MissionDetailPlate>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SerialDisposable animation;
};

} // namespace zorvan
