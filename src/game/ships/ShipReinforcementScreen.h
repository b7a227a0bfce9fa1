#pragma once

#include "core/ReactiveProperty.h"
#include "data/master/ShipStrength.h"
#include "data/master/ShipStrengthCost.h"
#include "data/master/ShipStrengthMap.h"
#include "data/model/ShipData.h"
#include "engine/assets/TemplateAsset.h"
#include "shell/ScreenBase.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zorvan {

namespace Kerzo {
class CommonButton;
}
class IUpgradeHandler;
class Image;
class Label;
class ShipReinforcementDetailPanel;
class ShipReinforcementItemPlate;
class SkillLogic;
class TutorialPlayer;
class UIAnimationController;
class UIAnimationProcessController;
class UITweenSequence;
class Animator;
class UpgradeAttrHandler;
class UpgradeSkillHandler;

/// Strengthens one owned ship: up to nine attribute nodes, each opening once the nodes it depends on reach their
/// level (and, from position 4, once the ship is old enough), and her three skills, each unlocked by a number of
/// node levels. Every level is paid with items; the screen changes the ship and the items locally once the server
/// has taken the payment.
class ShipReinforcementScreen : public ScreenBase {
public:
    enum class eUpgradeType : int32_t { Active = 0, Passive1 = 1, Passive2 = 2, Attribute = 3 };

    /// The selected target.
    struct Info {
        int32_t id = 0;
        std::string name;
        int32_t level = 0;
        int32_t maxLevel = 0;
        /// Item id and count of the next level.
        std::vector<std::pair<int32_t, int32_t>> itemList;
        eUpgradeType type = eUpgradeType::Attribute;
    };

    Ref<Object> _main;
    std::vector<Ref<UpgradeAttrHandler>> _attrList;
    std::vector<Ref<UpgradeSkillHandler>> _skillList;
    std::vector<Ref<ShipReinforcementItemPlate>> _itemList;
    Ref<Label> _completeRateValueCurrent;
    Ref<Label> _completeRateValueMax;
    Ref<ShipReinforcementDetailPanel> _detailBefore;
    Ref<ShipReinforcementDetailPanel> _detailAfter;
    Ref<Object> _nextArrow;
    Ref<Object> _upgradeComplete;
    Ref<Kerzo::CommonButton> _upgradeButton;
    Ref<Image> _shipImage;
    Ref<UIAnimationProcessController> _attrPanelAnimationCtrl;
    Ref<UITweenSequence> _shipImageAnimationSeq;
    Ref<Object> _detail;
    Ref<Object> _detailAfterGroup;
    /// The package of the flash over a node that has just gone up a level; its state "Circuitry_Ani" plays from
    /// the start at each upgrade.
    static constexpr const char* UpgradeEffectGraph = "ZorvanPrefabs/Animators/Circuitry";
    Ref<Animator> _upgradeEffect;
    Ref<TutorialPlayer> tutorialPlayer;
    Ref<TutorialPlayer> tutorialPlayer2;

    /// The ship's strength points, the levels bought over her nodes: set when the screen loads and after every node
    /// upgrade. Skills whose required points it reaches exactly unlock.
    ReactiveProperty<int32_t> _upgradePoint{0};

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;

    void OnClickAttr(int32_t position);
    void OnClickSkill(eUpgradeType type);
    void OnClickUpgradeButton();

    void InitAttrPanel();
    void InitSkillPanel();
    void SetCanUpgradeMark();
    /// Whether every dependency of the layout row has reached its level; no row is shut. A dependency that names
    /// no row of the layout counts as unmet and is logged.
    bool IsAvailable(const std::shared_ptr<const ShipStrengthMap>& strengthMap) const;
    void SetCondition(int32_t position);
    void SetItemInfo(int32_t id, int32_t necessary);
    void ShowDetail();
    void SetUpgradeButton(bool locked);
    void SetUpgradeCompleteRate();
    std::vector<std::shared_ptr<const ShipStrengthCost>> GetCostDataList(int32_t costGroupId) const;
    void UpdateAttrLevel(int32_t attrId);

    // Rules of the upgrades.
    std::string GetDescription(eUpgradeType type, int32_t level) const;
    void SetItemPanel();
    bool CanUpgrade() const;
    void UpdateAttrAvailable();
    void UpdateSkillLevel(int32_t skillId);

    const Info& CurrentInfo() const { return _info; }
    const std::shared_ptr<ShipWorkData::ShipData>& ShipData() const { return _shipData; }

    static void Reflect(TypeBuilder<ShipReinforcementScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override {}

private:
    void Select(IUpgradeHandler* handler);
    void AddCost(const std::shared_ptr<const ShipStrengthCost>& cost);
    /// Whether the items of `cost` are all held.
    static bool CanPay(const ShipStrengthCost& cost);
    std::shared_ptr<const ShipStrengthMap> MapRow(int32_t position) const;
    int32_t AttrLevel(int32_t strengthId) const;
    /// The skill logic, the skill row and the skill id of a skill slot.
    std::shared_ptr<const ShipSkill> SkillRow(eUpgradeType type) const;
    void PlayUpgradeEffect(Object& at);
    void PlayTutorial();

    std::shared_ptr<ShipWorkData::ShipData> _shipData;
    std::map<int32_t, std::shared_ptr<const ShipStrength>> _shipStrengthDic;
    std::vector<std::shared_ptr<const ShipStrengthMap>> _shipStrengthMapList;
    std::array<std::shared_ptr<SkillLogic>, 3> _skillLogics;
    std::shared_ptr<const ShipStrengthMap> _currentStrengthMapData;
    std::shared_ptr<const ShipStrength> _currentAttrData;
    Info _info;
    IUpgradeHandler* _currentHandler = nullptr;
    Ref<Component> _currentHandlerRef;
    std::shared_ptr<TemplateAsset> tutorialTemplate;
    std::shared_ptr<TemplateAsset> tutorialTemplate2;
    Disposable pointWatch;
};

} // namespace zorvan
