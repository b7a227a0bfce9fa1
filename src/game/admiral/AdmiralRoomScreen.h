#pragma once

#include "data/state/title/ProfileCard.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "shell/ScreenBase.h"

#include <string>
#include <vector>

namespace zorvan {

class EmblemScrollAdapter;
class FilledBarHelper;
class PlayerInfoPopupManager;
class UITweenSequence;

/// A player's profile card: the support ship's picture, name, id and level, progress to the next level, map and
/// story progress, counters and the chosen emblems. On the admiral room's own screen it is the player's card, with
/// the name, support ship and emblem choice; shown for a friend (any other screen) it only reads.
class AdmiralRoomScreen : public ScreenBase {
public:
    bool isSupport = false;
    ProfileCard _profileCard;
    Ref<UITweenSequence> _animationSeq;
    Ref<PlayerInfoPopupManager> _popupManager;
    Ref<Image> _supportShipImage;
    Ref<Label> _playerName;
    Ref<Label> _playerId;
    Ref<Label> _playerLevel;
    Ref<FilledBarHelper> _playerExp;
    Ref<Label> _nextLevelExp;
    Ref<Label> _nextLevelLabel;
    Ref<FilledBarHelper> _normalProgress;
    Ref<FilledBarHelper> _hardProgress;
    Ref<Label> _normalProgressText;
    Ref<Label> _hardProgressText;
    Ref<Label> _storyProgress;
    Ref<Label> _shipNum;
    Ref<Label> _expeditionNum;
    Ref<Label> _battleNum;
    Ref<EmblemScrollAdapter> _adapter;
    Ref<Object> _supportSelectButton;
    Ref<Object> _changeNameButton;
    /// The emblem plate's "tap to choose", on the own card only.
    Ref<Object> _emblemHint;

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    void OnClickSupportChange();
    void OnClickChangeName();
    void OnClickEmblemGroup();
    /// Sends the new name; once the server took it, the card and the player's name show it.
    void ChangePlayerName(const std::string& name);
    /// The emblems the server accepted, in the order chosen.
    void ResetEmblemList(const std::vector<int32_t>& ids);

    static void Reflect(TypeBuilder<AdmiralRoomScreen>& type);

protected:
    void AddLoadTask() override {}
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override {}

private:
    void FillCard();
    SerialDisposable pictureLoad;
};

} // namespace zorvan
