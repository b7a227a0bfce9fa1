#pragma once

#include "core/ReactiveProperty.h"
#include "data/state/fleet/DeckTempData.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/render/SpriteAsset.h"
#include "shell/ScreenBase.h"

#include <array>
#include <memory>
#include <vector>

namespace zorvan {

namespace Kerzo {
class CommonButton;
}
class Image;
class Label;
class ShipFormationPlateSlotHandler;
class TeamSelectToggleHandler;
class TutorialPlayer;
class UITweenSequence;

/// The formation screen: one of the five sortie fleets on eight slots, rearranged by dragging, with its sums. It
/// saves the fleet, and when a map is being started it then sends the fleet out on it.
class FormationScreen : public ScreenBase {
public:
    /// The edit buffer differs from the stored fleet; while editing a fleet the save button follows it.
    ReactiveProperty<bool> isModified{false};
    ItemTemplate _formationPlate;
    std::vector<Ref<TeamSelectToggleHandler>> _toggleList;
    std::vector<Ref<ShipFormationPlateSlotHandler>> _slotHandlers;
    Ref<Kerzo::CommonButton> _confirmButton;
    Ref<Label> _confirmLabel;
    std::vector<Ref<Label>> _attrValueList;
    Ref<Image> _switchButtonImage;
    std::vector<std::shared_ptr<const SpriteAsset>> _switchInfoButtonSprites;
    Ref<UITweenSequence> _animationSeq;
    std::array<int, 7> _teamAttr{};
    Ref<TutorialPlayer> tutorialPlayer;

    /// Whether a load keeps the edit buffer: only on a return from the screen this one opened last, while the
    /// buffer is still the one it left there.
    static bool KeepsBuffer(eScreenId prevScreenId, const DeckTempData& deck);
    /// Notes that this screen opens `screenId` now, so that a return from there keeps the edits.
    void LeadTo(eScreenId screenId);
    /// `LeadTo` on the formation screen that `inside` belongs to, if any.
    static void LeadFrom(Component& inside, eScreenId screenId);

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    void OnClickSaveDeck(bool isSetStartPointAndTeam);
    void OnClickSwitchInfo();
    void SwitchTeam(int32_t index);
    void SetDeck();

    static void Reflect(TypeBuilder<FormationScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override {}

private:
    void CreateDeck();
    void InitTeamToggle();
    void SwitchInfo();
    void StartMap();
    void BaseBack();

    Disposable modifiedToButton;
    std::shared_ptr<TemplateAsset> tutorialTemplate;
};

} // namespace zorvan
