#pragma once

#include "core/CompositeDisposable.h"
#include "core/SerialDisposable.h"
#include "core/Subject.h"
#include "data/master/Point.h"
#include "data/model/ShipWorkData.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"
#include "protocol/common/common.pb.h"
#include "shell/ScreenBase.h"

#include <glm/vec2.hpp>

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace zorvan {

class AnimatorGraph;
class AssetPackage;
class BattleConfig;
class Button;
class GridLineGroupAnimation;
class Image;
class Label;
class MapHandler;
class MapInfo;
class MapPopupManager;
class MapWorkData;
struct TemplateAsset;
class TutorialPlayer;
class UIAnimationProcessController;
class UITweenSequence;

/// The lane map screen of normal, hard and weekday maps: the map with its points and lines, the map's name and
/// progress or the operation's time left, the last tapped stage's information, the fleet panel from which a battle
/// is entered, the retreat and the revive of ships, and the battle mode switch.
class MapScreen : public ScreenBase {
public:
    enum class eShowMode : int32_t { ShowMapInfo = 0, ShowStageInfo = 1 };

    static constexpr float PANEL_WIDTH_1 = 1319;
    static constexpr float PANEL_WIDTH_2 = 600;
    static constexpr float PANEL_WIDTH_3 = 322;
    /// The animator graphs of the point markers and their crosshair.
    static constexpr const char* PointAnimatorPath = "ZorvanPrefabs/Animators/MapPoint";
    static constexpr const char* CrosshairAnimatorPath = "ZorvanPrefabs/Animators/MapCrosshair";
    /// The pictures of the markers, kept while the screen lives, and the sea under the map.
    static constexpr const char* MarkerPackage = "UI/MapMarkers";
    static constexpr const char* BackgroundPath = "Backgrounds/Map/BG";
    static constexpr const char* HardBackgroundPath = "Backgrounds/Map/BG_Hard";
    /// The package of the stages' enemy scenarios, one entry per point id.
    static constexpr const char* BattleConfigPackage = "Battle/Data/Config";

    bool isInProgress = false;
    float durationSimpleAnimation = 0.5f;
    /// The window the chart moves in, in units of the map: the screen short of the secretary's corner, over the
    /// chart's scale.
    glm::vec2 screenSize{1920, 1080};
    /// The screen's size in units of its canvas, read once after loading.
    glm::vec2 viewSize{1920, 1080};
    /// The screen's size in units of the map, over which the chart is drawn.
    glm::vec2 shownSize{1920, 1080};
    /// The map and its grid lines grow by this much where the chart's window is taller or wider than the map (4:3,
    /// and small maps), so that the chart fills its window; never below 1. Beyond the window it shows on to the
    /// screen's edge as far as the map reaches.
    float chartScale = 1;
    /// Where the window's centre lies in the map's area, 0 to 1: the map's anchors, from which it moves.
    glm::vec2 chartOrigin{0.5f};

    // The map frame.
    Ref<Image> _background;
    Ref<RectTransform> _mapParent;
    Ref<Label> _mapTitle;
    Ref<Object> _progressGroup;
    Ref<Label> _progressLabel;
    Ref<Object> _timeLeftGroup;
    Ref<Label> _timeLeftLabel;
    Ref<Button> _retreatButton;
    Ref<MapPopupManager> _popupManager;
    Ref<UIAnimationProcessController> _gridComplexAnimation;
    Ref<UITweenSequence> _mapInfoSequence;
    Ref<UITweenSequence> _retreatSequence;
    Ref<UITweenSequence> _stageInfoSequence;
    Ref<RectTransform> _gridLineArea;
    /// The part of the screen the chart moves in: all of it but the secretary's corner.
    Ref<RectTransform> _mapView;
    Ref<GridLineGroupAnimation> _horizontalGrid;
    Ref<GridLineGroupAnimation> _verticalGrid;
    Ref<RectTransform> _upperMask;
    Ref<RectTransform> _lowerMask;
    Ref<Label> _battleModeLabel;

    // The stage information panel.
    Ref<RectTransform> _stagePanel;
    Ref<Label> _stageMark;
    Ref<Label> _stageType;
    Ref<Object> _enemyGroup;
    std::vector<Ref<Object>> _enemyIcons;
    Ref<Object> _costGroup;
    Ref<Image> _costIcon;
    Ref<Label> _costLabel;
    Ref<Object> _conditionGroup;
    std::vector<Ref<Label>> _conditionLabels;
    std::vector<Ref<Object>> _conditionMasks;
    Ref<Button> _dropButton;

    // The fleet panel.
    Ref<UIAnimationProcessController> _formationPanelAnimation;
    Ref<Object> _screenMask;
    std::vector<Ref<RectTransform>> _slots;
    ItemTemplate _platePrefab;
    std::vector<Ref<Label>> _teamAttrLabels;
    std::vector<Ref<Object>> _scoutingLevelImages;
    Ref<Label> _scoutingLabel;
    Ref<RectTransform> _airSupremacyBar;
    Ref<Label> _airSupremacyLabel;

    Ref<MapHandler> _mapHandler;
    std::map<int32_t, std::shared_ptr<BattleConfig>> _battleConfigDic;
    std::map<int, Ref<TutorialPlayer>> tutorialPlayer;
    bool _isShowingFormationPanel = false;
    std::array<int, 7> _teamAttr{};

    // Taps on the lane map.
    void OnClickPoint(int32_t pointId);
    void ShowMapInfoPanel();
    void ShowFormationGroup(int32_t battleStageId);

    // Controls.
    void BattleStart();
    void OnClickRetreat();
    void OnClickModeSwitch();
    void OpenStageDropInfoPopup(int32_t id);
    void OpenConditionPopup(const std::string& message, const std::vector<std::string>& conditionText);
    void OpenScoutingPopup();
    void OpenAirSupremacyPopup();

    /// Ends the operation: the server drops it, the friend offer follows, and the operation screen.
    virtual void Retreat();
    void ReviveShip(int32_t value, std::function<void()> setUI);
    /// What a revive's answer changes in the work data: the ship's hit points, the item count and the revives left.
    static void ApplyRevive(int32_t value, const proto::ShipStatus& status);
    /// The fleet plates' revive question: refused when no revive is left.
    void OpenRevive(int32_t value, std::function<void()> setUI);

    void SetMapInfoPanel();
    void SetBattleTimeLeft(int64_t limitedTime);
    void SetModeText();
    /// The crystal shop's table `tableType`, as the map's shop links open it.
    void GotoShop(int32_t tableType);
    void ShowStageInfoPanel(const Point* pointData);
    void SetEnemyInfo(const BattleConfig& battleConfig);
    static std::vector<std::string> GetConditionText(const Point& pointData);
    void SetScoutingLevelAndAirSupremacy(int32_t battleStageId);
    void CreateDeck();
    void SetDeck();
    /// The map's state of the fleet's ship `value` (the support ship for -1); none for 0 or a ship it lacks.
    static std::shared_ptr<ShipWorkData::ShipData> GetShipData(int32_t value);
    void CalculateTeamAttrSum();
    bool HasEnoughItem();
    bool HasStartingMember() const;
    bool IsAllStartingMemberZeroHp() const;

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    /// The map info in use: the one received and not yet adopted, else the current one.
    static std::shared_ptr<MapInfo> InUse();
    static MapWorkData* WorkData();

    static void Reflect(TypeBuilder<MapScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override;
    /// Opens table `tableType` of `shop`, loading the shop's line-up first when it is stale.
    void OpenShop(GameDefine::eShopType shop, int32_t tableType);
    void OnApplicationPause(bool paused) override;

private:
    /// The size of the area the screen shows: the letter-boxed view when the interface camera has a letter box,
    /// else the screen's canvas.
    glm::vec2 ViewSize() const;
    /// Places and scales the map's area and grid over the screen for a map of `mapSize`, and sets `screenSize`,
    /// the window it moves in, in the map's units.
    void FitChart(glm::vec2 mapSize);
    void LoadMap();
    void InitSubject();
    void InitMap();
    void BlackMaskAnimation(std::function<void()> onComplete);
    void SetGridLineGroupSize();
    void SetGridLine(GridLineGroupAnimation& gridGroup, float delta);
    void AddToBattleConfigDic(int32_t id, std::shared_ptr<BattleConfig> battleConfig);
    /// The content's name of the scenario package, which may carry a hash; empty when the manifest has none.
    static std::string ConfigParcel();
    void ReadBattleConfigs(AssetPackage& package, const std::vector<int32_t>& ids);
    void LoadTutorials();
    void WireTutorials();
    void TapPoint(const std::string& name);
    /// Turns the chart so that the two points show side by side, centred between them as far as the chart reaches.
    void ShowPoints(const std::string& from, const std::string& to);
    /// Adopts a map state received while no sortie is shown; it would else wait for another map to show it.
    void AdoptWaitingState();
    void OnShowMode(eShowMode mode);
    void HideFormationPanel();
    void OnRetreatReply(const proto::MapInfoResp& reply, int32_t fromPointType);
    static void OnBattleTimeout();
    /// The server found the fleet short of the point's sortie conditions: the condition popup lists them.
    void OnConditionNotSatisfied();

    std::shared_ptr<TemplateAsset> _mapTemplate;
    J::AssetLoader::Reference _markerPackage;
    std::shared_ptr<const AnimatorGraph> _pointAnimator;
    std::shared_ptr<const AnimatorGraph> _crosshairAnimator;
    std::map<int, std::shared_ptr<TemplateAsset>> _tutorialTemplates;
    std::shared_ptr<Subject<eShowMode>> _showModeSubject;
    eShowMode _currentShowMode = eShowMode::ShowMapInfo;
    std::shared_ptr<const Point> _currentPointData;
    SerialDisposable _countDownDisposable;
    /// What one showing of the screen sets up; a cached screen shown again starts afresh.
    CompositeDisposable visit;
    bool retreating = false;
};

} // namespace zorvan
