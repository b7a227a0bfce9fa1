#pragma once

#include "core/Disposable.h"
#include "data/master/Build.h"
#include "engine/canvas/Toggle.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAsset.h"
#include "ui/widgets/KerzoToggleGroup.h"

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvan {

class Label;

/// A count toggle of a gacha screen (one draw, ten draws): a tap reports its count and leaves the toggle as it is,
/// since the screen decides which count is on. Its label is cyan while off and orange while on.
class TimesToggle : public Toggle {
public:
    int _times = 0;
    std::function<void(int)> _onClickTimes;
    Ref<Label> label;

    void Init(int times, std::function<void(int)> onClickTimes);
    void OnPointerClick(PointerEvent& event) override;

    static void Reflect(TypeBuilder<TimesToggle>& type);

private:
    void Paint(bool on);
    bool listening = false;
};

/// The four banner tabs of a gacha screen, labelled by the gacha types given.
class BannerSwitchButtonGroup : public Kerzo::KerzoToggleGroup {
public:
    using Entry = std::pair<Build::eGachaType, std::function<void(Build::eGachaType)>>;

    /// The subscriptions of the tabs; the group does not end them itself.
    std::vector<Disposable> disposeList;

    /// Tab i shows entry i and calls its action with its type on every change; tabs beyond the list are hidden.
    void GenerateButtons(const std::vector<Entry>& list);

    static void Reflect(TypeBuilder<BannerSwitchButtonGroup>& type);

private:
    void RegisterOnClick(size_t index, const Entry& entry);
};

/// The reveal of the ship gacha's exhibit picture: writes `percentage` into the "_Phase" value of its material,
/// which every picture drawn with that material shares. The image on the same object is drawn with it: at 0 the
/// picture is hidden, at 1 whole, and in between it shows from the feet up to a bright line that climbs with it.
class ShipExhibitionShaderHelper : public Component {
public:
    /// The material value that the reveal reads.
    static constexpr std::string_view valueHash = "_Phase";

    std::shared_ptr<Material> material;
    float percentage = 1;

    void SetValue();

    static void Reflect(TypeBuilder<ShipExhibitionShaderHelper>& type);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    /// Tells the material which part of its texture the picture is, so the reveal runs over the picture alone.
    void FitRegion();
    const SpriteAsset* fitted = nullptr;
};

} // namespace zorvan
