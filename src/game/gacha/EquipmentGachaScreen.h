#pragma once

#include "core/SerialDisposable.h"
#include "data/master/Equipment.h"
#include "game/gacha/GachaScreenBase.h"
#include "game/story/TutorialAfterMissionsScreen.h"

#include <map>
#include <memory>
#include <vector>

namespace zorvan {

class EquipmentGachaExhibitionScrollView;
struct TemplateAsset;
class TutorialPlayer;

/// The equipment development screen: the equipment gachas on offer as tabs and, for the chosen one, the pieces its
/// pool exhibits as a strip of plates that moves on by itself while there are more than two.
class EquipmentGachaScreen : public GachaScreenBase, public TutorialAfterMissionsScreen {
public:
    std::map<eGachaType, std::vector<int32_t>> exhibitEquipTable;
    std::map<int32_t, std::shared_ptr<const Equipment>> exhibitionEquipDict;
    std::map<int32_t, std::shared_ptr<const SpriteAsset>> equipmentSprites;
    /// Where the next automatic move goes; it only grows, and the strip wraps it round its count.
    int exhibitionIndex = 1;

    Ref<EquipmentGachaExhibitionScrollView> scrollView;
    std::vector<Ref<Object>> arrows;
    /// The first-play tutorial's guidance on this screen: the guided draw (24), what follows it (25) and, after its
    /// missions, 26 and 27. Loaded until the tutorial's tenth phase.
    Ref<TutorialPlayer> tutorialPhase24;
    Ref<TutorialPlayer> tutorialPhase25;
    Ref<TutorialPlayer> tutorialPhase26;
    Ref<TutorialPlayer> tutorialPhase27;

    /// After the guided draw's missions: plays the guidance 26, then 27.
    void PlayTutorialAfterMissions(std::function<void()> onFinish) override;

    static void Reflect(TypeBuilder<EquipmentGachaScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void InitMenuButton() override;
    void SwitchGachaType(eGachaType type) override;
    /// The strip jumps to where it was going and its plates go.
    void StopShowcase() override;
    void PlayShowcaseOut() override;
    void OnReceiveResp(const proto::GachaResultResp& reply) override;
    void StartDownloadAssets() override;

private:
    void SwitchExhibitEquip();
    void LoadTutorials();
    void BuildTutorials();
    /// In the guided draw's phase, opens the tabs on the guided gacha.
    void PrepareTutorial();
    void PlayTutorial();
    void PlayTutorial(int number, std::function<void()> onFinish);
    /// The player of guidance `number`, 24 to 27, or none.
    Ref<TutorialPlayer>* TutorialSlot(int number);

    std::map<int, std::shared_ptr<TemplateAsset>> tutorialTemplates;
};

} // namespace zorvan
