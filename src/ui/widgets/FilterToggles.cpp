/*
 * Gives filter toggles the enum values they stand for and links the ship-type and fleet ones to
 * their popup. The `Parse` functions turn names into enum values through small tables and one
 * shared lookup. A tap climbs two levels to the popup and tells it whether the all-toggle was hit;
 * the popup then adjusts the row. Ship-type toggles also recolour their caption by watching their
 * own state.
 */
#include "ui/widgets/FilterToggles.h"

#include "engine/canvas/Toggle.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "ui/widgets/FilterPopupBase.h"

#include <array>
#include <utility>

namespace zorvan {
namespace {

// Compares whole names with case: "CL" is found, "cl" is not. An unknown name gives an empty
// result rather than a default, so the caller can tell it from a real `None`. The table size is
// deduced, which lets tables of different lengths share this code.
template <typename E, size_t N>
std::optional<E> Lookup(const std::array<std::pair<std::string_view, E>, N>& names, std::string_view text) {
    for (const auto& [name, value] : names) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

// Expects the toggle to sit in a row directly below the popup's object. Another level in between
// would make this null, and taps would then be ignored.
FilterPopupBase* PopupTwoUp(const Object& object) {
    Object* parent = object.Parent();
    Object* grandparent = parent ? parent->Parent() : nullptr;
    return grandparent ? grandparent->GetComponent<FilterPopupBase>() : nullptr;
}

} // namespace

std::optional<ShipTypeFlag> EnumText<ShipTypeFlag>::Parse(std::string_view text) {
    // The size is written out by hand and has to grow with the list: too small does not compile,
    // while too large leaves blank entries at the end.
    static constexpr std::array<std::pair<std::string_view, ShipTypeFlag>, 8> names{{
        {"None", ShipTypeFlag::None},
        {"DD", ShipTypeFlag::DD},
        {"CL", ShipTypeFlag::CL},
        {"CA", ShipTypeFlag::CA},
        {"BC", ShipTypeFlag::BC},
        {"BB", ShipTypeFlag::BB},
        {"CV", ShipTypeFlag::CV},
        {"All", ShipTypeFlag::All},
    }};
    return Lookup(names, text);
}

// `AllFleet` and `All` are separate names here. `ToggleFleet` treats only `All` as the all-toggle,
// so the two cannot be swapped in a template.
std::optional<FleetTypeFlag> EnumText<FleetTypeFlag>::Parse(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, FleetTypeFlag>, 8> names{{
        {"None", FleetTypeFlag::None},
        {"NoFleet", FleetTypeFlag::NoFleet},
        {"Fleet1", FleetTypeFlag::Fleet1},
        {"Fleet2", FleetTypeFlag::Fleet2},
        {"Fleet3", FleetTypeFlag::Fleet3},
        {"Fleet4", FleetTypeFlag::Fleet4},
        {"AllFleet", FleetTypeFlag::AllFleet},
        {"All", FleetTypeFlag::All},
    }};
    return Lookup(names, text);
}

// Ship sorting has `Level` where equipment sorting has `Upgrade`, so each keeps a table of its
// own, although the other three names are the same.
std::optional<PlayerTempData::eSort> EnumText<PlayerTempData::eSort>::Parse(std::string_view text) {
    using S = PlayerTempData::eSort;
    static constexpr std::array<std::pair<std::string_view, S>, 4> names{{
        {"Rarity", S::Rarity},
        {"Level", S::Level},
        {"Cost", S::Cost},
        {"GainTime", S::GainTime},
    }};
    return Lookup(names, text);
}

std::optional<EquipTempData::eFirstType> EnumText<EquipTempData::eFirstType>::Parse(std::string_view text) {
    using F = EquipTempData::eFirstType;
    static constexpr std::array<std::pair<std::string_view, F>, 4> names{{
        {"Rarity", F::Rarity},
        {"Upgrade", F::Upgrade},
        {"GainTime", F::GainTime},
        {"Cost", F::Cost},
    }};
    return Lookup(names, text);
}

// The name "All" also occurs in other tables; the enum type asked for decides which value it
// becomes.
std::optional<EquipTempData::eEquipInUse> EnumText<EquipTempData::eEquipInUse>::Parse(std::string_view text) {
    using U = EquipTempData::eEquipInUse;
    static constexpr std::array<std::pair<std::string_view, U>, 3> names{{
        {"All", U::All},
        {"InUse", U::InUse},
        {"NotInUse", U::NotInUse},
    }};
    return Lookup(names, text);
}

std::optional<GameDefine::eEquipType> EnumText<GameDefine::eEquipType>::Parse(std::string_view text) {
    using E = GameDefine::eEquipType;
    static constexpr std::array<std::pair<std::string_view, E>, 6> names{{
        {"All", E::All},
        {"Gun", E::Gun},
        {"Torpedo", E::Torpedo},
        {"AirCraft", E::AirCraft},
        {"AAGun", E::AAGun},
        {"Module", E::Module},
    }};
    return Lookup(names, text);
}

void ToggleShipType::Reflect(TypeBuilder<ToggleShipType>& type) {
    // If a member is inherited, its address has the base class's pointer type; the cast turns it
    // into a member pointer of this class, as the type builder expects.
    type.Field("filterType", static_cast<ShipTypeFlag ToggleShipType::*>(&ToggleShipType::filterType));
}

// Depends on a child object named exactly "Label". Without it the toggle still works, but its
// caption is not recoloured.
Label* ToggleShipType::_text() const {
    Object* child = GetObject().Find("Label");
    return child ? child->GetComponent<Label>() : nullptr;
}

FilterPopupBase* ToggleShipType::_popup() const {
    return PopupTwoUp(GetObject());
}

// Passes on which kind of toggle was tapped, not whether it is now on; the popup works on the
// toggles themselves.
void ToggleShipType::OnPointerClick(PointerEvent&) {
    if (FilterPopupBase* popup = _popup()) {
        popup->OnClickShipTypeFilterToggle(filterType == ShipTypeFlag::All);
    }
}

// Watches the state instead of the tap, so changes made by code, such as the popup's reset or
// `ShowRows`, recolour the caption too.
void ToggleShipType::Update() {
    const Toggle* toggle = GetComponent<Toggle>();
    if (!toggle) {
        return;
    }
    bool on = toggle->IsOn();
    // Once the caption matches the state, the label is neither looked up nor written again until
    // the toggle changes.
    if (shownOn == on) {
        return;
    }
    shownOn = on;
    if (Label* label = _text()) {
        label->color = on ? _selectedColor : Color{1, 1, 1, 1};
    }
}

void ToggleFleet::Reflect(TypeBuilder<ToggleFleet>& type) {
    type.Field("filterType", static_cast<FleetTypeFlag ToggleFleet::*>(&ToggleFleet::filterType));
}

FilterPopupBase* ToggleFleet::_popup() const {
    return PopupTwoUp(GetObject());
}

// Same path as a ship-type tap, but into the fleet row; this class does no recolouring here.
void ToggleFleet::OnPointerClick(PointerEvent&) {
    if (FilterPopupBase* popup = _popup()) {
        popup->OnClickFleetFilterToggle(filterType == FleetTypeFlag::All);
    }
}

// Carries only a value: there is no tap handler here, and the popup finds the chosen toggle
// through `ChosenSort`.
void ToggleShipSort::Reflect(TypeBuilder<ToggleShipSort>& type) {
    type.Field("sort", &ToggleShipSort::sort);
}

void ToggleEquipOrder::Reflect(TypeBuilder<ToggleEquipOrder>& type) {
    type.Field("equipOrder", &ToggleEquipOrder::equipOrder);
}

void ToggleEquipInUseFilter::Reflect(TypeBuilder<ToggleEquipInUseFilter>& type) {
    type.Field("inUse", &ToggleEquipInUseFilter::inUse);
}

void ToggleEquipType::Reflect(TypeBuilder<ToggleEquipType>& type) {
    type.Field("equipType", &ToggleEquipType::equipType);
}

} // namespace zorvan
