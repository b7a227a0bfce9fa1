/*
 * Owns one SQLite statement and turns its error codes into exceptions. The usual path is `Bind`,
 * then `Step` until it returns false, reading columns after each true; `Reset` opens another
 * round. Moving hands the statement over and leaves null behind, so it is finalised once.
 */
#include "platform/DatabaseStatement.h"

#include "platform/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <utility>

namespace zorvan {

DatabaseStatement::DatabaseStatement(sqlite3_stmt* statement, const std::string* path)
    : statement(statement), path(path) {}

DatabaseStatement::DatabaseStatement(DatabaseStatement&& other) noexcept
    : statement(std::exchange(other.statement, nullptr)), path(other.path) {}

DatabaseStatement& DatabaseStatement::operator=(DatabaseStatement&& other) noexcept {
    if (this != &other) {
        // The statement held so far is released before the new one is taken; finalising null does
        // nothing.
        sqlite3_finalize(statement);
        statement = std::exchange(other.statement, nullptr);
        path = other.path;
    }
    return *this;
}

DatabaseStatement::~DatabaseStatement() {
    sqlite3_finalize(statement);
}

// The message belongs to the connection, not the statement, so it must be read before another call
// on that connection replaces it.
void DatabaseStatement::Fail() const {
    sqlite3* db = sqlite3_db_handle(statement);
    throw DatabaseError(fmt::format("Database {}: {}", *path, sqlite3_errmsg(db)));
}

// A statement that has been stepped must be reset before it is bound again, or SQLite refuses the
// call and this throws.
DatabaseStatement& DatabaseStatement::Bind(int index, const DatabaseValue& value) {
    int result = std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return sqlite3_bind_null(statement, index);
            } else if constexpr (std::is_same_v<V, int64_t>) {
                return sqlite3_bind_int64(statement, index, v);
            } else if constexpr (std::is_same_v<V, double>) {
                return sqlite3_bind_double(statement, index, v);
            } else {
                // `SQLITE_TRANSIENT` makes SQLite copy the text, since the value may be a
                // temporary that is gone before `Step`. The length is passed, so zero bytes inside
                // are kept.
                return sqlite3_bind_text(statement, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
            }
        },
        value);
    if (result != SQLITE_OK) {
        Fail();
    }
    return *this;
}

bool DatabaseStatement::Step() {
    int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    Fail();
}

void DatabaseStatement::Reset() {
    // The return value is ignored because it repeats the error of the last step, which `Step` has
    // already thrown.
    sqlite3_reset(statement);
}

int DatabaseStatement::ColumnCount() const {
    return sqlite3_column_count(statement);
}

std::string_view DatabaseStatement::ColumnName(int column) const {
    const char* name = sqlite3_column_name(statement, column);
    return name != nullptr ? std::string_view(name) : std::string_view();
}

bool DatabaseStatement::IsNull(int column) const {
    // Ask this before reading the column as another type, because SQLite leaves the type undefined
    // after a conversion. The number accessors return 0 for NULL, so only this tells the two
    // apart.
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

int64_t DatabaseStatement::Int64(int column) const {
    return sqlite3_column_int64(statement, column);
}

double DatabaseStatement::Double(int column) const {
    return sqlite3_column_double(statement, column);
}

std::string DatabaseStatement::Text(int column) const {
    // The text is fetched before its size, so that the byte count belongs to the UTF-8 form. NULL
    // yields an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) {
        return {};
    }
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

} // namespace zorvan
