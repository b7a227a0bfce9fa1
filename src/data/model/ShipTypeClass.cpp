/*
 * Keeps fixed tables of the ship types, their colours and their names, each built on first use and
 * shared from then on. `ToFlag` turns a type into one bit, and `Split` takes a mask apart by
 * testing those same bits. `ToColor` and `GetName` look a type up and fall back to grey or an
 * empty string when the table has no entry.
 */
#include "data/model/ShipTypeClass.h"

#include "data/UILanguage.h"

namespace zorvan {

// `Split` walks this list, so a type left out here never comes out of a mask, even when its bit is
// set.
const std::vector<ShipType>& ShipTypeClass::All() {
    static const std::vector<ShipType> all{ShipType::DD, ShipType::CL, ShipType::CA,
                                           ShipType::BC, ShipType::BB, ShipType::CV};
    return all;
}

const std::map<ShipType, glm::vec4>& ShipTypeClass::ColorDict() {
    static const std::map<ShipType, glm::vec4> colors{
        {ShipType::DD, {0.0f, 1.0f, 1.0f, 1.0f}},
        {ShipType::CL, {0.0f, 1.0f, 0.0f, 1.0f}},
        {ShipType::CA, {1.0f, 0.92156863f, 0.015686275f, 1.0f}},
        {ShipType::BC, {1.0f, 0.5f, 0.0f, 1.0f}},
        {ShipType::BB, {1.0f, 0.0f, 0.0f, 1.0f}},
        {ShipType::CV, {1.0f, 0.0f, 1.0f, 1.0f}},
    };
    return colors;
}

const std::map<ShipType, std::string>& ShipTypeClass::NameDict() {
    // The texts from the text table are taken once, on first use.
    static const std::map<ShipType, std::string> names{
        {ShipType::DD, ZorvanUtility::GetUILanuage(TextId::property0067)},
        {ShipType::CL, ZorvanUtility::GetUILanuage(TextId::property0068)},
        {ShipType::CA, ZorvanUtility::GetUILanuage(TextId::property0069)},
        {ShipType::BC, ZorvanUtility::GetUILanuage(TextId::property0070)},
        {ShipType::BB, ZorvanUtility::GetUILanuage(TextId::property0071)},
        {ShipType::CV, ZorvanUtility::GetUILanuage(TextId::property0072)},
    };
    return names;
}

ShipTypeFlag ShipTypeClass::ToFlag(ShipType type) {
    // Keeps the shift within 0 to 31, since shifting a 32-bit value by 32 or more is undefined. A
    // value of 3 gives 8; 33 wraps to 1 and gives 2.
    auto shift = static_cast<uint32_t>(type) & 31u;
    return static_cast<ShipTypeFlag>(static_cast<int32_t>(1u << shift));
}

std::vector<ShipType> ShipTypeClass::Split(ShipTypeFlag flag) {
    std::vector<ShipType> types;
    auto mask = static_cast<int32_t>(flag);
    for (ShipType type : All()) {
        auto bit = static_cast<int32_t>(ToFlag(type));
        // Comparing with `bit` also holds for bit 31, where both sides are negative and a test for
        // above zero would fail.
        if ((mask & bit) == bit) {
            types.push_back(type);
        }
    }
    return types;
}

glm::vec4 ShipTypeClass::ToColor(ShipType type) {
    auto found = ColorDict().find(type);
    return found == ColorDict().end() ? glm::vec4(0.5f, 0.5f, 0.5f, 1.0f) : found->second;
}

std::string ShipTypeClass::GetName(ShipType type) {
    auto found = NameDict().find(type);
    return found == NameDict().end() ? std::string() : found->second;
}

} // namespace zorvan
