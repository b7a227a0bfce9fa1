/*
 * Runs a drop-down list from its texts to the reported choice. `Init` stores the texts and reports
 * the default, and a later `Update` makes the entries. A tap on the title plays the opening
 * animation, whose end enables the panel and the blocker; a choice or a tap on the blocker
 * disables both at once and plays it backwards. `isShowingItems` changes when an animation ends,
 * not when it starts.
 */
#include "ui/widgets/DropList.h"

#include "core/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "ui/animation/UIAnimationProcessController.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/UISound.h"

namespace zorvan {

void DropList::Reflect(TypeBuilder<DropList>& type) {
    type.Field("ItemTemplate", &DropList::ItemTemplate)
        .Field("titleLabel", &DropList::titleLabel)
        .Field("root", &DropList::root)
        .Field("blockerTemplate", &DropList::blockerTemplate)
        .Field("layoutGroup", &DropList::layoutGroup)
        .Field("frameAnimation", &DropList::frameAnimation)
        .Field("frameGroup", &DropList::frameGroup)
        .Method("OnClickTitle", &DropList::OnClickTitle)
        .Method("OnClickBlocker", &DropList::OnClickBlocker);
}

// Both flags move together: a closed panel neither reacts to taps nor keeps them from what lies
// behind it.
void DropList::SetPanelTaps(bool on) {
    if (CanvasGroup* group = frameGroup.Get()) {
        group->interactable = on;
        group->blocksRaycasts = on;
    }
}

// May be called again with new texts: the old entries are destroyed, while the blocker from the
// first call is kept.
void DropList::Init(std::vector<std::string> input, int defaultIndex) {
    for (Ref<Object>& item : itemList) {
        if (item) {
            GetWorld().Destroy(*item);
        }
    }
    if (!blocker && !blockerTemplate.Empty()) {
        Canvas* canvas = Canvas::Of(GetObject());
        // Made under the canvas rather than under the list, so it can cover the screen around the
        // list; without a canvas it falls back to the list's own object.
        Object* made = blockerTemplate.Instantiate(canvas ? canvas->GetObject() : GetObject());
        if (made) {
            blocker = Ref<Object>(made);
            if (auto* button = made->GetComponentInChildren<Button>(true)) {
                Ref<DropList> self(this);
                // The blocker sits outside the list, so the handler checks that the list still
                // exists.
                button->onClick.AddListener([self] {
                    if (self) {
                        self->OnClickBlocker(true);
                    }
                });
            }
            made->SetActive(false);
        }
    }
    contents = std::move(input);
    // The sign is tested before the cast, since -1 as `size_t` would be a huge index. An index
    // outside the texts leaves the title unchanged.
    if (defaultIndex >= 0 && static_cast<size_t>(defaultIndex) < contents.size()) {
        if (Label* title = titleLabel.Get()) {
            title->text = contents[static_cast<size_t>(defaultIndex)];
        }
    }
    // Reported even when the index is outside the texts, so a listener may receive -1, for
    // example.
    onItemClicked.OnNext(defaultIndex);
    if (Image* panel = root.Get()) {
        panel->SetFillAmount(0);
    }
    SetPanelTaps(false);
    itemList.clear();
    pendingItems = true;
    // Two calls in one frame make a single set of entries, from the later texts, as `Update` waits
    // for a higher frame count.
    initFrame = GetWorld().time.frameCount;
}

void DropList::Update() {
    if (pendingItems && GetWorld().time.frameCount > initFrame) {
        pendingItems = false;
        MakeItems();
    }
}

// Makes the entries and then fits the panel's height. With fewer than two texts nothing is made,
// in line with `OnClickTitle`, which refuses to open such a list.
void DropList::MakeItems() {
    Image* panel = root.Get();
    if (contents.size() < 2 || !panel) {
        return;
    }
    Ref<DropList> self(this);
    for (size_t i = 0; i < contents.size(); ++i) {
        Object* made = ItemTemplate.Instantiate(panel->GetObject());
        if (!made) {
            continue;
        }
        // The index into `contents`, not into `itemList`: an entry that could not be made is
        // skipped, and the later ones must still report their own text.
        int index = static_cast<int>(i);
        if (auto* button = made->GetComponentInChildren<Kerzo::CommonButton>(true)) {
            button->onClick.AddListener([self, index] {
                if (self) {
                    self->OnClickItem(index);
                }
            });
            if (Label* caption = button->label()) {
                caption->text = contents[i];
            }
        }
        itemList.emplace_back(made);
    }
    auto* panelRect = panel->GetComponent<RectTransform>();
    auto* first = itemList.empty() ? nullptr : itemList.front()->GetComponent<RectTransform>();
    if (!panelRect || !first) {
        return;
    }
    // Counts the entries really made, so skipped ones take up no height.
    float n = static_cast<float>(itemList.size());
    float h = first->sizeDelta.y;
    float spacing = 0;
    float top = 0;
    float bottom = 0;
    if (VerticalLayoutGroup* layout = layoutGroup.Get()) {
        spacing = layout->spacing;
        top = layout->padding.top;
        bottom = layout->padding.bottom;
    }
    // Three entries 40 high with spacing 5 and padding 10 above and below give 3 * 40 + 2 * 5 + 20
    // = 150. Without a layout group, spacing and padding count as 0. The width is kept.
    panelRect->SetSizeDelta({panelRect->sizeDelta.x, n * h + (n - 1) * spacing + top + bottom});
}

// Works as a switch: a tap on an open list closes it with the closing sound.
void DropList::OnClickTitle() {
    if (isShowingItems) {
        OnClickBlocker(true);
        return;
    }
    if (contents.size() <= 1) {
        UISound::Play(SoundDefine::eSE::ClickError);
        return;
    }
    UISound::Play(SoundDefine::eSE::UIOpen);
    Ref<DropList> self(this);
    // Runs at the end of the opening animation, or at once when there is none. Until then the
    // entries take no taps and the blocker is off.
    auto opened = [self] {
        DropList* list = self.Get();
        if (!list) {
            return;
        }
        list->isShowingItems = true;
        if (Object* catcher = list->blocker.Get()) {
            catcher->SetActive(true);
        }
        list->SetPanelTaps(true);
    };
    if (UIAnimationProcessController* animation = frameAnimation.Get()) {
        animation->PlayAnimation(opened, 0, false, true, true);
    } else {
        opened();
    }
}

// `isPlaySE` is false after a choice, so that closing adds no closing sound of its own.
void DropList::OnClickBlocker(bool isPlaySE) {
    if (isPlaySE) {
        UISound::Play(SoundDefine::eSE::UIClose);
    }
    // Taps go off before the animation starts, so a second entry cannot be chosen while the panel
    // closes.
    SetPanelTaps(false);
    if (Object* catcher = blocker.Get()) {
        catcher->SetActive(false);
    }
    Ref<DropList> self(this);
    auto closed = [self] {
        if (self) {
            self->isShowingItems = false;
        }
    };
    if (UIAnimationProcessController* animation = frameAnimation.Get()) {
        animation->PlayReverseAnimation(closed, 0, true);
    } else {
        closed();
    }
}

void DropList::OnClickItem(int index) {
    // `contents` may have been replaced since this entry's button was made, so its index is
    // checked again.
    if (index < 0 || static_cast<size_t>(index) >= contents.size()) {
        return;
    }
    if (Label* title = titleLabel.Get()) {
        title->text = contents[static_cast<size_t>(index)];
    }
    // Listeners hear the choice before closing begins, while `isShowingItems` is still true.
    onItemClicked.OnNext(index);
    OnClickBlocker(false);
}

// The blocker may live under the canvas, where it would outlast the list if it were not destroyed
// here.
void DropList::OnDestroy() {
    if (Object* catcher = blocker.Get()) {
        GetWorld().Destroy(*catcher);
    }
}

} // namespace zorvan
