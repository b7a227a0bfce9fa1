#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "ui/widgets/FilterPopupBase.h"
#include "ui/widgets/PaginationListHandler.h"

#include <string>
#include <vector>

namespace zorvan {

class FilledBarHelper;
namespace Kerzo {
class KerzoToggleGroup;
}
class Label;
class RarityController;
class SwitchButton;
class TiledImageSlider;
class Toggle;
class ToggleShipType;

/// One ship of the paged roster.
struct GalleryShip {
    std::string name;
    std::string type;
    int level = 1;
    int rarity = 1;
};

/// A row of the paged roster: name, hull type, level and rarity stars.
class GalleryShipPlate : public Component {
public:
    Ref<Label> name;
    Ref<Label> type;
    Ref<Label> level;
    Ref<RarityController> stars;

    void SetData(const GalleryShip& ship, bool setUI);
    void SetUI();

    static void Reflect(TypeBuilder<GalleryShipPlate>& type);

private:
    GalleryShip data;
};

using GalleryShipPages = PaginationListHandler<GalleryShip, GalleryShipPlate>;

/// The ship-type filter row as a filter popup holds it; the row's choice shows as a flag set while it changes.
class GalleryShipFilter : public FilterPopupBase {
public:
    Ref<Label> value;
    Ref<Label> status;

    void OnClickOK() override;
    void Init() override;

    static void Reflect(TypeBuilder<GalleryShipFilter>& type);

protected:
    void Start() override;
    void Update() override;

private:
    int shown = -1;
};

/// The second gallery page: the game's own widgets (gated buttons, the long press, the paged list, a filter row,
/// switch buttons, bars and rarity stars). Its layout is the "Widgets" template.
class WidgetsPage : public Component {
public:
    Ref<GalleryShipPages> roster;
    Ref<Label> status;
    Ref<FilledBarHelper> hull;
    Ref<Label> hullValue;
    Ref<TiledImageSlider> fuel;
    Ref<SwitchButton> fleets;
    Ref<Kerzo::KerzoToggleGroup> tabs;
    std::vector<Ref<RarityController>> rarities;

    void OnClickSortie();
    void OnClickFleet();
    void OnClickRepair();
    void OnClickShip();
    void OnLongPressShip();

    static void Reflect(TypeBuilder<WidgetsPage>& type);

protected:
    void Start() override;

private:
    void Say(const std::string& text);
    std::vector<GalleryShip> ships;
};

} // namespace zorvan
