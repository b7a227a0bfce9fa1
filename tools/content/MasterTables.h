#pragma once

#include "data/master/RecordColumns.h"
#include "engine/scene/BuildContext.h"
#include "platform/DatabaseStatement.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan::content {

/// The columns of one master table, taken from its record's column list.
struct TableSchema {
    struct Column {
        std::string name;
        ColumnKind kind;
    };
    std::string name;
    std::vector<Column> columns;
};

/// The 36 master tables, in the master data manager's order, then the table that only the server reads.
const std::vector<TableSchema>& MasterSchemas();

/// The master tables read from their text sources, one CSV file per table named after it ("Ship.csv"), whose
/// header row names every column of the record once, in any order.
class MasterTables {
public:
    struct Row {
        int line = 0;
        /// By the schema's column order.
        std::vector<DatabaseValue> values;
    };
    struct Table {
        const TableSchema* schema = nullptr;
        /// The source file, as messages name it.
        std::string file;
        std::vector<Row> rows;
        std::map<std::string, size_t, std::less<>> columnIndex;

        /// The value of a column as an integer (0 for an empty cell, or a column that holds text).
        int64_t Int(const Row& row, std::string_view column) const;
        std::string Text(const Row& row, std::string_view column) const;
        /// The row whose `Id` is `id`, or null.
        const Row* Find(int64_t id) const;
    };

    /// Reads every table of `folder`. A missing table, an unknown or missing column, a value of the wrong kind,
    /// a missing or repeated `Id`, or a file that is no table, is an error naming the file and line.
    static std::optional<MasterTables> Read(const std::filesystem::path& folder, const std::string& shownFolder,
                                            std::vector<Diagnostic>& diagnostics);

    /// Writes the database file atomically; every table has the integer primary key `Id`.
    bool WriteDatabase(const std::filesystem::path& path, std::vector<Diagnostic>& diagnostics) const;

    const Table* Find(std::string_view name) const;
    const std::vector<Table>& Tables() const { return tables; }

private:
    std::vector<Table> tables;
};

} // namespace zorvan::content
