#pragma once

#include "core/SerialDisposable.h"
#include "data/state/port/ZazudavSerif.h"
#include "data/state/shop/GachaTempData.h"
#include "engine/render/SpriteAsset.h"
#include "engine/video/VideoClip.h"
#include "shell/ScreenBase.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class Image;
class Label;
class RarityController;
class RectTransform;
class SoundSource;
class UIAnimationProcessController;
class UITweenSequence;
class VideoPlayer;

/// The presentation of a ship draw: the long opening clip, then ship by ship the entry clip of her rarity tier,
/// her picture over the tier's looping background and, for a ship new to the fleet, her greeting with its voice.
/// Taps move it on, the skip button goes straight to the result.
class ShipGachaPerformanceScreen : public ScreenBase {
public:
    /// The three tiers: blue (rarity 1 to 3), purple (4) and gold (5).
    enum class eTier { Blue = 0, Purple = 1, Gold = 2 };

    Ref<VideoPlayer> _videoPlayer;
    Ref<VideoPlayer> backgroundVideoPlayerBlueIn;
    Ref<VideoPlayer> backgroundVideoPlayerBlueLoop;
    Ref<VideoPlayer> backgroundVideoPlayerPurpleIn;
    Ref<VideoPlayer> backgroundVideoPlayerPurpleLoop;
    Ref<VideoPlayer> backgroundVideoPlayerGoldIn;
    Ref<VideoPlayer> backgroundVideoPlayerGoldLoop;
    Ref<Object> UI;
    Ref<RectTransform> shipDocker;
    Ref<Image> _shipImage;
    Ref<Label> _shipName;
    Ref<RarityController> _rarityController;
    Ref<Image> fleetIcon;
    std::vector<std::shared_ptr<const SpriteAsset>> fleetIconSprites;
    Ref<Image> shipTypeIcon;
    Ref<Object> namePanel;
    Ref<Object> shipTypeFrame;
    Ref<UITweenSequence> shipTweener;
    Ref<Object> messagePanel;
    Ref<Label> messagePanelShipName;
    Ref<Label> message;
    Ref<UITweenSequence> newShipTweener;
    Ref<UIAnimationProcessController> newShipUIAnimation;

    /// The clips of a tier; none for a rarity outside 1 to 5.
    static std::optional<eTier> TierOf(int rarity);

    /// The full-screen touch area: runs the pending tap action once.
    void OnClick();
    void OnClickSkip();

    static void Reflect(TypeBuilder<ShipGachaPerformanceScreen>& type);

protected:
    void Awake() override;
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override;

private:
    VideoPlayer* EntryPlayer(eTier tier) const;
    VideoPlayer* LoopPlayer(eTier tier) const;
    void EndOpening();
    void PlayEntry();
    void OnEntryEnd(VideoPlayer& player);
    void ShowChara();
    void Advance();
    void LeaveShip();
    void ShowGreeting(const GachaTempData::ShipGachaData& pull);

    std::vector<GachaTempData::ShipGachaData> _gachaList;
    size_t currentIndex = 0;
    std::map<int, std::shared_ptr<const SpriteAsset>> shipSpriteDict;
    std::map<int, std::shared_ptr<ZazudavSerif>> shipSerifDict;
    std::function<void()> currentOnClick;
    Ref<VideoPlayer> currentVideoPlayer;
    bool isShowingChara = false;
    bool openingEnded = false;
    bool leaving = false;
    std::string cueSheet;
    Ref<SoundSource> audioSource;
    /// The half second before a tap may end the opening. Cleared rather than disposed, since the screen object
    /// plays every later draw too.
    SerialDisposable openingTimer;
};

} // namespace zorvan
