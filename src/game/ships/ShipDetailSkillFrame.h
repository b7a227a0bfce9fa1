#pragma once

#include "data/model/ShipData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class Image;
class Label;
class Scrollbar;
class SkillLogic;
struct ShipSkill;

/// The side frame of one skill on the ship detail: its icon, name, level, kind and description at the ship's
/// level of it.
class ShipDetailSkillFrame : public Component {
public:
    Ref<Image> skillIcon;
    Ref<Label> skillName;
    Ref<Label> skillLevel;
    Ref<Label> skillType;
    Ref<Label> skillDescription;
    Ref<Scrollbar> scrollBar;

    void SetData(const ShipSkill& skill, bool isActiveSkill, const ShipWorkData::ShipData& shipData,
                 SkillLogic& skillLogic);

    /// "未習得" below 0, the maximum as "Lv.Max", else "LV." and the level.
    static std::string LevelText(int32_t level, int32_t maxLevel);

    static void Reflect(TypeBuilder<ShipDetailSkillFrame>& type);

private:
    Disposable iconLoad;
};

} // namespace zorvan
