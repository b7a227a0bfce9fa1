#pragma once

#include "data/model/ShipData.h"
#include "engine/animation/Tween.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/render/SpriteAsset.h"
#include "shell/ScreenBase.h"
#include "ui/BasePlate.h"

#include <glm/vec2.hpp>

#include <map>
#include <memory>
#include <vector>

namespace zorvan {

class CanvasGroup;
class Image;
class Label;
class RectTransform;
class ShipDetailPopupManager;
class ShipDetailSkillFrame;
class ShipLoveIndexFrame;
class SkillLogic;
class TutorialPlayer;
class UITweenSequence;

/// One ship at full size: her picture (and its damaged twin), her header, her attributes as her own value and the
/// bonus of her equipment, her skills and her equipment slots. Side frames show a skill, the further attributes or
/// the love index; a tap on the picture enlarges it. An own ship can be made the secretary, reinforced or have
/// her equipment edited; a friend's support ship is shown read-only.
class ShipDetailScreen : public ScreenBase {
public:
    enum class eSideFrameStatus : int32_t { None = 0, SkillFrame = 1, AttrFrame = 2, LoveIndex = 3 };

    /// Own value in white, a plus, the bonus in green.
    static constexpr const char* ATTRIBUTE_VALUE_FORMAT = "<color={0}>{1}<color=\"white\">+<color={2}>{3}";

    // The picture and its controls.
    Ref<Image> unitImage;
    Ref<RectTransform> canvasRect;
    Ref<RectTransform> charaImageDocker;
    Ref<Object> imageControllButtons;
    Ref<Object> screenShotButton;
    Ref<Object> imageBlocker;
    // The header.
    std::vector<Ref<Object>> rarity;
    Ref<Label> shipName;
    Ref<Image> shipType;
    Ref<Label> shipSizeLabel;
    Ref<Image> shipArmorIcon;
    Ref<Label> shipArmorLabel;
    std::vector<std::shared_ptr<const SpriteAsset>> shipArmorSprites;
    Ref<Image> shipLoveIcon;
    Ref<Label> shipFleetLabel;
    Ref<Image> fleetIcon;
    std::vector<std::shared_ptr<const SpriteAsset>> fleetSprites;
    Ref<Label> LevelLabel;
    Ref<Image> expBar;
    Ref<Label> expLabel;
    Ref<Label> costLabel;
    Ref<Label> upgradeLabel;
    // The attribute rows.
    Ref<Label> armorNum;
    Ref<Label> gunNum;
    Ref<Label> torpedoNum;
    Ref<Label> AANum;
    Ref<Label> hitRate;
    Ref<Label> dodgeRate;
    Ref<Label> airSupremacy;
    Ref<Label> scouting;
    Ref<Label> criticalRate;
    Ref<Label> moveSpeed;
    Ref<Label> floodResistance;
    Ref<Label> fireResistance;
    Ref<Label> critResistance;
    Ref<Label> gunLabel;
    Ref<Label> torpedoLabel;
    // The skills: 0 the active one, 1 and 2 the passive ones.
    std::vector<Ref<Image>> skillButtons;
    std::vector<Ref<Image>> skillLevelFrames;
    std::vector<Ref<Label>> skillLevelLabel;
    /// 0 learned, 1 not learned yet.
    std::vector<std::shared_ptr<const SpriteAsset>> skillLevelSprites;
    std::vector<Ref<Object>> flagShipSkillMarks;
    Ref<Object> reinforcementButton;
    /// Per slot the picture of the kind it takes, shown while the slot is empty.
    std::vector<Ref<Image>> equipSlots;
    /// Per slot the plate of the fitted piece, with its lock and away marks; hidden while the slot is empty.
    std::vector<Ref<BasePlate<std::shared_ptr<EquipmentWorkData::EquipmentData>>>> equipPlates;
    /// The slot kind pictures in the order of `EquipSlotClass::All`.
    std::vector<std::shared_ptr<const SpriteAsset>> equipTypeIcon;
    /// The weight of the fitted pieces against her limit.
    Ref<Label> equipmentCostLabel;
    // Panels and frames.
    Ref<Object> shipStatus;
    Ref<UITweenSequence> shipStatusAnimation;
    Ref<Object> attrFrame;
    Ref<UITweenSequence> attrFrameAnimation;
    Ref<Object> skillFrame;
    Ref<UITweenSequence> skillFrameAnimation;
    Ref<ShipDetailSkillFrame> skillFrameScript;
    Ref<ShipLoveIndexFrame> shipLoveIndexFrame;
    Ref<UITweenSequence> shipLoveIndexTweener;
    Ref<Object> blocker;
    Ref<ShipDetailPopupManager> popupManager;
    // Buttons.
    Ref<Object> setZazudavButton;
    Ref<Object> admiralInfoButton;
    Ref<Object> skinButton;

    std::map<int32_t, Ref<TutorialPlayer>> tutorialPlayers;
    Ref<TutorialPlayer> tutorialPlayer5;

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    // The picture view, the swap and the screenshot controls.
    void OnClickUnitImage();
    void OnClickChangeButton();
    void OnClickScreenShotButton(bool forward);
    // The side frames.
    void OnClickAttr();
    void OnClickLoveIndex();
    void OnClickSkill(int index);
    void OnClickBlocker();
    // The actions.
    void OnClickSkillReinforcementButton();
    void OnClickSetZazudav();
    void OnClickEquipEdit(int index);
    /// The detail of the piece on the plate of slot `index`; an empty slot or a friend's ship only sounds an error.
    void OpenEquipDetail(int index);
    void OnClickAdmiralInfo();
    /// Opens the costume screen for this ship.
    void OnClickSkin();

    /// Fades the empty slot `slotIndex` between the pictures of the two kinds in `list`, without end.
    void PlayEquipTypeSequence(int slotIndex, const std::vector<EquipSlot>& list);
    /// The weight total of the fitted pieces against her limit.
    void RefreshEquipCost();
    /// Whether the empty slot `slotIndex` is fading between its two kinds.
    bool IsAlternating(int slotIndex) const;

    /// The two-part text of one attribute row.
    static std::string GetAttributeString(const ShipWorkData::ShipData::AttrValue& value);

    eSideFrameStatus CurrentSideFrame() const { return currentSideFrame; }
    bool IsShowingUnitImage() const { return isShowingUnitImage; }
    bool IsShowingNormal() const { return isShowingNormal; }
    const std::shared_ptr<ShipWorkData::ShipData>& ShipData() const { return _shipData; }

    static void Reflect(TypeBuilder<ShipDetailScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override;

private:
    void ChooseShip();
    void FillHeader();
    void FillAttributes();
    void FillSkills();
    /// The slots and their plates, as the ship's equipment is now.
    void FillEquipment();
    void PlayTutorial();
    /// The communication room's guidance goes on here: a friend's ship, reached from its search list's guidance,
    /// while the room's screen tutorial is not yet recorded.
    bool FriendGuidanceDue() const;
    void ShowSideFrame(eSideFrameStatus next);
    void HideCurrentSide(eSideFrameStatus next);
    UITweenSequence* FrameSequence(eSideFrameStatus frame) const;
    void SetZazudav(int id);
    /// Where the picture rests beside the status panel, from the worn costume's layout.
    void PlaceUnitImage();

    std::shared_ptr<ShipWorkData::ShipData> _shipData;
    bool _isFriend = false;
    bool _isSpecialFriend = false;
    std::map<int32_t, std::shared_ptr<SkillLogic>> skills;
    std::shared_ptr<const SpriteAsset> normalSprite;
    std::shared_ptr<const SpriteAsset> damagedSprite;
    std::vector<std::shared_ptr<const SpriteAsset>> loveSprites;
    eSideFrameStatus currentSideFrame = eSideFrameStatus::None;
    std::map<int32_t, std::shared_ptr<TemplateAsset>> tutorialTemplates;
    std::shared_ptr<TemplateAsset> tutorialTemplate5;
    bool isShowingUnitImage = false;
    bool isCoolingDown = false;
    bool isShowingNormal = true;
    /// The fades of the empty slots that take two kinds, by slot.
    std::map<int32_t, Sequence> sequences;
    glm::vec2 dockDefualtPos{480, 0};
    Disposable coolDown;
};

} // namespace zorvan
