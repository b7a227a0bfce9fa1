#pragma once

#include "data/ShipType.h"
#include "data/master/ShipStrength.h"
#include "data/master/ShipStrengthCost.h"
#include "engine/animation/Tween.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class CanvasGroup;
class FixSpeedTrail;
class Image;
class Label;

/// A button of the reinforcement screen that shows the selection trail while its target is selected.
class IUpgradeHandler {
public:
    virtual ~IUpgradeHandler() = default;
    virtual void StartEffect() = 0;
    virtual void StopEffect() = 0;
};

/// The parts that the node and skill buttons share: the icon, the level, the selection trail and the mark that
/// tells the next level can be paid.
class UpgradeHandlerBase : public Component, public PointerClickHandler, public IUpgradeHandler {
public:
    /// The tint of a locked button's icon.
    static constexpr Color greyMask{150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 100 / 255.0f};

    bool locked = false;
    /// Level to the price of buying it.
    std::map<int32_t, std::shared_ptr<const ShipStrengthCost>> costDic;
    Ref<Object> canUpgradeMark;
    Ref<Image> _icon;
    Ref<Label> _levelText;
    Ref<Object> _levelPanel;
    std::vector<Ref<FixSpeedTrail>> _trails;
    Ref<Object> trailEffect;

    void StartEffect() override;
    void StopEffect() override;
    void SetCanUpgradeMark(bool shown);

    static void Reflect(TypeBuilder<UpgradeHandlerBase>& type);

protected:
    /// Loads the icon transparent, then shows it tinted by the lock.
    void LoadIcon(const std::string& path);

    Disposable iconLoad;
};

/// The button of one reinforcement node: its attribute's icon, "+level" or "Max", the lock of its dependencies and
/// of the ship's level, and the "+n開放" mark shown on it while a node that waits for it is selected.
class UpgradeAttrHandler : public UpgradeHandlerBase {
public:
    int32_t position = 0;
    Ref<Label> _levelLockText;
    Ref<Object> _empty;
    Ref<Object> _frame;
    Ref<CanvasGroup> _conditionGroupCanvas;
    Ref<Label> _conditionText;

    void InitClickEvent(std::function<void(int32_t)> onClick) { _onClick = std::move(onClick); }
    void OnPointerClick(PointerEvent& event) override;
    void SetEmpty(bool isActive);
    void SetLevel(int32_t level, int32_t maxLevel);
    void SetLock(bool isLocked, int32_t shipLevel);
    void SetUnlock(int32_t shipLevel);
    void SetIcon(ShipStrength::eTargetAttr targetAttr, ShipType shipType);
    void SetCondition(int32_t next);
    void ClearCondition();

    /// The icon's asset path of a node's attribute on a ship of that type.
    static std::string IconPath(ShipStrength::eTargetAttr targetAttr, ShipType shipType);

    static void Reflect(TypeBuilder<UpgradeAttrHandler>& type);

protected:
    void OnDestroy() override;

private:
    std::function<void(int32_t)> _onClick;
    Sequence _sequence;
};

/// The button of one skill: its icon, "Lv.n" or "Max", and while the reinforcement points fall short of it the
/// points that unlock it.
class UpgradeSkillHandler : public UpgradeHandlerBase {
public:
    /// Active 0, passive 1 and 2.
    int32_t type = 0;
    Ref<Label> _lockText;

    void Init(std::function<void(int32_t)> onClick) { _onClick = std::move(onClick); }
    void OnPointerClick(PointerEvent& event) override;
    void SetLevel(int32_t level, int32_t maxLevel);
    void SetLock(bool isLocked, int32_t pointRequired);
    void SetUnLock();
    void SetIcon(const std::string& iconName);

    static void Reflect(TypeBuilder<UpgradeSkillHandler>& type);

private:
    std::function<void(int32_t)> _onClick;
};

} // namespace zorvan
