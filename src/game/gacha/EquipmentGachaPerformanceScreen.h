#pragma once

#include "core/SerialDisposable.h"
#include "data/model/EquipmentData.h"
#include "engine/animation/Tween.h"
#include "engine/render/SpriteAsset.h"
#include "shell/ScreenBase.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zorvan {

class CanvasGroup;
class Image;
class Label;
class RarityController;
class VideoPlayer;

/// The presentation of an equipment draw: an opening clip, then piece by piece the entry clip of its rarity tier
/// and its icon, name and stars over one looping background. Taps move it on, the skip button goes to the result.
class EquipmentGachaPerformanceScreen : public ScreenBase {
public:
    Ref<VideoPlayer> videoPlayer;
    Ref<VideoPlayer> BlueInPlayer;
    Ref<VideoPlayer> PurpleInPlayer;
    Ref<VideoPlayer> GoldInPlayer;
    Ref<VideoPlayer> loopVideo;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> equipIcon;
    Ref<Label> equipName;
    Ref<RarityController> rarity;

    /// The entry player of a rarity: 3 or less blue, 4 purple, 5 or more gold.
    VideoPlayer* EntryPlayer(int rarityValue) const;

    void OnClick();
    void OnClickSkip();

    static void Reflect(TypeBuilder<EquipmentGachaPerformanceScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override;

private:
    void EndOpening();
    void PlayEntry();
    void OnEntryEnd(VideoPlayer& player);
    void ShowEquip();
    void Next();

    std::vector<std::shared_ptr<EquipmentWorkData::EquipmentData>> equipData;
    size_t index = 0;
    std::map<int, std::shared_ptr<const SpriteAsset>> equipSprites;
    std::function<void()> currentOnClick;
    Ref<VideoPlayer> currentPlayer;
    bool isShowingEquip = false;
    bool openingEnded = false;
    bool leaving = false;
    /// The half second before a tap may end the opening. Cleared rather than disposed, since the screen object
    /// plays every later draw too.
    SerialDisposable openingTimer;
    Tween fade;
};

} // namespace zorvan
