#pragma once

#include "data/ShipType.h"

#include <glm/vec4.hpp>

#include <map>
#include <string>
#include <vector>

namespace zorvan {

/// The ship types with their names, colours and bits in a type mask.
class ShipTypeClass {
public:
    /// `DD` to `CV`.
    static const std::vector<ShipType>& All();
    static const std::map<ShipType, glm::vec4>& ColorDict();
    static const std::map<ShipType, std::string>& NameDict();

    /// 1 shifted left by the value modulo 32.
    static ShipTypeFlag ToFlag(ShipType type);
    /// The types of `All`, in its order, whose flag `flag` holds.
    static std::vector<ShipType> Split(ShipTypeFlag flag);
    static bool IsCV(ShipType type) { return type == ShipType::CV; }
    /// Grey for `None` and values outside the table.
    static glm::vec4 ToColor(ShipType type);
    static std::string GetName(ShipType type);
};

} // namespace zorvan
