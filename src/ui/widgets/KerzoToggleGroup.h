#pragma once

#include "core/Subject.h"
#include "engine/scene/Reflection.h"

#include <vector>

namespace zorvan {

class UITweenSequence;

namespace Kerzo {

class KerzoToggle;

/// Turns its toggles into tabs with exactly one on, and plays the strip's in and out animation. Unless code chose
/// a tab first (`SetOn`), the first tab goes on when the group starts.
class KerzoToggleGroup : public Component {
public:
    /// The tabs in order; by default every `KerzoToggle` on this object and below it.
    std::vector<Ref<KerzoToggle>> contents;
    /// The new index when a tap makes another tab the active one.
    Subject<int> onValueChanged;
    int currentActiveIndex = 0;
    /// The strip's in and out animation; optional.
    Ref<UITweenSequence> uiTweener;
    /// The in animation has finished at least once.
    bool isPlayedAnimation = false;
    /// Code chose the active tab before the group started.
    bool isManuallySet = false;

    /// Hears the toggle's taps; membership itself is `contents`.
    virtual void RegisterToggle(KerzoToggle& toggle);
    /// Makes `index` the active tab, silently. An index outside the list leaves every tab off.
    virtual void SetOn(int index);
    void PlayAnimation();
    void PlayReverseAnimation();

    static void Reflect(TypeBuilder<KerzoToggleGroup>& type);

protected:
    void Awake() override;
    void Start() override;
    virtual void OnToggleTapped(KerzoToggle& toggle);
    int IndexOf(const KerzoToggle& toggle) const;
    /// The member at `index`, or null.
    KerzoToggle* At(int index) const;
    /// The trail effects of every member; they stay hidden until the strip's in animation has finished once.
    void ShowTrails(bool shown);
};

} // namespace Kerzo
} // namespace zorvan
