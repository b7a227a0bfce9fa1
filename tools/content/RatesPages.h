#pragma once

#include "ContentLayout.h"
#include "MasterTables.h"
#include "engine/scene/BuildContext.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorvan::content {

/// The path under the web page host of the rates page of a gacha's pool ("equip_gacha_rate_forgame/5.html").
std::string RatesPagePath(bool shipGacha, int64_t gachaTableId);

/// The lines by which a rates page states what a pool draws: one per rarity, rarest first, with the rarity's share of
/// a pull, the share of each of its pieces and their names in the pool's order ("★3  50.00%（1種あたり 25.000%）
/// 15.5cm三連装砲、61cm酸素魚雷"); the pieces of a rarity that weigh differently each carry their own share.
std::vector<std::string> RatesLines(const MasterTables& tables, bool shipGacha, int64_t gachaTableId);

/// Checks that every gacha whose screen shows the rates button (all but the plain equipment development) has its
/// pool's page among the files that `layout` copies to the web page host ("Web/..."), read from `out`, and that the
/// page states the rates the pool draws with, and no other rarity. A missing page is an error at the gacha's row; a
/// page with other rates, at the line that copies it.
void CheckRatesPages(const MasterTables& tables, const ContentLayout& layout, const std::filesystem::path& out,
                     std::vector<Diagnostic>& errors);

} // namespace zorvan::content
