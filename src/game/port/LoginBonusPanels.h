#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"
#include "game/port/LoginBonusHandler.h"

namespace zorvan {

class LoginBonusGridAdapter;
class LoginBonusPlate;
class UITweenSequence;

/// What a panel says of today's reward: that the login gave it and where it now is, since the counters already
/// hold it when the panel shows; empty when the list has no day of `idToday`.
std::string LoginBonusTodayText(const std::vector<LoginBonusData>& list, int idToday);

/// The daily bonus: a scrolling grid of the whole table's days with the secretary beside it.
class LoginBonusDaily : public Component, public ILoginBonusHandler {
public:
    Ref<LoginBonusGridAdapter> _adapter;
    Ref<Label> _periodText;
    Ref<UITweenSequence> _animationSeq;
    Ref<Image> _zazudavImage;
    Ref<Label> _todayText;
    std::function<void()> _showNext;
    int _zazudavSkinId = 0;

    void CreateList(const std::vector<LoginBonusData>& list, int idToday,
                    const std::shared_ptr<TemplateAsset>& plate) override;
    void PlayIn() override;
    void PlayOut(std::function<void()> onComplete) override;
    void SetAction(std::function<void()> showNext) override { _showNext = std::move(showNext); }
    void SetPeriodText(const std::string& text);
    void SetZazudavImage(std::shared_ptr<const SpriteAsset> sprite, int shipSkinId);
    void OnClick();

    static void Reflect(TypeBuilder<LoginBonusDaily>& type);
};

/// A first-time or special bonus: a fixed row of days under a banner.
class LoginBonusSpecial : public Component, public ILoginBonusHandler {
public:
    int idToday = 0;
    Ref<Image> bannerImage;
    Ref<RectTransform> _panel;
    Ref<UITweenSequence> _animationSeq;
    Ref<LoginBonusPlate> _plateToday;
    Ref<Label> _todayText;
    std::function<void()> _showNext;

    void CreateList(const std::vector<LoginBonusData>& list, int today,
                    const std::shared_ptr<TemplateAsset>& plate) override;
    void PlayIn() override;
    void PlayOut(std::function<void()> onComplete) override;
    void SetAction(std::function<void()> showNext) override { _showNext = std::move(showNext); }
    void SetBanner(std::shared_ptr<const SpriteAsset> sprite);
    void OnClick();

    static void Reflect(TypeBuilder<LoginBonusSpecial>& type);
};

} // namespace zorvan
