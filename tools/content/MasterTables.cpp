/*
 * Builds the master database from a folder of CSV files, one for each schema in MasterSchemas.
 * MasterTables::Read matches every header to its schema, converts the cells to typed values in
 * schema order and refuses missing or repeated Ids. It returns tables only when it added no
 * diagnostic, so WriteDatabase can create and fill them without checking again. The schemas live
 * in one static list that each Table points into, and Int, Text and Find read the loaded rows by
 * column name or Id.
 */
#include "MasterTables.h"

#include "Csv.h"
#include "core/AtomicFile.h"
#include "data/master/MasterDataManager.h"
#include "platform/Database.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <set>

namespace zorvan::content {
namespace {

// `T` has to supply TableName and Columns(). The order of its columns becomes the order of a row's
// values and of the database's columns.
template <typename T>
TableSchema SchemaOf() {
    TableSchema schema;
    schema.name = std::string(T::TableName);
    for (const RecordColumn<T>& column : T::Columns().All()) {
        schema.columns.push_back({std::string(column.name), column.kind});
    }
    return schema;
}

template <typename... T>
std::vector<TableSchema> SchemasOf() {
    return {SchemaOf<T>()...};
}

// Returns nullopt for bad input alone, with `error` set. Text is taken as it stands, spaces
// included; a number is trimmed first, and a blank one gives a default DatabaseValue, which Int
// reads as 0.
std::optional<DatabaseValue> Parse(const std::string& cell, ColumnKind kind, std::string& error) {
    if (kind == ColumnKind::Text) {
        return cell;
    }
    std::string_view text = cell;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return DatabaseValue{};
    }
    if (kind == ColumnKind::Integer) {
        int64_t value = 0;
        // from_chars stops at the first character that does not fit, so the whole text must be
        // used up: 1.5 stops at the point and is refused. It takes no leading plus sign, and a
        // value beyond 64 bits comes back as an error code.
        auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (code != std::errc() || end != text.data() + text.size()) {
            error = fmt::format("'{}' is not a whole number", cell);
            return std::nullopt;
        }
        return value;
    }
    // strtod needs a terminated string, which a trimmed view does not promise, hence the copy.
    // errno is cleared first because strtod sets it on a range error but does not reset it; 1e999
    // is refused this way.
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) {
        error = fmt::format("'{}' is not a number", cell);
        return std::nullopt;
    }
    return value;
}

const char* SqlType(ColumnKind kind) {
    switch (kind) {
    case ColumnKind::Integer:
        return "INTEGER";
    case ColumnKind::Real:
        return "REAL";
    case ColumnKind::Text:
        return "TEXT";
    }
    return "";
}

} // namespace

// Built on first use and constant from then on. Table::schema points at its elements, so they must
// not move.
const std::vector<TableSchema>& MasterSchemas() {
    static const std::vector<TableSchema> schemas = [] {
        std::vector<TableSchema> all =
            SchemasOf<Ship, ShipExtra, Growth, Point, Item, Enemy, ShipExp, Player, ShipSkill, ShipStrength,
                      ShipStrengthCost, ShipStrengthMap, Harbor, Lane, Quest, Story, Expedition, Condition,
                      ShortMessage, Shop, ItemPackage, ShopTable, ItemDrop, EquipmentDrop, ShipDrop, Equipment,
                      EquipmentExp, Build, ShipBuild, EquipmentBuild, LoginBonus, ShipSkin, AircraftSkin, Conversation,
                      BGM, Event>();
        // Read by the server alone: the ships that an event lends as special supports on its harbor's lanes.
        all.push_back({"EventSupport",
                       {{"Id", ColumnKind::Integer},
                        {"EventId", ColumnKind::Integer},
                        {"HarborId", ColumnKind::Integer},
                        {"ShipId", ColumnKind::Integer},
                        {"Level", ColumnKind::Integer}}});
        return all;
    }();
    return schemas;
}

// A column that does not exist, a text and a blank cell all give 0, so 0 does not prove that a
// value was there. A real loses its fraction: 2.9 gives 2 and -2.9 gives -2.
int64_t MasterTables::Table::Int(const Row& row, std::string_view column) const {
    auto it = columnIndex.find(column);
    if (it == columnIndex.end()) {
        return 0;
    }
    const DatabaseValue& value = row.values[it->second];
    if (const int64_t* number = std::get_if<int64_t>(&value)) {
        return *number;
    }
    if (const double* real = std::get_if<double>(&value)) {
        return static_cast<int64_t>(*real);
    }
    return 0;
}

// Whole numbers come back as digits; an unknown column or a value of another kind, reals included,
// gives an empty text.
std::string MasterTables::Table::Text(const Row& row, std::string_view column) const {
    auto it = columnIndex.find(column);
    if (it == columnIndex.end()) {
        return {};
    }
    const DatabaseValue& value = row.values[it->second];
    if (const std::string* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const int64_t* number = std::get_if<int64_t>(&value)) {
        return std::to_string(*number);
    }
    return {};
}

// Searches row by row and returns a pointer into `rows`, which holds only while that vector is
// unchanged.
const MasterTables::Row* MasterTables::Table::Find(int64_t id) const {
    for (const Row& row : rows) {
        if (Int(row, "Id") == id) {
            return &row;
        }
    }
    return nullptr;
}

// A faulty table or row is reported and skipped while the rest is still read, so one run shows the
// problems of many files.
std::optional<MasterTables> MasterTables::Read(const std::filesystem::path& folder, const std::string& shownFolder,
                                               std::vector<Diagnostic>& diagnostics) {
    namespace fs = std::filesystem;
    size_t before = diagnostics.size();
    MasterTables result;
    std::set<std::string> known;
    for (const TableSchema& schema : MasterSchemas()) {
        known.insert(schema.name + ".csv");
        Table table;
        table.schema = &schema;
        table.file = shownFolder + "/" + schema.name + ".csv";
        std::error_code code;
        std::optional<std::string> text = ReadFile(folder / (schema.name + ".csv"), code);
        if (!text) {
            diagnostics.push_back({table.file, 0, "the master table " + schema.name + " has no source file"});
            continue;
        }
        std::optional<CsvTable> csv = CsvTable::Read(*text, table.file, diagnostics);
        if (!csv) {
            continue;
        }
        // Header: every column once, nothing else.
        std::vector<int> columnOfCell(csv->header.size(), -1);
        bool headerOk = true;
        // The file may list its columns in any order; columnOfCell maps a cell's position to its
        // schema column, with -1 for no match. An EventSupport header that starts ShipId,Id gives
        // 3 and 0.
        for (size_t cell = 0; cell < csv->header.size(); ++cell) {
            const std::string& name = csv->header[cell];
            auto found = std::find_if(schema.columns.begin(), schema.columns.end(),
                                      [&](const TableSchema::Column& column) { return column.name == name; });
            if (found == schema.columns.end()) {
                diagnostics.push_back({table.file, csv->headerLine,
                                       fmt::format("unknown column '{}' for the table {}", name, schema.name)});
                headerOk = false;
                continue;
            }
            auto index = static_cast<int>(found - schema.columns.begin());
            if (std::find(columnOfCell.begin(), columnOfCell.end(), index) != columnOfCell.end()) {
                diagnostics.push_back(
                    {table.file, csv->headerLine, fmt::format("the column '{}' is given twice", name)});
                headerOk = false;
            }
            columnOfCell[cell] = index;
        }
        for (size_t column = 0; column < schema.columns.size(); ++column) {
            if (std::find(columnOfCell.begin(), columnOfCell.end(), static_cast<int>(column)) == columnOfCell.end()) {
                diagnostics.push_back({table.file, csv->headerLine,
                                       fmt::format("the column '{}' is missing", schema.columns[column].name)});
                headerOk = false;
            }
        }
        // Past this point columnOfCell holds no -1, which the casts to size_t in the row loop rely
        // on.
        if (!headerOk) {
            continue;
        }
        // The index follows the schema and not the file, because row.values is stored in schema
        // order.
        for (size_t i = 0; i < schema.columns.size(); ++i) {
            table.columnIndex.emplace(schema.columns[i].name, i);
        }
        std::map<int64_t, int> ids;
        for (const CsvTable::Row& source : csv->rows) {
            Row row;
            row.line = source.line;
            // Sized to the whole schema up front, since cells are stored by column number and may
            // arrive out of order.
            row.values.resize(schema.columns.size());
            bool rowOk = true;
            for (size_t cell = 0; cell < source.cells.size(); ++cell) {
                const TableSchema::Column& column = schema.columns[static_cast<size_t>(columnOfCell[cell])];
                std::string error;
                std::optional<DatabaseValue> value = Parse(source.cells[cell], column.kind, error);
                if (!value) {
                    diagnostics.push_back({table.file, source.line, column.name + ": " + error});
                    rowOk = false;
                    continue;
                }
                row.values[static_cast<size_t>(columnOfCell[cell])] = std::move(*value);
            }
            if (!rowOk) {
                continue;
            }
            // Each schema must have an Id column, or at() throws. A blank cell passes Parse
            // without an error, so a missing Id is caught here.
            const DatabaseValue& id = row.values[table.columnIndex.at("Id")];
            if (!std::holds_alternative<int64_t>(id)) {
                diagnostics.push_back({table.file, source.line, "the row has no Id"});
                continue;
            }
            auto [previous, inserted] = ids.emplace(std::get<int64_t>(id), source.line);
            if (!inserted) {
                diagnostics.push_back(
                    {table.file, source.line,
                     fmt::format("the Id {} is taken by line {}", std::get<int64_t>(id), previous->second)});
                continue;
            }
            table.rows.push_back(std::move(row));
        }
        result.tables.push_back(std::move(table));
    }
    std::error_code code;
    // Finds CSV files that no schema asked for, so a misspelt name such as EventSupports.csv is
    // reported and not just ignored.
    for (fs::directory_iterator it(folder, code), end; it != end && !code; it.increment(code)) {
        std::string name = it->path().filename().string();
        if (it->path().extension() == ".csv" && !known.count(name)) {
            diagnostics.push_back(
                {shownFolder + "/" + name, 0, "no master table is called " + it->path().stem().string()});
        }
    }
    if (diagnostics.size() != before) {
        return std::nullopt;
    }
    return result;
}

// Builds the database beside the target under the extra ending .building and swaps it in when
// complete. Until then a failure leaves an existing database at `path` as it was.
bool MasterTables::WriteDatabase(const std::filesystem::path& path, std::vector<Diagnostic>& diagnostics) const {
    std::filesystem::path temp = path;
    temp += ".building";
    std::error_code code;
    // Clears what an interrupted build may have left, so this one does not start from a
    // half-filled file.
    std::filesystem::remove(temp, code);
    try {
        {
            // The inner block closes the database before ReplaceFile runs; Windows, for one, may
            // refuse to move a file that is still open.
            Database database(temp.string(), Database::Mode::Create);
            // Without a journal SQLite cannot roll back, which is acceptable for a file that is
            // thrown away on failure.
            database.Execute("PRAGMA journal_mode=OFF");
            // SQLite applies a page size to a database that is still empty, so this precedes the
            // first table.
            database.Execute("PRAGMA page_size=4096");
            // One transaction around all the inserts spares a commit for each row.
            database.Execute("BEGIN");
            for (const Table& table : tables) {
                // For EventSupport, quoting aside, this makes CREATE TABLE EventSupport (Id
                // INTEGER PRIMARY KEY, EventId INTEGER, ...) and an INSERT with five placeholders.
                // The INSERT names no columns, so row.values must match the schema in length and
                // order.
                std::string create = "CREATE TABLE " + Database::QuoteName(table.schema->name) + " (";
                std::string insert = "INSERT INTO " + Database::QuoteName(table.schema->name) + " VALUES (";
                for (size_t i = 0; i < table.schema->columns.size(); ++i) {
                    const TableSchema::Column& column = table.schema->columns[i];
                    create += (i ? ", " : "") + Database::QuoteName(column.name) + " " + SqlType(column.kind);
                    if (column.name == "Id") {
                        create += " PRIMARY KEY";
                    }
                    insert += i ? ", ?" : "?";
                }
                database.Execute(create + ")");
                DatabaseStatement statement = database.Prepare(insert + ")");
                for (const Row& row : table.rows) {
                    // SQLite accepts new bindings only after a statement that has been stepped is
                    // reset.
                    statement.Reset();
                    for (size_t i = 0; i < row.values.size(); ++i) {
                        // SQLite numbers its parameters from 1.
                        statement.Bind(static_cast<int>(i + 1), row.values[i]);
                    }
                    statement.Step();
                }
            }
            database.Execute("COMMIT");
        }
        std::error_code syncError;
        if (!ReplaceFile(temp, path, syncError)) {
            diagnostics.push_back({path.string(), 0, "cannot be replaced: " + syncError.message()});
            return false;
        }
    } catch (const std::exception& error) {
        // Unwinding has already closed the database here, so the unfinished file can be removed.
        diagnostics.push_back({path.string(), 0, error.what()});
        std::filesystem::remove(temp, code);
        return false;
    }
    return true;
}

// The pointer leads into this object's `tables` and is valid only as long as they are; an unknown
// name gives nullptr.
const MasterTables::Table* MasterTables::Find(std::string_view name) const {
    for (const Table& table : tables) {
        if (table.schema->name == name) {
            return &table;
        }
    }
    return nullptr;
}

} // namespace zorvan::content
