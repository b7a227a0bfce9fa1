/*
 * Fills, shows and hides the two login bonus panels. CreateList comes first: it sets today's text
 * and passes the days to the grid or builds a plate for each. PlayIn then activates the panel and
 * runs the sequence forwards, and its end starts the effect on today's day. A tap runs the same
 * sequence backwards, calls the stored action and only then deactivates the panel.
 */
#include "game/port/LoginBonusPanels.h"

#include "data/master/MasterDataManager.h"
#include "data/model/ZorvanUtility.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Object.h"
#include "game/port/LoginBonusGridAdapter.h"
#include "game/port/LoginBonusPlate.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/items/ShipSprites.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvan {

void LoginBonusDaily::Reflect(TypeBuilder<LoginBonusDaily>& type) {
    // The action and the skin id are not registered: SetAction and SetZazudavImage supply them at
    // run time.
    type.Field("_adapter", &LoginBonusDaily::_adapter)
        .Field("_periodText", &LoginBonusDaily::_periodText)
        .Field("_animationSeq", &LoginBonusDaily::_animationSeq)
        .Field("_zazudavImage", &LoginBonusDaily::_zazudavImage)
        .Field("_todayText", &LoginBonusDaily::_todayText)
        .Method("OnClick", &LoginBonusDaily::OnClick);
}

void LoginBonusSpecial::Reflect(TypeBuilder<LoginBonusSpecial>& type) {
    type.Field("bannerImage", &LoginBonusSpecial::bannerImage)
        .Field("_panel", &LoginBonusSpecial::_panel)
        .Field("_animationSeq", &LoginBonusSpecial::_animationSeq)
        .Field("_todayText", &LoginBonusSpecial::_todayText)
        .Method("OnClick", &LoginBonusSpecial::OnClick);
}

namespace {

/// Plays `sequence` and then runs `then`; with no sequence `then` runs at once.
void Play(const Ref<UITweenSequence>& sequence, bool forward, std::function<void()> then) {
    if (UITweenSequence* tween = sequence.Get()) {
        if (forward) {
            tween->Play(std::move(then), false);
        } else {
            tween->PlayReverse(std::move(then), false);
        }
    } else if (then) {
        // Here the callback runs inside the call itself, so a panel without a sequence is already
        // hidden when PlayOut returns.
        then();
    }
}

void PlayOutAndHide(Component& panel, const Ref<UITweenSequence>& sequence, std::function<void()> onComplete) {
    // The sequence may end long after this call, and the callback may remove the panel, so the
    // panel is looked up again through a Ref instead of being captured by reference.
    Ref<Component> self(&panel);
    Play(sequence, false, [self, onComplete = std::move(onComplete)] {
        if (onComplete) {
            // Runs while this panel is still active, so whatever the callback shows is started
            // before this one disappears.
            onComplete();
        }
        if (Component* done = self.Get()) {
            done->GetObject().SetActive(false);
        }
    });
}

void SetTodayText(const Ref<Label>& label, const std::vector<LoginBonusData>& list, int idToday) {
    if (Label* text = label.Get()) {
        text->SetText(LoginBonusTodayText(list, idToday));
    }
}

} // namespace

std::string LoginBonusTodayText(const std::vector<LoginBonusData>& list, int idToday) {
    // The first entry with today's id decides the text, even if the id occurs again later in the
    // list.
    auto today =
        std::find_if(list.begin(), list.end(), [&](const LoginBonusData& day) { return day.bonusId == idToday; });
    if (today == list.end()) {
        return {};
    }
    MasterDataManager& master = MasterDataManager::instance();
    switch (today->type) {
    case GameDefine::eAwardType::Item: {
        // A missing master row changes only the name: with a count of 5 the text becomes
        // 本日の報酬×5は所持品に加わりました.
        auto row = master.masterItemData.Get(today->id);
        return fmt::format("本日の{}×{}は所持品に加わりました", row ? row->Name : "報酬", today->num);
    }
    case GameDefine::eAwardType::Equipment: {
        auto row = master.masterEquipmentData.Get(today->id);
        return fmt::format("本日の{}は装備一覧に加わりました", row ? row->Name : "装備");
    }
    case GameDefine::eAwardType::Ship:
        return "本日の艦船は艦隊に着任しました";
    case GameDefine::eAwardType::Skin:
        return "本日の衣装は衣装一覧に加わりました";
    case GameDefine::eAwardType::Package:
        return "本日の報酬は所持品に加わりました";
    }
    // A type outside the cases gives the same empty text as a list without today.
    return {};
}

void LoginBonusDaily::CreateList(const std::vector<LoginBonusData>& list, int idToday,
                                 const std::shared_ptr<TemplateAsset>& plate) {
    if (LoginBonusGridAdapter* grid = _adapter.Get()) {
        grid->SetScrollList(list, idToday, plate);
    }
    SetTodayText(_todayText, list, idToday);
}

void LoginBonusDaily::SetPeriodText(const std::string& text) {
    if (Label* label = _periodText.Get()) {
        label->SetText(text);
    }
}

void LoginBonusDaily::SetZazudavImage(std::shared_ptr<const SpriteAsset> sprite, int shipSkinId) {
    // Kept because the image is placed only in PlayIn, which needs the skin id again.
    _zazudavSkinId = shipSkinId;
    if (Image* image = _zazudavImage.Get()) {
        image->sprite = std::move(sprite);
        // Without a sprite the image turns transparent, and PlayIn skips its sizing and placing.
        image->color.a = image->sprite ? 1.0f : 0.0f;
    }
}

void LoginBonusDaily::PlayIn() {
    // Activation comes before the scroll, since ScrollToToday needs a grid that is laid out.
    GetObject().SetActive(true);
    if (LoginBonusGridAdapter* grid = _adapter.Get()) {
        grid->ScrollToToday();
    }
    if (Image* image = _zazudavImage.Get(); image && image->sprite) {
        image->SetNativeSize();
        ZorvanUtility::SetShipImagePos(_zazudavSkinId, image, ZorvanUtility::eShipImagePosType::Normal);
    }
    Ref<LoginBonusDaily> self(this);
    Play(_animationSeq, true, [self] {
        if (self) {
            if (LoginBonusGridAdapter* grid = self->_adapter.Get()) {
                grid->PlayReceivedEffect();
            }
        }
    });
}

void LoginBonusDaily::PlayOut(std::function<void()> onComplete) {
    PlayOutAndHide(*this, _animationSeq, std::move(onComplete));
}

void LoginBonusDaily::OnClick() {
    // Passes a copy, so the stored action is still there after the tap.
    PlayOut(_showNext);
}

void LoginBonusSpecial::CreateList(const std::vector<LoginBonusData>& list, int today,
                                   const std::shared_ptr<TemplateAsset>& plate) {
    idToday = today;
    // Set before the check below, so the text appears even when no plates can be built.
    SetTodayText(_todayText, list, idToday);
    RectTransform* panel = _panel.Get();
    if (!panel || !plate) {
        return;
    }
    // Plates are added under the panel and earlier ones are not removed, so a panel is to be
    // filled once.
    for (size_t i = 0; i < list.size(); ++i) {
        Object* built = plate->Instantiate(GetWorld(), &panel->GetObject());
        LoginBonusPlate* day = built ? built->GetComponent<LoginBonusPlate>() : nullptr;
        if (!day) {
            continue;
        }
        day->SetData(list[i]);
        // Relies on ids that rise with the days: with today at 5, ids 3 and 4 get the mark, 5 and
        // 6 do not.
        day->SetReceivedMark(list[i].bonusId < idToday);
        // Keeps today's frame and effect hidden until PlayIn's sequence has ended.
        day->SetReceiveEffect(false, idToday);
        // The number follows the position in the list, so index 0 reads 1日目, and a plate that
        // failed to build does not shift the days after it.
        day->SetDayText(static_cast<int>(i) + 1);
        if (list[i].bonusId == idToday) {
            _plateToday = day;
        }
    }
}

void LoginBonusSpecial::SetBanner(std::shared_ptr<const SpriteAsset> sprite) {
    if (Image* banner = bannerImage.Get()) {
        banner->color = {1, 1, 1, 1};
        banner->sprite = std::move(sprite);
    }
}

void LoginBonusSpecial::PlayIn() {
    GetObject().SetActive(true);
    Ref<LoginBonusSpecial> self(this);
    Play(_animationSeq, true, [self] {
        if (self) {
            // Null when no entry had today's id; the panel then plays in without an effect.
            if (LoginBonusPlate* today = self->_plateToday.Get()) {
                today->PlayReceiveEffect();
            }
        }
    });
}

void LoginBonusSpecial::PlayOut(std::function<void()> onComplete) {
    PlayOutAndHide(*this, _animationSeq, std::move(onComplete));
}

void LoginBonusSpecial::OnClick() {
    PlayOut(_showNext);
}

} // namespace zorvan
