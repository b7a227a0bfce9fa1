#pragma once

#include "core/SerialDisposable.h"
#include "data/master/Ship.h"
#include "engine/animation/Tween.h"
#include "game/gacha/GachaScreenBase.h"

#include <map>
#include <memory>
#include <vector>

namespace zorvan {

class RarityController;
class RectTransform;
struct TemplateAsset;
class TutorialPlayer;

/// The ship build screen: the ship gachas on offer as tabs and, for the chosen one, a slideshow of the ships its
/// pool exhibits, one every six seconds.
class ShipGachaScreen : public GachaScreenBase {
public:
    std::map<eGachaType, std::vector<int32_t>> exhibitShipTabel;
    std::map<int32_t, std::shared_ptr<const Ship>> _exhibitShipDic;
    std::map<int32_t, std::shared_ptr<const SpriteAsset>> _exhibitShipSpriteDic;
    size_t _currentExhibitId = 0;

    Ref<Image> charaImage;
    Ref<Label> shipName;
    Ref<RarityController> rarity;
    Ref<Image> fleetIcon;
    /// By the ship's `Fleet` value.
    std::vector<std::shared_ptr<const SpriteAsset>> fleetSprites;
    Ref<Image> shipTypeIcon;
    /// The exhibit's plate, which slides in from the right and out again with the picture.
    Ref<RectTransform> effect;
    Ref<UITweenSequence> panelAnimation;
    /// The first-play tutorial's guidance: the guided draw (phase 2) and the way to the secretary (phase 3).
    std::shared_ptr<TemplateAsset> tutorialPhase4;
    std::shared_ptr<TemplateAsset> tutorialPhase5;
    Ref<TutorialPlayer> tutorialPlayerPhase4;
    Ref<TutorialPlayer> tutorialPlayerPhase5;

    static void Reflect(TypeBuilder<ShipGachaScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void EndScreenProccess() override;
    void StartDownloadAssets() override;
    void SwitchGachaType(eGachaType type) override;
    void OnReceiveResp(const proto::GachaResultResp& reply) override;
    void InitMenuButton() override;

private:
    void LoadTutorials();
    /// Plays the guidance the tutorial's phase asks for; at phase 2 it ends in the guided single draw.
    void PlayTutorial();
    void SetChara();
    void SwitchExhibitShip();
    void StopSlideshow();
    void ShowPicture(float to, float duration, float delay);

    SerialDisposable innerTimer;
    glm::vec2 effectRest{0};
    bool effectRestKnown = false;
    Tween pictureTween;
    Tween effectTween;
};

} // namespace zorvan
