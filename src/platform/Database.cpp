/*
 * Opens an SQLite connection, checks the file, and hands out prepared statements. The constructor
 * runs its check through `Prepare`, so a connection that exists has passed it. Statements keep a
 * pointer to this object's path for their messages, which is one more reason they must not outlive
 * it. Engine errors leave as `DatabaseError`.
 */
#include "platform/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace zorvan {

namespace {

int OpenFlags(Database::Mode mode) {
    // No URI names: a path is always just a path.
    switch (mode) {
    case Database::Mode::ReadOnly:
        return SQLITE_OPEN_READONLY;
    case Database::Mode::ReadWrite:
        return SQLITE_OPEN_READWRITE;
    case Database::Mode::Create:
        return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    return SQLITE_OPEN_READONLY;
}

} // namespace

Database::Database(std::string path, Mode mode) : path(std::move(path)) {
    // `SQLITE_OPEN_NOMUTEX` turns off SQLite's locking for this connection, so two threads must
    // not use it at the same time.
    int result = sqlite3_open_v2(this->path.c_str(), &handle, OpenFlags(mode) | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        // SQLite may hand back a handle even when opening failed. The message is read from it
        // first, then the handle is closed; it is null only when no memory could be had for it.
        std::string message = handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(result);
        sqlite3_close(handle);
        handle = nullptr;
        throw DatabaseError(fmt::format("Database {}: cannot open: {}", this->path, message));
    }
    sqlite3_extended_result_codes(handle, 1);
    try {
        // SQLite reads nothing until the first statement; a quick check walks every page, so a foreign file, a
        // truncated download or a broken page fails now.
        DatabaseStatement check = Prepare("PRAGMA quick_check(1)");
        if (!check.Step() || check.Text(0) != "ok") {
            throw DatabaseError(fmt::format("Database {}: damaged: {}", this->path, check.Text(0)));
        }
    } catch (...) {
        // The destructor does not run after a throw here, so the handle is closed by hand. The
        // check statement is already finalised by then, which the close needs to succeed.
        sqlite3_close(handle);
        handle = nullptr;
        throw;
    }
}

Database::~Database() {
    sqlite3_close(handle);
}

DatabaseStatement Database::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (result != SQLITE_OK) {
        throw DatabaseError(fmt::format("Database {}: {} in \"{}\"", path, sqlite3_errmsg(handle), sql));
    }
    return DatabaseStatement(statement, &path);
}

void Database::Execute(std::string_view sql) {
    char* error = nullptr;
    // `sqlite3_exec` wants a terminated string, which a view does not promise.
    std::string text(sql);
    if (sqlite3_exec(handle, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error != nullptr ? error : sqlite3_errmsg(handle);
        sqlite3_free(error);
        throw DatabaseError(fmt::format("Database {}: {}", path, message));
    }
}

// Doubles each quote inside the name, so a"b becomes "a""b" and still reads as one identifier.
std::string Database::QuoteName(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

} // namespace zorvan
