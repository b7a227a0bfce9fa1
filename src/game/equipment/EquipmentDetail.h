#pragma once

#include "core/SerialDisposable.h"
#include "data/model/EquipmentData.h"
#include "engine/animation/Tween.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zorvan {

class CanvasGroup;
class FilledBarHelper;
class Image;
class Label;
class RarityController;
namespace Kerzo {
class SingleToggle;
}

/// The attribute side of the equipment detail popup: the piece's picture, name, kind, level and experience, its
/// growing and fixed bonuses, its weapon figures and where it may be fitted, the ship that wears it (her face and
/// the kind's icon take turns), and the lock switch, whose change is sent when the popup closes.
class EquipmentDetail : public Component {
public:
    Ref<Image> equipTypeIcon;
    /// Indexed by `GameDefine::eEquipType`.
    std::vector<std::shared_ptr<const SpriteAsset>> equipTypeSprites;
    Ref<Image> charaIcon;
    Ref<Image> rarityFrame;
    Ref<RarityController> charaRarity;
    Ref<CanvasGroup> charaGroup;
    Ref<CanvasGroup> equipTypeGroup;
    Ref<Label> damageTypeLabel;
    Ref<Label> equipName;
    Ref<FilledBarHelper> expBar;
    Ref<Label> expLabel;
    Ref<Label> costLabel;
    Ref<Image> equipRarityFrame;
    Ref<Image> equipIconFrame;
    Ref<Image> equipIcon;
    Ref<Object> equipLevelFrame;
    Ref<Label> equipLevelLabel;
    Ref<RarityController> equipRarity;
    /// Each bonus row's frame is white while the row holds a bonus and grey while it is empty.
    Ref<Label> growthType1;
    Ref<Label> growthValue1;
    Ref<Image> growthType1Frame;
    Ref<Label> growthType2;
    Ref<Label> growthValue2;
    Ref<Image> growthType2Frame;
    Ref<Label> additionalStatusType1;
    Ref<Label> additionalStatusValue1;
    Ref<Image> additionalStatusType1Frame;
    Ref<Label> additionalStatusType2;
    Ref<Label> additionalStatusValue2;
    Ref<Image> additionalStatusType2Frame;
    /// The weapon figures; shown exactly when the module's skill frame is not.
    Ref<Object> propertyFrame;
    Ref<Label> attackMultiplier;
    Ref<Label> reloadTimeLabel;
    Ref<Label> reloadTime;
    Ref<Label> hitRate;
    Ref<Label> criticalRate;
    /// A module's skill and what it does at the piece's level.
    Ref<Object> skillFrame;
    Ref<Label> skillDescription;
    Ref<Label> slotType1;
    Ref<Object> slotType2Go;
    Ref<Label> slotType2;
    /// The ship types each slot kind is for: one mark per type of `ShipTypeClass::All`, in its order, and last the
    /// mark that stands for every type.
    std::vector<Ref<Object>> shipType1GOs;
    std::vector<Ref<Object>> shipType2GOs;
    Ref<Label> shipLabel;
    /// The lock switch; a tap flips it and the change is kept in `lockOn`.
    Ref<Kerzo::SingleToggle> lockButton;
    /// Shown while the lock switch is on.
    Ref<Object> lockOnMark;
    Ref<Label> lockLabel;

    std::shared_ptr<EquipmentWorkData::EquipmentData> data;
    std::map<int, int> equipExpTabel;
    /// The lock as the player has set it; sent on closing when it differs from the piece's.
    bool lockOn = false;

    void SetData(std::shared_ptr<EquipmentWorkData::EquipmentData> piece);
    /// Level, bar and growing values as `exp` experience would give them.
    void SetExp(int exp);
    /// Sends a changed lock, then runs `callback` once the server has it; at once when nothing changed.
    void OnClose(std::function<void()> callback);
    /// Shows `lockOn` on the switch, its mark and its caption.
    void ShowLock();

    /// The turns of a wearer's face and the kind's icon, linear and without end: after a second the face fades
    /// out, the icon in, the icon out and the face in again, 1.5 s each.
    static Sequence FaceTurns(CanvasGroup& face, CanvasGroup& type);

    static void Reflect(TypeBuilder<EquipmentDetail>& type);

protected:
    void Start() override;

private:
    /// The kind's icon, and for a fitted piece the face of its ship, which then takes turns with the icon.
    void ShowWearer(const Equipment& row);
    /// Fills the skill text once the definition that the piece names has been read, if the panel still shows it.
    void ShowSkill(const Equipment& row);
    static void ShowShipTypes(const std::vector<Ref<Object>>& marks, ShipTypeFlag types);
    void StopSequence();

    /// The icon on its way; showing another piece drops it.
    SerialDisposable iconLoad;
    /// The running turns of the face and the kind's icon.
    Sequence sequence;
};

} // namespace zorvan
