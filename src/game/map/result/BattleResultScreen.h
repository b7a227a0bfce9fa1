#pragma once

#include "core/CompositeDisposable.h"
#include "core/EnumNames.h"
#include "data/master/Ship.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/video/VideoClip.h"
#include "protocol/common/common.pb.h"
#include "shell/ScreenBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class ItemDropPlateHandler;
class RectTransform;
class ShipDropAnimation;
class ShipExpPlateHandler;
class SoundSource;
struct Story;
class UIAnimationProcessController;
class UpperGroupHandler;
class VideoPlayer;

/// The close of a won sortie battle: the grade clip, the player's head with experience and condition bars, the
/// experience of every fleet ship, the drops, the reveal of a newly acquired ship and what the first clear opened.
/// The player moves it on by tapping anywhere; it ends on the story the clear opened, or back on the lane map,
/// sending on the way the short messages that clearing the map brought.
class BattleResultScreen : public ScreenBase, public PointerDownHandler {
public:
    ZORVAN_NESTED_ENUM(eState, int32_t, None = 0, ShipExpEnd = 1, DropItemEnd = 2, NewShipEnd = 3);

    float itemPlateEachDelay = 0.1f;
    Ref<Object> _resultGroup;
    Ref<RectTransform> _shipPanel;
    Ref<RectTransform> _itemPanel;
    Ref<UpperGroupHandler> _upperGroup;
    Ref<UIAnimationProcessController> _upperGroupAnimation;
    Ref<UIAnimationProcessController> _partingLineBlueAnimation;
    Ref<UIAnimationProcessController> _partingLineYellowAnimation;
    ItemTemplate _shipExpTemplate;
    ItemTemplate _itemDropTemplate;
    Ref<VideoPlayer> _evaluationVideoPlayer;
    std::shared_ptr<const VideoClip> _evaluationInVideoClip;
    std::shared_ptr<const VideoClip> _evaluationLoopVideoClip;
    std::shared_ptr<const VideoClip> _evaluationOutVideoClip;
    std::vector<Ref<ShipExpPlateHandler>> _shipExpPlateList;
    std::vector<Ref<ItemDropPlateHandler>> _itemDropPlateList;
    bool _hasNewShipDrop = false;
    std::vector<proto::ItemEntity> _dropItemList;
    std::shared_ptr<const Ship> _dropShipData;
    /// The result line's voice; made with the screen.
    Ref<SoundSource> audioSource;
    std::string battleResultCueSheet;
    Ref<ShipDropAnimation> shipDropAnimation;
    eState _state = eState::None;

    /// The drops in the order they are shown: by kind, ships first, then by rarity.
    static std::vector<proto::ItemEntity> DropOrder(const std::vector<proto::ItemEntity>& items);
    /// The first newly acquired ship among the drops, or null: only the first ship entry counts.
    static const proto::ItemEntity* NewShipDrop(const std::vector<proto::ItemEntity>& drops);
    /// One line per unlocked lane (training lanes together in one line), then one per expedition harbor.
    static std::string UnlockMessage(const std::vector<int32_t>& maps, const std::vector<int32_t>& harbors);
    /// The story filter: not open yet, opened by clearing the lane `mapId`.
    static bool Comparer(const Story& story, int32_t mapId);

    void InitScreen() override;
    /// The battle is over: the back key would only start it again.
    void OnPressBackKey() override {}
    void OnPointerDown(PointerEvent& event) override;

    static void Reflect(TypeBuilder<BattleResultScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override;

private:
    /// Starts the showing afresh from the held record: the drops in order and the newly acquired ship.
    void ReadRecord();
    void ClearPlates();
    void PlayVoice();
    void ShowPlayerPanel();
    void ShowShipPanel();
    void ShowItemPanel();
    void OnTap();
    /// The new ship's files: its bundles, unless the assets are simulated, and its voices when it has any.
    void LoadNewShipFiles();
    void ShowNewShip();
    void ShowUnlockPopup(std::function<void()> action);
    void ScreenOut();
    void SendMessages();
    void CheckStory();
    void ReadStory(std::shared_ptr<const Story> story);
    /// The lane map, or the event map while an event sortie runs.
    void ChangeToMap();
    void ChangeTo(eScreenId screenId);
    void After(float seconds, std::function<void()> then);

    /// What this showing started: timers and calls end with it.
    CompositeDisposable showing;
    bool recordMissing = false;
    /// The loads of this showing ran: the screen was built, not taken from the scene's cache.
    bool freshLoad = false;
    bool leaving = false;
};

} // namespace zorvan
