#pragma once

#include "data/model/CommonItemData.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"

#include <optional>

namespace zorvan {

/// One day of a login bonus panel: the reward's icon in its rarity frame with its amount, the day, a mark on the
/// days already received and, on today's day, a frame and an effect.
class LoginBonusPlate : public Component {
public:
    static constexpr const char* ReceivedEffectGraph = "ZorvanPrefabs/Animators/LoginBonusStamp";

    Ref<Image> icon;
    Ref<Image> frame;
    Ref<Label> amount;
    Ref<Image> _receivedMark;
    Ref<Image> _todayFrame;
    /// Plays "Received_Ani" on today's day; its graph is `ReceivedEffectGraph`.
    Ref<Animator> _receivedEffect;
    Ref<Label> _dayText;

    std::optional<LoginBonusData> data;

    /// Shows the reward of `entry`.
    void SetData(const LoginBonusData& entry);
    void SetReceivedMark(bool isActive);
    /// On today's plate, today's frame and the effect show exactly when `isPlayed`; on the others never.
    void SetReceiveEffect(bool isPlayed, int idToday);
    /// The day number followed by "日目".
    void SetDayText(int day);
    void PlayReceiveEffect();

    static void Reflect(TypeBuilder<LoginBonusPlate>& type);

private:
    /// Plays "Received_Ani", loading the effect's graph first when it has none yet.
    void PlayEffectState();

    SerialDisposable iconLoad;
    SerialDisposable effectLoad;
};

} // namespace zorvan
