#pragma once

#include "ui/widgets/KerzoToggleGroup.h"

namespace zorvan::Kerzo {

/// Tabs of which several may be on. Member 0 stands for the whole set: it is on exactly when nothing else was
/// chosen. Taps play no sound; the owner decides what a choice means.
class KerzoMultiSelectToggleGroup : public KerzoToggleGroup {
public:
    /// The members that are on, in the order they were chosen.
    std::vector<int> currentActiveIndexs;
    Subject<std::vector<int>> onValuesChanged;

    /// The single-index form: the base's switch (every other member off), then `index` joins the list when it is
    /// missing. The screens use the list form.
    void SetOn(int index) override;
    /// Switches on exactly the members in `indexs`, silently, and takes the list as the current choice.
    void SetOn(const std::vector<int>& indexs);

    static void Reflect(TypeBuilder<KerzoMultiSelectToggleGroup>& type);

protected:
    void OnToggleTapped(KerzoToggle& toggle) override;
};

} // namespace zorvan::Kerzo
