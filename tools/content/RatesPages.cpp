/*
 * Works out from the master tables the text that states a pool's odds, and checks that the copied
 * web pages contain it. The check walks the gacha rows, derives each one's page path, finds that
 * path among the layout's copied files and reads the page from the output folder, so the copies
 * must already be written there. Pages are searched for the generated lines byte for byte: a
 * change to the format, the rounding or a piece's name calls for new pages as well.
 */
#include "RatesPages.h"

#include "core/AtomicFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace zorvan::content {

namespace fs = std::filesystem;

namespace {

/// The gacha types up to this one build ships; the plain equipment development, the next, shows no rates button.
constexpr int64_t LastShipType = 4;
// Skipped by the check. A higher type is checked again, as an equipment gacha, because only types
// up to `LastShipType` count as ships.
constexpr int64_t PlainEquipmentType = 5;

// One distinct id of a pool, with the weights of all its rows added up.
struct Piece {
    int64_t id = 0;
    double weight = 0;
};

// Reads a number that may be stored as a real or as an integer: 2.5 comes back as it is, an
// integer 3 as 3.0. An unknown column gives 0. `row` must belong to `table`, whose column index is
// used to reach the cell.
double Real(const MasterTables::Table& table, const MasterTables::Row& row, std::string_view column) {
    auto it = table.columnIndex.find(column);
    if (it == table.columnIndex.end()) {
        return 0;
    }
    const DatabaseValue& value = row.values[it->second];
    if (const double* real = std::get_if<double>(&value)) {
        return *real;
    }
    return static_cast<double>(table.Int(row, column));
}

// Counts matches that do not overlap. `part` must not be empty, or the search would never move on.
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

} // namespace

std::string RatesPagePath(bool shipGacha, int64_t gachaTableId) {
    return fmt::format("{}_gacha_rate_forgame/{}.html", shipGacha ? "ship" : "equip", gachaTableId);
}

// Gives no lines when a table is missing, no row names the pool, or its weights add up to zero.
std::vector<std::string> RatesLines(const MasterTables& tables, bool shipGacha, int64_t gachaTableId) {
    const MasterTables::Table* pool = tables.Find(shipGacha ? "ShipBuild" : "EquipmentBuild");
    const MasterTables::Table* pieces = tables.Find(shipGacha ? "Ship" : "Equipment");
    const char* idColumn = shipGacha ? "ShipId" : "EquipmentId";
    const char* nameColumn = shipGacha ? "ShipName" : "Name";
    if (!pool || !pieces) {
        return {};
    }
    // Ship builds draw by the rows' weights, equipment developments each row alike; a piece named twice is drawn
    // by both of its rows.
    std::vector<Piece> drawn;
    double total = 0;
    for (const MasterTables::Row& row : pool->rows) {
        if (pool->Int(row, "GachaTableId") != gachaTableId) {
            continue;
        }
        double weight = 1;
        if (shipGacha) {
            // A negative weight counts as 0, so it cannot lower the total; its piece is still
            // listed.
            weight = std::max(0.0, Real(*pool, row, "Weight"));
        }
        total += weight;
        int64_t id = pool->Int(row, idColumn);
        // A linear search keeps the pieces in the order the pool first names them, which is the
        // order the page lists them in.
        auto same = std::find_if(drawn.begin(), drawn.end(), [&](const Piece& piece) { return piece.id == id; });
        if (same != drawn.end()) {
            same->weight += weight;
        } else {
            drawn.push_back({id, weight});
        }
    }
    // The total is the divisor of every share below, so it must be above zero from here on.
    if (drawn.empty() || total <= 0) {
        return {};
    }
    std::map<int64_t, std::vector<Piece>, std::greater<>> byRarity;
    for (const Piece& piece : drawn) {
        const MasterTables::Row* row = pieces->Find(piece.id);
        // A piece without a row in its own table goes under rarity 0 and is shown by its id.
        byRarity[row ? pieces->Int(*row, "Rarity") : 0].push_back(piece);
    }
    auto name = [&](const Piece& piece) {
        const MasterTables::Row* row = pieces->Find(piece.id);
        return row ? pieces->Text(*row, nameColumn) : std::to_string(piece.id);
    };
    std::vector<std::string> lines;
    for (const auto& [rarity, group] : byRarity) {
        double share = 0;
        for (const Piece& piece : group) {
            share += piece.weight;
        }
        // One figure per rarity is enough only if all its pieces weigh the same. In an equipment
        // pool a piece named twice weighs 2 against the others' 1, so its rarity shows a share for
        // each piece.
        bool alike = std::all_of(group.begin(), group.end(),
                                 [&](const Piece& piece) { return piece.weight == group.front().weight; });
        std::string names;
        for (const Piece& piece : group) {
            names += (names.empty() ? "" : "、") + name(piece);
            if (!alike) {
                names += fmt::format("（{:.3f}%）", piece.weight * 100 / total);
            }
        }
        // Ships weighing 3 and 1 at rarity 3 and one weighing 4 at rarity 2 make a total of 8: ★3
        // has 50.00% with 37.500% and 12.500% behind the names, ★2 has 50.00% with 50.000% for
        // each ship.
        lines.push_back(alike ? fmt::format("★{}  {:.2f}%（1{}あたり {:.3f}%）  {}", rarity, share * 100 / total,
                                            shipGacha ? "隻" : "種", group.front().weight * 100 / total, names)
                              : fmt::format("★{}  {:.2f}%  {}", rarity, share * 100 / total, names));
    }
    return lines;
}

void CheckRatesPages(const MasterTables& tables, const ContentLayout& layout, const fs::path& out,
                     std::vector<Diagnostic>& errors) {
    const MasterTables::Table* builds = tables.Find("Build");
    if (!builds) {
        return;
    }
    std::map<std::string, const ContentLayout::CopiedFile*> copied;
    for (const ContentLayout::CopiedFile& file : layout.copiedFiles) {
        copied[file.to] = &file;
    }
    std::map<std::string, bool> checked;
    for (const MasterTables::Row& row : builds->rows) {
        int64_t type = builds->Int(row, "GachaType");
        if (builds->Int(row, "IsAvailable") == 0 || type == PlainEquipmentType) {
            continue;
        }
        bool ships = type <= LastShipType;
        int64_t tableId = builds->Int(row, "GachaTableId");
        std::string page = "Web/" + RatesPagePath(ships, tableId);
        auto found = copied.find(page);
        // Tested before the repeat check below, so every gacha that lacks its page gets an error
        // at its own row, even when several share a pool.
        if (found == copied.end()) {
            errors.push_back({builds->file, row.line,
                              fmt::format("gacha {} shows the rates button, but no Copy writes its page {}",
                                          builds->Int(row, "Id"), page)});
            continue;
        }
        // Gachas that share a pool share its page; its contents are compared once, so a wrong page
        // is not reported again for each of them.
        if (!checked.emplace(page, true).second) {
            continue;
        }
        std::error_code failed;
        std::optional<std::string> text = ReadFile(out / page, failed);
        if (!text) {
            continue; // the copy has reported it
        }
        std::vector<std::string> lines = RatesLines(tables, ships, tableId);
        for (const std::string& line : lines) {
            if (text->find(line) == std::string::npos) {
                errors.push_back({layout.file, found->second->line,
                                  fmt::format("{} does not state the rates of pool {}: \"{}\" is missing",
                                              found->second->from, tableId, line)});
            }
        }
        // The search above finds only lines that are missing. A rarity the pool does not draw
        // shows up as a surplus ★, since each generated line starts with one; the page must
        // therefore use ★ for nothing else.
        if (size_t stated = Count(*text, "★"); stated != lines.size()) {
            errors.push_back({layout.file, found->second->line,
                              fmt::format("{} states {} rarities, but pool {} draws {}", found->second->from, stated,
                                          tableId, lines.size())});
        }
    }
}

} // namespace zorvan::content
