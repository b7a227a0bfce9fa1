/*
 * Manages the single master data manager, its lazily opened connection and the check that a file
 * really is a master database. `instance()` makes the manager, `conn()` opens the file when a
 * cache or `CheckTables` first needs it, and `Close` discards both so that the next use starts
 * afresh. A separate helper parses integer lists held as text.
 */
#include "data/master/MasterDataManager.h"

#include "framework/GameDefine.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <charconv>
#include <stdexcept>

namespace zorvan {

namespace {

// Holds the one manager; null before first use and again after `Close`.
std::unique_ptr<MasterDataManager>& Slot() {
    static std::unique_ptr<MasterDataManager> manager;
    return manager;
}

template <typename... Record>
constexpr std::array<std::string_view, sizeof...(Record)> TableNamesOf() {
    return {Record::TableName...};
}

// Keep this list in step with the caches in the header: a record left out here is not checked by
// `CheckTables`.
constexpr auto MasterTables =
    TableNamesOf<Ship, ShipExtra, Growth, Point, Item, Enemy, ShipExp, Player, ShipSkill, ShipStrength,
                 ShipStrengthCost, ShipStrengthMap, Harbor, Lane, Quest, Story, Expedition, Condition, ShortMessage,
                 Shop, ItemPackage, ShopTable, ItemDrop, EquipmentDrop, ShipDrop, Equipment, EquipmentExp, Build,
                 ShipBuild, EquipmentBuild, LoginBonus, ShipSkin, AircraftSkin, Conversation, BGM, Event>();

std::string_view Trim(std::string_view text) {
    size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return {};
    }
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(start, end - start + 1);
}

} // namespace

const std::string& MasterDataManager::DatabasePath() {
    static const std::string path = [] {
        std::string folder = GameDefine::PersistentDataPath();
        // Adds a slash only where one is needed: `/data` and `/data/` give the same path, and an
        // empty folder leaves the bare file name.
        if (!folder.empty() && folder.back() != '/') {
            folder += '/';
        }
        return folder + std::string(FileName);
    }();
    return path;
}

MasterDataManager& MasterDataManager::instance() {
    auto& manager = Slot();
    if (!manager) {
        // The constructor is private, so `std::make_unique` could not call it.
        manager.reset(new MasterDataManager());
    }
    return *manager;
}

Database& MasterDataManager::conn() {
    if (!_conn) {
        _conn = std::make_unique<Database>(DatabasePath(), Database::Mode::ReadOnly);
    }
    return *_conn;
}

std::span<const std::string_view> MasterDataManager::TableNames() {
    return MasterTables;
}

void MasterDataManager::CheckTables() {
    Database& database = conn();
    std::vector<std::string_view> missing;
    {
        // Table names are matched as the engine matches them, case ignored.
        DatabaseStatement table =
            database.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
        for (std::string_view name : TableNames()) {
            // The one prepared statement serves every name, so it is reset before the next name is
            // bound.
            table.Reset();
            table.Bind(1, std::string(name));
            if (!table.Step()) {
                missing.push_back(name);
            }
        }
    }
    if (!missing.empty()) {
        // The path is copied first because `database` refers to the connection that the next line
        // destroys.
        std::string path = database.Path();
        _conn.reset();
        throw DatabaseError(
            fmt::format("Database {}: not a master database: no table {}", path, fmt::join(missing, ", ")));
    }
}

void MasterDataManager::Close() {
    auto& manager = Slot();
    // References taken earlier from `instance()` or `conn()` are invalid after this reset and must
    // be fetched again.
    if (manager && manager->_conn) {
        manager.reset();
    }
}

// Cuts at each comma and parses the trimmed pieces, so ` 3, +4` gives 3 and 4. Empty text and a
// trailing comma both yield an empty piece and throw.
std::vector<int32_t> MasterDataManager::StringToIntList(std::string_view options) {
    std::vector<int32_t> values;
    size_t start = 0;
    while (true) {
        size_t end = options.find(',', start);
        std::string_view piece = Trim(options.substr(start, end == std::string_view::npos ? end : end - start));
        // `std::from_chars` takes no plus sign, so one is removed, but only before a digit; `+-5`
        // is still rejected.
        if (piece.size() > 1 && piece[0] == '+' && piece[1] >= '0' && piece[1] <= '9') {
            piece.remove_prefix(1);
        }
        int32_t value = 0;
        auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // Parsing must use up the whole piece: `12a` stops after 12 and fails, and 2147483648
        // fails as out of range.
        if (piece.empty() || error != std::errc() || last != piece.data() + piece.size()) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a list of integers", options));
        }
        values.push_back(value);
        if (end == std::string_view::npos) {
            return values;
        }
        start = end + 1;
    }
}

} // namespace zorvan
