#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"
#include "framework/GameDefine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One content line of a package; the package's title, icon, rarity and text come from its first row.
struct ItemPackage : BaseData {
    int32_t PackageId = 0;
    int32_t Rarity = 0;
    std::string Title;
    int32_t Icon = 0;
    GameDefine::eShopGoodsType ItemType{};
    int32_t ItemId = 0;
    int32_t Num = 0;
    std::string Desc;

    static constexpr std::string_view TableName = "ItemPackage";
    static const RecordColumns<ItemPackage>& Columns();
};

} // namespace zorvan
