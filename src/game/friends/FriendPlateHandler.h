#pragma once

#include "core/SerialDisposable.h"
#include "data/state/title/FriendWorkData.h"
#include "engine/scene/Reflection.h"
#include "game/ships/ShipUIContent.h"
#include "ui/BasePlate.h"
#include "ui/widgets/InputGate.h"

#include <array>
#include <memory>
#include <vector>

namespace zorvan {

class CanvasGroup;
class FriendScreenBase;
class FriendScrollRectItemsAdapter;
class Image;
class Label;
class RectTransform;
struct SpriteAsset;
struct ListHolder;

/// The plate of one player on the friend screens: name, level, time since the last login, the friend mark, the
/// support ship with its three skills, and the buttons of the screen's mode. Plates are bound again as the list
/// scrolls, so every binding sets all that the plate shows.
class FriendPlateHandler : public BasePlate<std::shared_ptr<FriendWorkData::FriendShip>> {
public:
    static constexpr size_t SkillSlots = 3;

    Ref<RectTransform> _group;
    Ref<RectTransform> _plateRT;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Label> _name;
    Ref<Label> _level;
    Ref<Label> _lastLogin;
    Ref<Object> _isFriendLabel;
    /// One per screen mode, in the order of the modes.
    std::vector<Ref<Object>> _buttonPanelList;
    std::vector<ShipUIContent> _uiContents;
    std::vector<Ref<Image>> _skillIconList;
    std::vector<Ref<Label>> _skillLevelList;
    Ref<Image> _frame;
    /// 0 an ordinary player, 1 a special support.
    std::vector<std::shared_ptr<const SpriteAsset>> _frameSprites;
    Ref<Image> _namePanel;
    Ref<Image> _playerLevelPanel;
    std::vector<std::shared_ptr<const SpriteAsset>> _namePanelSprites;
    Ref<Object> _playerInfoPanel;
    Ref<Object> _specialSupportPanel;
    /// The full size of the plate, to which every binding resets it.
    glm::vec2 fullSize{0};

    /// The pending ship icon load; a new load replaces the old one.
    SerialDisposable disposable;
    Ref<Image> cachedIcon;

    /// The list item, list and screen of the binding that follows.
    void Bind(const ListHolder& holder, FriendScrollRectItemsAdapter& adapter, FriendScreenBase* screen);
    void SetUI() override;

    void Delete();
    void Apply();
    void Refuse();
    void Accept();
    /// Chooses the support ship; only on the support list, and not while the list is dragged.
    void OnClick();
    /// The support ship's detail.
    void OnLongClick();
    bool IsDragging() const;

    /// Slides in from 100 + 100 x `index` units to the right while fading in; input waits for it.
    void OnGenerate(int index, float duration);
    void OnClose(float duration);
    /// Fades out after the action's message, shrinks away, and leaves the list.
    void OnDeletePlate();

    static void Reflect(TypeBuilder<FriendPlateHandler>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetSkills();
    void StartAction(void (FriendScreenBase::*action)(const std::string&));
    /// One step of the shrink; `block` holds input until the last step, or until the plate goes.
    void ShrinkStep(int step, std::shared_ptr<InputGate::Block> block);

    int itemIndex = -1;
    Ref<FriendScrollRectItemsAdapter> adapter;
    Ref<FriendScreenBase> screen;
    std::array<SerialDisposable, SkillSlots> skillIconLoads;
};

} // namespace zorvan
