#pragma once

#include "platform/DatabaseStatement.h"

#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace zorvan {

/// A failure of the database engine. The message names the file and the engine's own words.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One connection to an SQLite file. Values always travel as bound parameters, never inside SQL text.
class Database {
public:
    enum class Mode {
        ReadOnly,  ///< the file must exist; nothing can be written
        ReadWrite, ///< the file must exist
        Create,    ///< read and write, creating the file when it is missing
    };

    /// Opens `path` and reads its schema, so that a missing, foreign or damaged file fails here and not at the
    /// first query. Throws `DatabaseError`.
    Database(std::string path, Mode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    DatabaseStatement Prepare(std::string_view sql);

    /// Runs statements that take no parameters and return no rows (schema set-up in tools and tests).
    void Execute(std::string_view sql);

    const std::string& Path() const { return path; }

    /// Quotes a table or column name for SQL text. Only names chosen by the program may pass through here.
    static std::string QuoteName(std::string_view name);

private:
    std::string path;
    sqlite3* handle = nullptr;
};

} // namespace zorvan
