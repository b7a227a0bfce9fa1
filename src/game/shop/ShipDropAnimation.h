#pragma once

#include "core/SerialDisposable.h"
#include "data/model/ShipData.h"
#include "data/state/port/ZazudavSerif.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/video/VideoClip.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zorvan {

class Image;
class Label;
class RarityController;
class RectTransform;
class SoundSource;
class UITweenSequence;
class VideoPlayer;

/// The reveal of one ship that joined outside the gacha: the rarity tier's entry clip, then the ship's picture,
/// name, fleet, type and stars over the tier's looping background; a tap shows her greeting, a further tap closes
/// the reveal and hands control back. Each instance reveals one ship and destroys itself when it closes.
class ShipDropAnimation : public Component {
public:
    Ref<Object> uiRoot;
    Ref<RectTransform> shipImageDocker;
    Ref<Image> shipImage;
    Ref<Label> shipName;
    Ref<Image> fleetIcon;
    /// By the ship's `Fleet` value.
    std::vector<std::shared_ptr<const SpriteAsset>> fleetSprites;
    Ref<Image> shipTypeIcon;
    Ref<RarityController> rarityController;
    Ref<Object> namePanel;
    Ref<Object> shipTypeFrame;
    Ref<UITweenSequence> shipInTweener;
    /// Its object is the line panel.
    Ref<UITweenSequence> shipShowSerifTweener;
    Ref<Label> messagePanelShipName;
    Ref<Label> message;
    Ref<VideoPlayer> inPlayer;
    Ref<VideoPlayer> loopPlayer;
    /// The voice of the greeting; made when the reveal wakes.
    Ref<SoundSource> audioSource;

    /// The entry and loop clips of a rarity tier: 1 to 3 blue, 4 purple, 5 gold.
    static std::pair<std::string, std::string> ClipNames(int rarity);

    /// Starts the reveal of an owned ship and returns at once; `callback` runs when the reveal has closed, also
    /// after a failure.
    void LoadAndPlay(std::shared_ptr<ShipWorkData::ShipData> shipData, std::function<void()> callback);
    /// The full-screen touch area: runs the pending tap action once.
    void OnClick();

    static void Reflect(TypeBuilder<ShipDropAnimation>& type);

protected:
    void Awake() override;

private:
    void Fail(const std::string& why);
    void Present();
    void OnPrepared();
    void Entrance();
    void ShowLine();
    void Close();

    std::shared_ptr<ShipWorkData::ShipData> ship;
    std::shared_ptr<const VideoClip> inVideo;
    std::shared_ptr<const VideoClip> loopVideo;
    std::shared_ptr<ZazudavSerif> serifFile;
    bool serifLoaded = false;
    std::string cueSheet;
    int preparedCount = 0;
    bool closed = false;
    std::function<void()> onFinish;
    std::function<void()> currentOnClick;
    SerialDisposable loading;
};

} // namespace zorvan
