#pragma once

#include "data/model/CommonItemData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "ui/items/CommonItemPlate.h"

#include <string>

namespace zorvan {

class Label;

/// One half of the reinforcement detail: the name, effect and level of the target at one level.
class ShipReinforcementDetailPanel : public Component {
public:
    Ref<Label> _skillName;
    Ref<Label> _skillDesc;
    Ref<Label> _skillLv;

    void SetUI(const std::string& name, const std::string& desc, int32_t level, bool isMaxLevel);

    static void Reflect(TypeBuilder<ShipReinforcementDetailPanel>& type);
};

/// One material of the next level: the item with the count held, red while it falls short, and the count needed.
class ShipReinforcementItemPlate : public CommonItemPlate {
public:
    Ref<Label> _needNum;
    Ref<Object> _none;
    Ref<Object> _views;

    /// Shows `entry`, or nothing for none.
    void Bind(const ReinforcementItemData* entry);
    void SetUI() override;
    void SetState();
    void ResetUI();

    const ReinforcementItemData& Entry() const { return entry; }

    static void Reflect(TypeBuilder<ShipReinforcementItemPlate>& type);

private:
    ReinforcementItemData entry;
    bool hasEntry = false;
};

} // namespace zorvan
