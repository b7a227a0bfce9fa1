#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3_stmt;

namespace zorvan {

/// A value bound to a statement parameter.
using DatabaseValue = std::variant<std::monostate, int64_t, double, std::string>;

/// A prepared statement of a `Database`. `Step` walks its rows; the column accessors read the current one.
/// The statement must not outlive its database.
class DatabaseStatement {
public:
    DatabaseStatement(DatabaseStatement&& other) noexcept;
    DatabaseStatement& operator=(DatabaseStatement&& other) noexcept;
    DatabaseStatement(const DatabaseStatement&) = delete;
    DatabaseStatement& operator=(const DatabaseStatement&) = delete;
    ~DatabaseStatement();

    /// Binds parameter `index` (1-based, as SQLite counts them).
    DatabaseStatement& Bind(int index, const DatabaseValue& value);

    /// Moves to the next row; false once the rows are done. Throws `DatabaseError`.
    bool Step();

    /// Starts the statement again with the same bindings.
    void Reset();

    int ColumnCount() const;
    std::string_view ColumnName(int column) const;
    bool IsNull(int column) const;
    int64_t Int64(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;
    DatabaseStatement(sqlite3_stmt* statement, const std::string* path);
    [[noreturn]] void Fail() const;

    sqlite3_stmt* statement = nullptr;
    const std::string* path = nullptr;
};

} // namespace zorvan
