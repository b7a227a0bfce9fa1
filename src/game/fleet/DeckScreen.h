#pragma once

#include "core/Signal.h"
#include "core/Subject.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/render/SpriteAsset.h"
#include "shell/ScreenBase.h"

#include <map>
#include <memory>
#include <vector>

namespace zorvan {

class DeckPopupManager;
class Image;
class Label;
class RectTransform;
class ShipDeckListGridAdapter;
class ShipDeckPlateHandler;
class ShipDeckSlotBase;
class TutorialPlayer;
class UITweenSequence;

/// The fleet screen: the eight members of the fleet being edited over a list of every owned ship. A tap on a listed
/// ship adds it, a tap on a member (or dropping it on the list) takes it out, dragging between slots rearranges.
/// It edits the buffer only; for a sortie fleet it refuses to leave while the cost is over or no member of the
/// player's own starts.
class DeckScreen : public ScreenBase {
public:
    static constexpr int32_t COUNT_PER_PAGE = 12;

    Subject<Signal> deckChangedSubject;
    Ref<ShipDeckListGridAdapter> gridAdapter;
    std::vector<Ref<Image>> slotImages;
    Ref<Object> _deck;
    std::vector<Ref<Label>> _attrValueList;
    Ref<UITweenSequence> _animationSeq;
    Ref<Object> _costPanel;
    Ref<Label> _costText;
    Ref<Object> _conditionPanel;
    Ref<RectTransform> _conditionButton;
    Ref<Label> _filterText;
    Ref<RectTransform> _filterButton;
    Ref<Label> _orderText;
    Ref<RectTransform> _orderArrow;
    Ref<Label> _showTypeLabel;
    Ref<DeckPopupManager> _popupManager;
    std::shared_ptr<const SpriteAsset> _subSlotFrame;
    ItemTemplate _shipDeckPlateTemplate;
    /// The expedition harbors' markers, loaded only on the way back from a ship's detail.
    std::shared_ptr<TemplateAsset> _harborsTemplate;
    /// The first-play tutorial's guidance, keys 0 and 1.
    std::map<int32_t, Ref<TutorialPlayer>> tutorialPlayers;
    /// The expedition tutorial's last step, handed over by the expedition screen.
    Ref<TutorialPlayer> tutorialPlayer5;

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    void OpenFilterPopup();
    void SetOrder();
    void OnClickSwitchShowType();
    /// The expedition's conditions, out of the condition button.
    void OpenExpeditionConditionPopup();

    /// A listed ship tapped: into the first free slot.
    void AddToDeck(int32_t shipId);
    /// A member taken out; its slot is already empty.
    void RemoveMember(int32_t shipId);
    void UpdateList();

    static void Reflect(TypeBuilder<DeckScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override {}

private:
    bool IsFormationMode() const;
    bool ExpeditionGuidanceDue() const;
    /// Back from a ship's detail to the expedition's members: the world-map scene was built anew, so the globe
    /// behind gets this screen as its owner and the expedition harbors again.
    bool BackFromDetailToExpedition() const;
    void RebuildHarbors();
    void InitMenu();
    void InitDeck();
    void SetFilter();
    void SetCostText();
    void SetTeamAttr();
    void SetShowTypeText();

    std::vector<Ref<ShipDeckSlotBase>> _slots;
    std::vector<Ref<ShipDeckPlateHandler>> _handlers;
    std::map<int32_t, std::shared_ptr<TemplateAsset>> tutorialTemplates;
    std::shared_ptr<TemplateAsset> expeditionTutorialTemplate;
    Disposable deckChanged;
};

} // namespace zorvan
