#pragma once

#include "core/ReactiveProperty.h"
#include "core/Subject.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

class Graphic;
class Image;
class Label;

namespace Kerzo {

class KerzoToggleGroup;

/// A tab: a tap target with an observable on/off state shown by two background pictures and two text colours. It
/// never flips itself; it reports accepted taps on `onValueChanged` and whoever listens (its group, a
/// `SingleToggle`) decides. Taps count only while the input gate is open and `isEnable` is on.
class KerzoToggle : public Component, public PointerClickHandler {
public:
    /// Observers hear the value at once and every change; writing the same value tells nobody.
    ReactiveProperty<bool> isOn{false};
    /// The toggle itself, once per accepted tap.
    Subject<KerzoToggle*> onValueChanged;
    /// The background that shows the state.
    Ref<Image> target;
    /// Recoloured with the state; by default every graphic on this object and below it.
    std::vector<Ref<Graphic>> children;
    std::shared_ptr<const SpriteAsset> defaultSprite;
    std::shared_ptr<const SpriteAsset> highLightSprite;
    Color defaultFontColor{1, 1, 1, 1};
    Color highLightFontColor{1, 1, 1, 1};
    /// Registers with this group when the toggle is made; optional.
    Ref<KerzoToggleGroup> toggleGroup;
    /// The caption, where screens write the tab titles.
    Ref<Label> label;
    bool isEnable = true;

    void OnPointerClick(PointerEvent& event) final;
    /// Switch taps off and on; the plain toggle leaves its look alone.
    virtual void SetUnEnable() {}
    virtual void SetEnable() {}
    /// Shows or hides the tab's trail effects, which only the growing tab has.
    virtual void SetTrailsShown(bool) {}

    static void Reflect(TypeBuilder<KerzoToggle>& type);

protected:
    void Awake() override;
    /// Shows `on`: the background picture and the colour of `children`.
    virtual void Present(bool on);
    void PresentColors(bool on);
};

} // namespace Kerzo
} // namespace zorvan
