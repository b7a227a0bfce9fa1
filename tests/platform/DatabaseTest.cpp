/*
 * Runs the SQLite wrapper against a real database file in a temporary folder of its own for each
 * test. A test that needs data first calls MakeTable, which opens the database, fills it and
 * closes it again, and then reopens the same path read-only. Errors are expected as DatabaseError,
 * and a shared helper looks for one given part in the message, either the file name or the cause.
 */
#include "platform/Database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace zorvan {
namespace {

namespace fs = std::filesystem;

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test deletes its whole folder at the end, so the random number keeps tests that run
        // at the same time apart.
        dir = fs::temp_directory_path() / ("zorvan-db-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        path = (dir / "test.db").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    void MakeTable() {
        Database db(path, Database::Mode::Create);
        // Doubled quotes are SQL escapes: row 2 holds it's and row 3 holds x' OR '1'='1. Row 2 has
        // no Rate, for the NULL check.
        db.Execute("CREATE TABLE T (Id INTEGER PRIMARY KEY, Name TEXT, Rate REAL);"
                   "INSERT INTO T VALUES (1, 'plain', 0.5), (2, 'it''s', NULL), (3, 'x'' OR ''1''=''1', 2);");
    }

    // An exception of another type is not caught here and fails the test through gtest.
    void Expect(const std::function<void()>& fn, const std::string& part) {
        try {
            fn();
            ADD_FAILURE() << "no error, expected one with " << part;
        } catch (const DatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }

    fs::path dir;
    std::string path;
};

TEST_F(DatabaseTest, BoundTextIsComparedAsAValue) {
    MakeTable();
    Database db(path, Database::Mode::ReadOnly);
    auto find = [&](const std::string& name) {
        DatabaseStatement s = db.Prepare("SELECT Id FROM T WHERE Name = ?");
        // Parameters count from 1, while the columns read below count from 0.
        s.Bind(1, name);
        std::vector<int64_t> ids;
        while (s.Step()) {
            ids.push_back(s.Int64(0));
        }
        return ids;
    };
    EXPECT_EQ(find("it's"), std::vector<int64_t>{2});
    // Text that would change a spliced query matches only the row that holds exactly that text.
    EXPECT_EQ(find("x' OR '1'='1"), std::vector<int64_t>{3});
    // Spliced into the query this would read Name = '' OR 1=1 and return all three rows; bound, it
    // equals no name.
    EXPECT_TRUE(find("' OR 1=1 --").empty());

    DatabaseStatement s = db.Prepare("SELECT Id, Name, Rate FROM T WHERE Id = ?");
    s.Bind(1, int64_t{2});
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.ColumnCount(), 3);
    EXPECT_EQ(s.ColumnName(1), "Name");
    EXPECT_EQ(s.Text(1), "it's");
    EXPECT_TRUE(s.IsNull(2));
    // Id is the primary key, so there is no second row and this step reports the end.
    EXPECT_FALSE(s.Step());
}

TEST_F(DatabaseTest, ReadOnlyRefusesWrites) {
    MakeTable();
    Database db(path, Database::Mode::ReadOnly);
    Expect([&] { db.Execute("DELETE FROM T"); }, "test.db");
    // The refused write must leave the connection usable and the three rows in place.
    DatabaseStatement s = db.Prepare("SELECT count(*) FROM T");
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.Int64(0), 3);
}

TEST_F(DatabaseTest, BadFilesFailAtOpeningAndNameTheFile) {
    // Missing: read-only never creates the file.
    Expect([&] { Database db(path, Database::Mode::ReadOnly); }, "test.db");
    EXPECT_FALSE(fs::exists(path));

    // Not a database at all.
    {
        std::ofstream out(path, std::ios::binary);
        out << std::string(4096, 'z');
    }
    Expect([&] { Database db(path, Database::Mode::ReadOnly); }, "test.db");

    // A real database whose pages were overwritten past the header.
    fs::remove(path);
    {
        Database db(path, Database::Mode::Create);
        db.Execute("PRAGMA page_size=1024; CREATE TABLE T (Id INTEGER PRIMARY KEY, Name TEXT);");
        db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                   "INSERT INTO T SELECT i, printf('row %d with some text', i) FROM n;");
    }
    {
        std::fstream io(path, std::ios::in | std::ios::out | std::ios::binary);
        // With pages of 1024 bytes this keeps the first three and overwrites the next eight, so
        // the header still looks right and only reading further finds the damage.
        io.seekp(3 * 1024);
        std::string junk(8 * 1024, '\xA5');
        io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    Expect([&] { Database db(path, Database::Mode::ReadOnly); }, "test.db");
}

TEST_F(DatabaseTest, SqlErrorsNameTheFile) {
    MakeTable();
    Database db(path, Database::Mode::ReadOnly);
    Expect([&] { db.Prepare("SELECT * FROM Missing"); }, "no such table");
    Expect([&] { db.Prepare("SELECT * FROM Missing"); }, "test.db");
    // A quote inside the name is doubled, so a"b becomes "a""b".
    EXPECT_EQ(Database::QuoteName("a\"b"), "\"a\"\"b\"");
}

} // namespace
} // namespace zorvan
