#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// The presentation and battle extras of one ship picture (`Id` is a ship id, or a skin id whose picture has its
/// own row). Each placement has an offset and a scale: the unnumbered columns frame the picture normally, 1 beside
/// the admiral's support, 2 as the secretary, 3 in the gacha; a scale of 0 or less means 1. Delays are thousandths.
struct ShipExtra : BaseData {
    int32_t AttackDelay = 0;
    int32_t ThrowDelay = 0;
    bool HasLayeredModel = false;
    bool HasVoice = false;
    float PosX = 0.0f;
    float PosY = 0.0f;
    float Scale = 0.0f;
    float PosX1 = 0.0f;
    float PosY1 = 0.0f;
    float Scale1 = 0.0f;
    float PosX2 = 0.0f;
    float PosY2 = 0.0f;
    float Scale2 = 0.0f;
    float PosX3 = 0.0f;
    float PosY3 = 0.0f;
    float Scale3 = 0.0f;
    std::string CV;

    static constexpr std::string_view TableName = "ShipExtra";
    static const RecordColumns<ShipExtra>& Columns();
};

} // namespace zorvan
