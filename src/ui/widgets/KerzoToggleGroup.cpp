/*
 * Runs a strip of tabs as a single choice. Toggles register themselves and report taps,
 * `OnToggleTapped` moves the on state and publishes a changed index, while `SetOn` moves it from
 * code without publishing. `Start` supplies the first tab unless `SetOn` ran earlier, and trail
 * effects are hidden until `PlayAnimation` has finished.
 */
#include "ui/widgets/KerzoToggleGroup.h"

#include "engine/scene/Object.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/widgets/KerzoToggle.h"
#include "ui/widgets/UISound.h"

namespace zorvan::Kerzo {

void KerzoToggleGroup::Reflect(TypeBuilder<KerzoToggleGroup>& type) {
    type.Field("contents", &KerzoToggleGroup::contents)
        .Field("uiTweener", &KerzoToggleGroup::uiTweener)
        .Method("SetOn", &KerzoToggleGroup::SetOn)
        .Method("PlayAnimation", &KerzoToggleGroup::PlayAnimation)
        .Method("PlayReverseAnimation", &KerzoToggleGroup::PlayReverseAnimation);
}

void KerzoToggleGroup::Awake() {
    if (contents.empty()) {
        for (KerzoToggle* toggle : GetObject().GetComponentsInChildren<KerzoToggle>(true)) {
            contents.emplace_back(toggle);
        }
    }
}

void KerzoToggleGroup::RegisterToggle(KerzoToggle& toggle) {
    Ref<KerzoToggleGroup> self(this);
    toggle.onValueChanged
        .Subscribe([self](KerzoToggle* tapped) {
            if (KerzoToggleGroup* group = self.Get(); group && tapped) {
                group->OnToggleTapped(*tapped);
            }
        })
        .AddTo(Lifetime());
}

int KerzoToggleGroup::IndexOf(const KerzoToggle& toggle) const {
    for (size_t i = 0; i < contents.size(); ++i) {
        if (contents[i].Get() == &toggle) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

KerzoToggle* KerzoToggleGroup::At(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= contents.size()) {
        return nullptr;
    }
    return contents[static_cast<size_t>(index)].Get();
}

void KerzoToggleGroup::ShowTrails(bool shown) {
    for (const Ref<KerzoToggle>& member : contents) {
        if (member) {
            member->SetTrailsShown(shown);
        }
    }
}

void KerzoToggleGroup::OnToggleTapped(KerzoToggle& tapped) {
    for (Ref<KerzoToggle>& member : contents) {
        if (KerzoToggle* toggle = member.Get()) {
            toggle->isOn.Set(toggle == &tapped);
        }
    }
    int index = IndexOf(tapped);
    // Tapping the active tab again plays the sound but publishes nothing: with tab 0 active, two
    // taps on tab 2 publish 2 once.
    if (index != currentActiveIndex) {
        currentActiveIndex = index;
        onValueChanged.OnNext(index);
    }
    UISound::Play(SoundDefine::eSE::ClickOK);
}

void KerzoToggleGroup::SetOn(int index) {
    for (size_t i = 0; i < contents.size(); ++i) {
        KerzoToggle* toggle = contents[i].Get();
        if (!toggle) {
            continue;
        }
        // `isOn` ignores an equal value, so going through false makes a tab that is already on
        // present itself again.
        toggle->isOn.Set(false);
        if (static_cast<int>(i) == index) {
            toggle->isOn.Set(true);
            if (!isPlayedAnimation) {
                toggle->SetTrailsShown(false);
            }
        }
    }
    // Stored even when out of range: with three tabs, 5 leaves all of them off and `At` later
    // returns null for it.
    currentActiveIndex = index;
    isManuallySet = true;
}

void KerzoToggleGroup::Start() {
    ShowTrails(false);
    // The trails are hidden above in either case; only the default choice is skipped.
    if (isManuallySet) {
        return;
    }
    if (!contents.empty() && contents.front()) {
        contents.front()->isOn.Set(true);
        if (!isPlayedAnimation) {
            contents.front()->SetTrailsShown(false);
        }
    }
}

void KerzoToggleGroup::PlayAnimation() {
    UITweenSequence* sequence = uiTweener.Get();
    Ref<KerzoToggleGroup> self(this);
    // Shared by both paths: without a sequence it runs at once, so the active tab's trails appear
    // either way.
    auto done = [self] {
        if (KerzoToggleGroup* group = self.Get()) {
            group->isPlayedAnimation = true;
            if (KerzoToggle* active = group->At(group->currentActiveIndex)) {
                active->SetTrailsShown(true);
            }
        }
    };
    if (!sequence) {
        done();
        return;
    }
    sequence->Play(done, false, 0);
}

void KerzoToggleGroup::PlayReverseAnimation() {
    // `isPlayedAnimation` stays as it is, so once the strip has come in, a later `SetOn` no longer
    // hides its tab's trails.
    ShowTrails(false);
    if (UITweenSequence* sequence = uiTweener.Get()) {
        sequence->PlayReverse({}, false, 0);
    }
}

} // namespace zorvan::Kerzo
