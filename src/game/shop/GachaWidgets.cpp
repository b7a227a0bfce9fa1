#include "game/shop/GachaWidgets.h"

#include "data/model/ZorvanUtility.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "game/shop/ShopLooks.h"
#include "ui/widgets/KerzoToggle.h"

namespace zorvan {

void TimesToggle::Reflect(TypeBuilder<TimesToggle>& type) {
    type.Base<Toggle>().Field("_times", &TimesToggle::_times).Field("label", &TimesToggle::label);
}

void TimesToggle::Init(int times, std::function<void(int)> onClickTimes) {
    if (Image* image = GetObject().GetComponent<Image>()) {
        image->alphaHitTestMinimumThreshold = 0.1f;
    }
    _times = times;
    _onClickTimes = std::move(onClickTimes);
    if (!label) {
        label = Ref<Label>(GetObject().GetComponentInChildren<Label>(true));
    }
    Paint(IsOn());
    if (!listening) {
        listening = true;
        Ref<TimesToggle> self(this);
        onValueChanged.AddListener([self](bool on) {
            if (TimesToggle* toggle = self.Get()) {
                toggle->Paint(on);
            }
        });
    }
}

void TimesToggle::Paint(bool on) {
    ShopLooks::Paint(label.Get(), on ? 6 : 4);
}

void TimesToggle::OnPointerClick(PointerEvent&) {
    if (IsInteractable() && _onClickTimes) {
        _onClickTimes(_times);
    }
}

void BannerSwitchButtonGroup::Reflect(TypeBuilder<BannerSwitchButtonGroup>& type) {
    type.Base<Kerzo::KerzoToggleGroup>();
}

void BannerSwitchButtonGroup::GenerateButtons(const std::vector<Entry>& list) {
    for (size_t index = 0; index < 4 && index < contents.size(); ++index) {
        Kerzo::KerzoToggle* tab = contents[index].Get();
        if (!tab) {
            continue;
        }
        if (index >= list.size()) {
            tab->GetObject().SetActive(false);
            continue;
        }
        tab->GetObject().SetActive(true);
        if (Object* jp = tab->GetObject().Find("JPMASK/JP")) {
            if (Label* text = jp->GetComponent<Label>()) {
                text->SetText(ZorvanUtility::GetString(list[index].first));
            }
        }
        if (Object* en = tab->GetObject().Find("ENMASK/EN")) {
            if (Label* text = en->GetComponent<Label>()) {
                text->SetText(ZorvanUtility::GetStringEN(list[index].first));
            }
        }
        RegisterOnClick(index, list[index]);
    }
}

void BannerSwitchButtonGroup::RegisterOnClick(size_t index, const Entry& entry) {
    Kerzo::KerzoToggle* tab = contents[index].Get();
    if (!tab) {
        return;
    }
    auto [kind, action] = entry;
    disposeList.push_back(tab->onValueChanged.AsObservable().Subscribe([kind, action](Kerzo::KerzoToggle*) {
        if (action) {
            action(kind);
        }
    }));
}

void ShipExhibitionShaderHelper::Reflect(TypeBuilder<ShipExhibitionShaderHelper>& type) {
    type.Field("percentage", &ShipExhibitionShaderHelper::percentage);
}

void ShipExhibitionShaderHelper::SetValue() {
    if (material) {
        material->SetFloat("_Phase", percentage);
    }
}

} // namespace zorvan
