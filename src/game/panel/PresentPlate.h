#pragma once

#include "core/SerialDisposable.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"
#include "protocol/player/mail.pb.h"

#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

class AwardItemPlate;
class UITweenSequence;
namespace Kerzo {
class CommonButton;
}

/// One present of the present box: its description, the first three things it grants, when it was sent and how
/// long it can still be received, and its receive button. Once received it folds away to the right.
class PresentPlate : public Component {
public:
    enum class ePage : int32_t { Present = 0, History = 1 };
    static constexpr glm::vec2 plateSize{1448, 200};

    Ref<Kerzo::CommonButton> openMailButton;
    Ref<Image> openMailImage;
    Ref<Label> openMailLabel;
    /// [0] receivable, [1] received.
    std::vector<std::shared_ptr<const SpriteAsset>> openMailSprite;
    Ref<Label> description;
    Ref<Label> time;
    Ref<Label> expiredTime;
    Ref<Object> expiredTimeFrame;
    std::vector<Ref<AwardItemPlate>> items;
    Ref<RectTransform> completeImage;
    Ref<RectTransform> mainFrame;
    /// The row's entry: it fades and slides in; played backwards when the box closes.
    Ref<UITweenSequence> uiAnimation;
    /// The row's part of a page switch: forward as the new page comes in, backwards as the old one goes.
    Ref<UITweenSequence> switchAnimation;

    std::function<void()> onOpenMail;
    std::function<void()> onRemoveMail;

    void InitPlate(ePage page);
    void SetData(const proto::MailInfo& mail);
    void OnClickOpenMail();
    /// The entry animation, with the item plates shown; input waits while it runs.
    void PlayAnimation();
    /// The entry animation backwards, with the item plates hidden; input waits while it runs.
    void PlayReverseAnimation();
    void PlaySwitchAnimation(bool isIn);
    /// The received animation, then `onRemoveMail`.
    void OnSuccessfulOpenMail();

    static void Reflect(TypeBuilder<PresentPlate>& type);

protected:
    void OnDestroy() override;

private:
    /// A row played out (closed or switched away) is whole again before it shows another present.
    void RestoreLook();
    void ShowItems(bool shown);

    SerialDisposable animation;
    bool playedOut = false;
};

} // namespace zorvan
