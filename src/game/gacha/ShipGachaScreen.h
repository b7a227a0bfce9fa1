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
class ShipExhibitionShaderHelper;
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
    /// Reveals `charaImage` from the feet up through its material's "_Phase".
    Ref<ShipExhibitionShaderHelper> shaderHelper;
    Ref<Label> shipName;
    Ref<RarityController> rarity;
    Ref<Image> fleetIcon;
    /// By the ship's `Fleet` value.
    std::vector<std::shared_ptr<const SpriteAsset>> fleetSprites;
    Ref<Image> shipTypeIcon;
    /// The light that comes down onto the stage as the picture is revealed and goes up again as it fades; its
    /// height is its anchored y, 0 on the stage and 1000 above the screen.
    Ref<RectTransform> effect;
    /// The exhibit's name plate coming in with each ship, and going backwards before the next.
    Ref<UITweenSequence> charaSwitchAnimation;
    /// The first-play tutorial's guidance: the guided draw (phase 2) and the way to the secretary (phase 3).
    std::shared_ptr<TemplateAsset> tutorialPhase4;
    std::shared_ptr<TemplateAsset> tutorialPhase5;
    Ref<TutorialPlayer> tutorialPlayerPhase4;
    Ref<TutorialPlayer> tutorialPlayerPhase5;

    static void Reflect(TypeBuilder<ShipGachaScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void InitMenuButton() override;
    void SwitchGachaType(eGachaType type) override;
    void PlayShowcaseIn() override;
    void PlayShowcaseOut() override;
    void EndScreenProccess() override;
    void OnReceiveResp(const proto::GachaResultResp& reply) override;
    void StartDownloadAssets() override;

private:
    void LoadTutorials();
    /// Plays the guidance the tutorial's phase asks for; at phase 2 it ends in the guided single draw.
    void PlayTutorial();
    void SetChara();
    /// One turn of the slideshow: the ship comes in, stands for five seconds, goes, and the next one follows.
    void SwitchExhibitShip();
    void StopSlideshow();
    /// The reveal and the light both move to `shown` (1 in, 0 out), linearly.
    void MoveShowcase(float shown, float duration, float delay);
    void KillTweens();

    Tween shaderTweener;
    Tween effectTweener;
};

} // namespace zorvan
