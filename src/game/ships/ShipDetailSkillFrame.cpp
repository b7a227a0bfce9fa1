/*
 * Fills the skill side frame from one skill's master data, the ship's level of it and the skill's
 * logic, which supplies the description. SetData can be called again while the frame is open, and
 * each call replaces the whole content.
 */
#include "game/ships/ShipDetailSkillFrame.h"

#include "battle/units/SkillLogic.h"
#include "core/Format.h"
#include "data/master/ShipSkill.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/text/Label.h"
#include "framework/TextLookup.h"
#include "framework/util/UtilityGraphics.h"

namespace zorvan {

void ShipDetailSkillFrame::Reflect(TypeBuilder<ShipDetailSkillFrame>& type) {
    type.Field("skillIcon", &ShipDetailSkillFrame::skillIcon)
        .Field("skillName", &ShipDetailSkillFrame::skillName)
        .Field("skillLevel", &ShipDetailSkillFrame::skillLevel)
        .Field("skillType", &ShipDetailSkillFrame::skillType)
        .Field("skillDescription", &ShipDetailSkillFrame::skillDescription)
        .Field("scrollBar", &ShipDetailSkillFrame::scrollBar);
}

std::string ShipDetailSkillFrame::LevelText(int32_t level, int32_t maxLevel) {
    if (level < 0) {
        return TextLookup::Get("common0042");
    }
    // Only an exact match reads as Max: with a maximum of 10, level 10 gives Max, while 3 gives
    // LV.3 and 11 would give LV.11.
    if (level == maxLevel) {
        return "<color=\"white\">Lv.</color>Max";
    }
    return Format("<color=\"white\">LV.</color>{0}", level);
}

void ShipDetailSkillFrame::SetData(const ShipSkill& skill, bool isActiveSkill, const ShipWorkData::ShipData& shipData,
                                   SkillLogic& skillLogic) {
    if (Image* icon = skillIcon.Get()) {
        // The earlier load is dropped first, so that a slow icon of the previous skill can't
        // arrive late and cover the new one.
        iconLoad.Dispose();
        iconLoad = Utility::LoadImage(*icon, "SkillIcons/" + skill.Icon, [] {});
        iconLoad.AddTo(Lifetime());
    }
    // A skill without an entry counts as level 0, not as unlearned; only a stored negative level
    // gets the unlearned text.
    auto held = shipData.skillLevel.find(skill.Id);
    const int32_t level = held != shipData.skillLevel.end() ? held->second : 0;
    if (Label* name = skillName.Get()) {
        name->SetText(skill.Name);
    }
    if (Label* label = skillLevel.Get()) {
        label->SetText(LevelText(level, skill.MaxLevel));
    }
    if (Label* kind = skillType.Get()) {
        kind->SetText(TextLookup::Get(isActiveSkill ? "common0047" : "common0048"));
    }
    if (Label* description = skillDescription.Get()) {
        // An unlearned skill is described as at level 0, because a negative level is not passed on
        // to the logic.
        description->SetText(skillLogic.GetDescription(level < 0 ? 0 : level));
    }
    if (Scrollbar* bar = scrollBar.Get()) {
        // The scroll position left by the previous skill's text is reset for the new one.
        bar->SetValue(1);
    }
}

} // namespace zorvan
