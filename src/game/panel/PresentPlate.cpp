/*
 * Shows one mail as a list row and plays that row's entry, page switch and received animation. A
 * row is reused for other mails, so InitPlate and then SetData must undo what an earlier animation
 * or mail left behind. The playedOut flag links the two sides: the backward animations set it, and
 * RestoreLook reads it at the next InitPlate. Taps and the end of the received animation go out
 * through the two callbacks, which the owner sets.
 */
#include "game/panel/PresentPlate.h"

#include "core/Format.h"
#include "data/UILanguage.h"
#include "data/model/CommonItemData.h"
#include "data/state/shop/MailWorkData.h"
#include "engine/animation/Tweens.h"
#include "framework/Utility.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/items/AwardItemPlate.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/InputGate.h"

namespace zorvan {

void PresentPlate::Reflect(TypeBuilder<PresentPlate>& type) {
    type.Field("openMailButton", &PresentPlate::openMailButton)
        .Field("openMailImage", &PresentPlate::openMailImage)
        .Field("openMailLabel", &PresentPlate::openMailLabel)
        .Field("openMailSprite", &PresentPlate::openMailSprite)
        .Field("description", &PresentPlate::description)
        .Field("time", &PresentPlate::time)
        .Field("expiredTime", &PresentPlate::expiredTime)
        .Field("expiredTimeFrame", &PresentPlate::expiredTimeFrame)
        .Field("items", &PresentPlate::items)
        .Field("completeImage", &PresentPlate::completeImage)
        .Field("mainFrame", &PresentPlate::mainFrame)
        .Field("uiAnimation", &PresentPlate::uiAnimation)
        .Field("switchAnimation", &PresentPlate::switchAnimation)
        .Method("OnClickOpenMail", &PresentPlate::OnClickOpenMail);
}

void PresentPlate::OnDestroy() {
    animation.Dispose();
}

void PresentPlate::InitPlate(ePage page) {
    RestoreLook();
    bool present = page == ePage::Present;
    if (Kerzo::CommonButton* button = openMailButton.Get()) {
        button->SetInteractable(present);
    }
    size_t sprite = present ? 0 : 1;
    if (Image* image = openMailImage.Get(); image && sprite < openMailSprite.size()) {
        image->sprite = openMailSprite[sprite];
    }
    if (Label* label = openMailLabel.Get()) {
        label->text = ZorvanUtility::GetUILanuage(present ? TextId::zazudav0004 : TextId::zazudav0005);
        label->color = present ? Color{28 / 255.0f, 244 / 255.0f, 252 / 255.0f, 1} : Color{1, 1, 1, 1};
    }
    if (Object* frame = expiredTimeFrame.Get()) {
        frame->SetActive(present);
    }
}

void PresentPlate::SetData(const proto::MailInfo& mail) {
    // Undoes what OnSuccessfulOpenMail did to the frame and the band. While the interface takes no
    // input they are left as they are, so binding a row then does not disturb their size or place.
    if (BaseUI::IsInteractable()) {
        if (RectTransform* frame = mainFrame.Get()) {
            frame->SetSizeDelta(plateSize);
            frame->SetPivot({0.5f, 0.5f});
            frame->SetAnchoredPosition({0, 0});
            frame->GetObject().SetActive(true);
        }
        if (RectTransform* band = completeImage.Get()) {
            band->GetObject().SetActive(false);
        }
    }
    if (Label* label = description.Get()) {
        label->text = mail.description();
    }
    if (Label* label = expiredTime.Get()) {
        label->text = PresentExpiryText(mail.expiretime() - Utility::GetClientTimeStamp());
    }
    if (Label* label = time.Get()) {
        DateTime sent = DateTime::FromUnixSeconds(mail.sendtime()).ToLocalTime();
        label->text = Format(ZorvanUtility::GetUILanuage(TextId::zazudav0006), sent.Month(), sent.Day());
    }
    // Plates beyond the mail's items get an empty CommonItemData, so a reused row keeps nothing of
    // its last mail. With three plates and one item, plates 1 and 2 are emptied; items beyond the
    // last plate are not shown.
    for (size_t i = 0; i < items.size(); ++i) {
        if (AwardItemPlate* plate = items[i].Get()) {
            bool filled = static_cast<int>(i) < mail.mailitem_size();
            plate->SetData(filled ? CommonItemData(mail.mailitem(static_cast<int>(i))) : CommonItemData(), true);
        }
    }
}

void PresentPlate::OnClickOpenMail() {
    if (onOpenMail) {
        onOpenMail();
    }
}

void PresentPlate::PlayAnimation() {
    if (UITweenSequence* animation = uiAnimation.Get()) {
        animation->Play({}, false);
    }
    ShowItems(true);
}

void PresentPlate::PlayReverseAnimation() {
    if (UITweenSequence* animation = uiAnimation.Get()) {
        // Tells RestoreLook that the row has been left in its starting pose and must be brought
        // back before it shows a mail.
        playedOut = true;
        animation->PlayReverse({}, false);
    }
    ShowItems(false);
}

void PresentPlate::ShowItems(bool shown) {
    for (Ref<AwardItemPlate>& item : items) {
        if (AwardItemPlate* plate = item.Get()) {
            plate->GetObject().SetActive(shown);
        }
    }
}

void PresentPlate::PlaySwitchAnimation(bool isIn) {
    UITweenSequence* animation = switchAnimation.Get();
    if (!animation) {
        return;
    }
    if (isIn) {
        animation->Play();
    } else {
        playedOut = true;
        animation->PlayReverse();
    }
}

void PresentPlate::RestoreLook() {
    if (!playedOut) {
        return;
    }
    playedOut = false;
    // Either animation may have been the one played backwards, so both are brought to their end.
    for (UITweenSequence* animation : {uiAnimation.Get(), switchAnimation.Get()}) {
        if (animation) {
            // Played forward and ended at once: every part stands where the animation leaves it.
            animation->Play();
            animation->Kill();
        }
    }
    ShowItems(true);
}

void PresentPlate::OnSuccessfulOpenMail() {
    RectTransform* frame = mainFrame.Get();
    RectTransform* band = completeImage.Get();
    // Without both parts there is nothing to animate, but the row still has to leave the list.
    if (!frame || !band) {
        if (onRemoveMail) {
            onRemoveMail();
        }
        return;
    }
    auto block = InputGate::PushShared();
    band->GetObject().SetActive(true);
    band->SetSizeDelta({0, plateSize.y});
    // Moving the pivot to the right edge would shift the frame, so its position moves by half the
    // width, 1448 / 2 = 724. The right edge stays where it was, and the frame then shrinks towards
    // it.
    frame->SetPivot({1, 0.5f});
    frame->SetAnchoredPosition({plateSize.x / 2, 0});
    Tweens::Size(*band, plateSize, 0.4f);
    Ref<PresentPlate> self(this);
    // For 0.4 s the frame narrows to nothing while the band widens to the full 1448. The band
    // rests for 0.2 s and narrows for another 0.4 s, so onRemoveMail comes about one second after
    // the start.
    Tweens::Size(*frame, {0, plateSize.y}, 0.4f).OnComplete([self, block] {
        RectTransform* shrinking = self ? self->completeImage.Get() : nullptr;
        if (!shrinking) {
            return;
        }
        Tweens::Size(*shrinking, {0, plateSize.y}, 0.4f).SetDelay(0.2f).OnComplete([self, block] {
            // Released before the check on self, so input comes back even if the row was destroyed
            // during the animation.
            block->Release();
            if (!self) {
                return;
            }
            if (RectTransform* done = self->completeImage.Get()) {
                done->GetObject().SetActive(false);
            }
            if (self->onRemoveMail) {
                self->onRemoveMail();
            }
        });
    });
}

} // namespace zorvan
