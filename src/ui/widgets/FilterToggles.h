#pragma once

#include "data/BattleEnums.h"
#include "data/ShipType.h"
#include "data/state/ships/EquipTempData.h"
#include "data/state/title/PlayerTempData.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/render/Color.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Reflection.h"
#include "framework/GameDefine.h"

#include <optional>
#include <string_view>

namespace zorvan {

class Label;
class FilterPopupBase;

/// A toggle of a filter row carries the value it stands for: a ship type, a fleet, a sort order. The value is set in
/// the template; what a tap does is the derived toggle's business.
template <typename T>
class ToggleFilterType : public Component, public PointerClickHandler {
public:
    T filterType{};

    void OnPointerClick(PointerEvent& event) override = 0;
};

/// A ship-type toggle: a tap reaches the filter popup two levels up, and its "Label" shows the state in colour.
class ToggleShipType : public ToggleFilterType<ShipTypeFlag> {
public:
    static constexpr Color _selectedColor{0, 60.0f / 255, 100.0f / 255, 1};

    /// The label of the child object "Label".
    Label* _text() const;
    /// The filter popup on the toggle's grandparent.
    FilterPopupBase* _popup() const;

    void OnPointerClick(PointerEvent& event) override;

    static void Reflect(TypeBuilder<ToggleShipType>& type);

protected:
    void Update() override;

private:
    std::optional<bool> shownOn;
};

/// A fleet toggle: a tap reaches the filter popup two levels up.
class ToggleFleet : public ToggleFilterType<FleetTypeFlag> {
public:
    FilterPopupBase* _popup() const;

    void OnPointerClick(PointerEvent& event) override;

    static void Reflect(TypeBuilder<ToggleFleet>& type);
};

/// The value a sort or filter toggle stands for; the feature popups read the one of the toggle that is on.
class ToggleShipSort : public Component {
public:
    PlayerTempData::eSort sort = PlayerTempData::eSort::Rarity;
    static void Reflect(TypeBuilder<ToggleShipSort>& type);
};

class ToggleEquipOrder : public Component {
public:
    EquipTempData::eFirstType equipOrder = EquipTempData::eFirstType::Rarity;
    static void Reflect(TypeBuilder<ToggleEquipOrder>& type);
};

class ToggleEquipInUseFilter : public Component {
public:
    EquipTempData::eEquipInUse inUse = EquipTempData::eEquipInUse::All;
    static void Reflect(TypeBuilder<ToggleEquipInUseFilter>& type);
};

class ToggleEquipType : public Component {
public:
    GameDefine::eEquipType equipType = GameDefine::eEquipType::All;
    static void Reflect(TypeBuilder<ToggleEquipType>& type);
};

// Templates name the values: filterType="DD", sort="Level", inUse="NotInUse".
template <>
struct EnumText<ShipTypeFlag> {
    static std::optional<ShipTypeFlag> Parse(std::string_view text);
};
template <>
struct EnumText<FleetTypeFlag> {
    static std::optional<FleetTypeFlag> Parse(std::string_view text);
};
template <>
struct EnumText<PlayerTempData::eSort> {
    static std::optional<PlayerTempData::eSort> Parse(std::string_view text);
};
template <>
struct EnumText<EquipTempData::eFirstType> {
    static std::optional<EquipTempData::eFirstType> Parse(std::string_view text);
};
template <>
struct EnumText<EquipTempData::eEquipInUse> {
    static std::optional<EquipTempData::eEquipInUse> Parse(std::string_view text);
};
template <>
struct EnumText<GameDefine::eEquipType> {
    static std::optional<GameDefine::eEquipType> Parse(std::string_view text);
};

} // namespace zorvan
