#include "game/gacha/EquipmentGachaExhibitionScrollView.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

void EquipmentGachaExhibitionScrollView::Reflect(TypeBuilder<EquipmentGachaExhibitionScrollView>& type) {
    type.Field("content", &EquipmentGachaExhibitionScrollView::content)
        .Field("itemTemplate", &EquipmentGachaExhibitionScrollView::itemTemplate)
        .Field("itemWidth", &EquipmentGachaExhibitionScrollView::itemWidth);
}

void EquipmentGachaExhibitionScrollView::SetData(const std::vector<EquipmentDataWithSprite>& list) {
    scroll.Kill();
    for (const Ref<EquipmentGachaExhibitPlate>& plate : plates) {
        if (plate) {
            GetWorld().Destroy(plate->GetObject());
        }
    }
    plates.clear();
    RectTransform* strip = content.Get();
    if (!strip) {
        return;
    }
    strip->SetAnchoredPosition({0, strip->anchoredPosition.y});
    for (size_t i = 0; i < list.size(); ++i) {
        Object* made = itemTemplate.Instantiate(strip->GetObject());
        EquipmentGachaExhibitPlate* plate = made ? made->GetComponent<EquipmentGachaExhibitPlate>() : nullptr;
        if (!plate) {
            continue;
        }
        if (auto* rect = made->GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition({itemWidth * static_cast<float>(i), 0});
        }
        plate->SetData(list[i]);
        if (i < 3 && plate->uiAnimation) {
            plate->uiAnimation->Play();
        }
        plates.emplace_back(plate);
    }
}

void EquipmentGachaExhibitionScrollView::SmoothScrollTo(int index, float duration) {
    RectTransform* strip = content.Get();
    if (!strip || plates.empty()) {
        return;
    }
    int count = static_cast<int>(plates.size());
    int wrapped = ((index % count) + count) % count;
    glm::vec2 to{-itemWidth * static_cast<float>(wrapped), strip->anchoredPosition.y};
    scroll.Kill();
    if (duration <= 0) {
        strip->SetAnchoredPosition(to);
        return;
    }
    scroll = Tweens::MoveAnchored(*strip, to, duration).SetOwner(*this);
}

void EquipmentGachaExhibitionScrollView::PlayOutAnimation() {
    for (const Ref<EquipmentGachaExhibitPlate>& plate : plates) {
        if (plate && plate->uiAnimation) {
            plate->uiAnimation->PlayReverse();
        }
    }
}

} // namespace zorvan
