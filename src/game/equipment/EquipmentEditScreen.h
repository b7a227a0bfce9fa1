#pragma once

#include "data/state/ships/EquipmentEdit.h"
#include "engine/assets/TemplateAsset.h"
#include "shell/ScreenBase.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class EquipEditPopupManager;
class EquipmentEditListGridAdapter;
class EquipmentEditSlot;
class EquipmentPlate;
class Label;
class TutorialPlayer;
class UITweenSequence;

/// Changes the equipment of one owned ship: its slots with the weight against the ship's limit, and the grid of
/// the pieces that the selected slot takes. Every change stays on the screen until the player leaves; then the
/// weight rule is applied and the whole edit goes to the server in one call.
class EquipmentEditScreen : public ScreenBase {
public:
    Ref<UITweenSequence> _animationSeq;
    Ref<EquipmentEditListGridAdapter> scrollview;
    std::vector<Ref<EquipmentEditSlot>> slots;
    Ref<Label> weight;
    Ref<Label> filterLabel;
    Ref<Label> orderLabel;
    Ref<Object> orderArrow;
    Ref<EquipEditPopupManager> popupManager;
    Ref<Label> showTypeLabel;
    Ref<Label> shipNameLabel;
    Ref<Object> emptyState;

    /// Opens the edit of `shipId` with its slot `slotIndex` selected: what the ship detail does when a slot of an
    /// owned ship is tapped. A ship on a sortie or an expedition is refused ("error0040") and nothing changes.
    static bool Enter(int32_t shipId, int32_t slotIndex);

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    void UpdateData();
    void UpdateSlot();
    void UpdateFilter();
    void OnClickChangeOrder();
    /// Opens the sort and filter, grown out of its button.
    void OnClickFilter();
    void OnClickSwitchShowType();
    void SelectSlot(const ShipWorkData::ShipData::SlotInfo* slot);
    void OnPutOnEquip(EquipmentPlate& plate);
    /// Takes the selected slot's piece off.
    void OnDropEquip();
    void OnConfirmChangeEquip(const std::string& uuid);
    /// The detail popup took `uuid` off its ship on the server.
    void OnRemoveFromShip(const std::string& uuid);
    bool Holds(const std::string& uuid) const;

    static void Reflect(TypeBuilder<EquipmentEditScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override;

private:
    const ShipWorkData::ShipData::SlotInfo* SelectedSlot() const;
    void ConfirmEquipChange(const proto::ChangeShipEquipmentReq& req);
    void GoBack();
    void ShowShowType();

    std::unique_ptr<EquipmentEdit> edit;
    std::map<int32_t, Ref<TutorialPlayer>> tutorialPlayers;
    std::map<int32_t, std::shared_ptr<TemplateAsset>> tutorialTemplates;
};

} // namespace zorvan
