#pragma once

#include "data/master/Lane.h"
#include "data/master/Story.h"
#include "engine/scene/Reflection.h"
#include "game/map/globe/MapData.h"
#include "shell/ScreenBase.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace zorvan {

class CanvasGroup;
class EarthHandler;
class MapScrollRectItemsAdapter;
class PolyLine;
class RectTransform;
class TutorialPlayer;
class UIAnimationProcessController;
struct TemplateAsset;
namespace Kerzo {
class KerzoToggleGroup;
}

/// The harbor and lane choice of the normal and hard operations (201) and of the weekday operations (202): the
/// player turns the globe and taps a harbor, which turns to the front and draws a callout to the list of its
/// unlocked lanes; a lane plate opens the lane's unread entry story or its map.
class OperationScreen : public ScreenBase {
public:
    bool isShowLineAndIcon = false;
    Ref<MapScrollRectItemsAdapter> _sria;
    Ref<UIAnimationProcessController> _scaleLineAnimation;
    Ref<Object> _scaleLine;
    std::vector<Ref<PolyLine>> _rightLine;
    Ref<CanvasGroup> _lineGroup;
    Ref<Kerzo::KerzoToggleGroup> _toggleGroup;
    Ref<EarthHandler> _earth;
    std::shared_ptr<TemplateAsset> _harborsTemplate;
    int32_t _index = 0;
    std::map<int32_t, Ref<TutorialPlayer>> tutorialPlayer;
    Ref<RectTransform> point;
    bool isShowList = false;

    static constexpr glm::vec2 rightMiddle{-80, 110};
    static constexpr glm::vec2 rightEnd{98, 110};
    static constexpr float duration1 = 0.05f;
    static constexpr float duration2 = 0.05f;

    /// After the globe has turned to a harbor: the callout from its marker and the list of its lanes.
    virtual void ShowLineAndList(glm::vec3 originInWorld);
    /// The normal/hard switch moved by the player: 0 normal, anything else hard.
    virtual void SwitchDifficulty(int v);
    /// The start harbor of the screen's harbor type, on the frame after the in animation starts.
    virtual void Init();

    void AccessToHarbor(int32_t mapId);
    void ShowLine(glm::vec2 origin, std::function<void()> onRightComplete);
    void ExtinguishLine(std::function<void()> onComplete);

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    /// Whether a lane of `rotation` is offered on weekday `dayToday` (1 Monday to 7 Sunday): an empty text means
    /// every day, pieces that are not numbers are ignored.
    static bool IsRegularAvailable(std::string_view rotation, int dayToday);
    /// The lanes of the list open on weekday `today`.
    static std::vector<std::shared_ptr<const Lane>>
    PickRegularLane(const std::vector<std::shared_ptr<const Lane>>& lanes, int today);
    /// An entry story of the shown map that has not been opened.
    static bool Comparer(const Story& data);
    /// The list of a harbor id: its available lanes that are unlocked, in table order, with their progress; on the
    /// weekday operation only those open on `dayToday`.
    static std::vector<MapData> ListLanes(int32_t harborId, bool regular, int dayToday);
    /// The lane the screen starts on for a harbor type: the one cached for it, else the highest unlocked one.
    static int32_t StartLaneId(eHarborType harborType);
    /// The screen point of a world position, in the local units of a rectangle of `size` centred on the screen.
    static glm::vec2 ScreenToLocal(glm::vec2 pixel, glm::ivec2 screen, glm::ivec2 cameraPixels, glm::vec2 size);

    static void Reflect(TypeBuilder<OperationScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override {}

    /// The marker of the harbor a lane belongs to is focused (the hard harbor's normal marker for a hard lane).
    void FocusLane(const Lane& lane, bool hard);
    /// The callout from `originInWorld` and the list of `harborId`'s unlocked lanes (on the weekday operation only
    /// those open today).
    void ShowLaneList(glm::vec3 originInWorld, int32_t harborId, bool regular);
    /// The start of the screen for harbor types whose hard kind is `hardType`, whose choice `isHard` keeps: the
    /// switch (shown once a hard lane is unlocked, where `toggleAllowed`), the markers and the start harbor.
    void InitHarbors(eHarborType hardType, bool& isHard, bool toggleAllowed);
    /// The switch moved to `hard`: the markers of the new kind and its highest unlocked lane's harbor.
    void SwitchHarbors(bool hard, eHarborType normalType, eHarborType hardType, bool& isHard);
    void BlinkLine(const std::vector<Ref<PolyLine>>& line, std::function<void()> onComplete);
    void LoadTutorial(const char* name, int32_t slot);

private:
    void FillList(const std::vector<MapData>& entries, bool opening);
    std::map<int32_t, std::shared_ptr<TemplateAsset>> tutorialTemplates;
    int toggleSubscription = 0;
    bool subscribed = false;
};

} // namespace zorvan
