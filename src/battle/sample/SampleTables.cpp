/*
 * Reads a comma-separated master table into the sample's map of rows. Each line is split into text
 * cells, the cells go into a table of an in-memory database, and a RecordReader fills Row objects
 * from a SELECT over it. The header line names the columns. The database lives for one call; what
 * remains are the rows put into the caller's map.
 */
#include "battle/sample/SampleTables.h"

#include "core/Log.h"
#include "data/master/AircraftSkin.h"
#include "data/master/Enemy.h"
#include "data/master/Equipment.h"
#include "data/master/Point.h"
#include "data/master/RecordColumns.h"
#include "data/master/Ship.h"
#include "data/master/ShipExtra.h"
#include "data/master/ShipSkill.h"
#include "platform/Database.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zorvan {

namespace {

// Every comma outside quotes starts a new cell, so a trailing comma gives an empty last one. For
// example 1,"a,b","x""y" becomes the three cells 1, then a,b and then x"y.
std::vector<std::string> SplitCells(const std::string& line) {
    // A quoted cell may hold commas; a doubled quote inside it is one quote.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // Must come before the plain quote case, or a doubled quote would close and reopen the
        // cell and leave no quote in the text.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else if (c != '\r' || i + 1 != line.size()) {
            // A carriage return is dropped only as the last character, so Windows line ends do not
            // get into the last column's name or values.
            cells.back() += c;
        }
    }
    return cells;
}

} // namespace

template <typename Row>
void AddTableRows(std::map<int, std::shared_ptr<const Row>>& rows, const std::filesystem::path& table) {
    std::ifstream file(table);
    std::string line;
    if (!file || !std::getline(file, line)) {
        return;
    }
    // The rows go through a table of their own, so that they are read exactly as the master database reads them.
    std::vector<std::string> header = SplitCells(line);
    try {
        Database db(":memory:", Database::Mode::Create);
        std::string columns;
        std::string marks;
        for (const std::string& name : header) {
            columns += (columns.empty() ? "" : ",") + Database::QuoteName(name);
            marks += marks.empty() ? "?" : ",?";
        }
        db.Execute("CREATE TABLE t (" + columns + ")");
        DatabaseStatement insert = db.Prepare("INSERT INTO t VALUES (" + marks + ")");
        int lineNumber = 1;
        while (std::getline(file, line)) {
            ++lineNumber;
            if (line.empty() || line == "\r") {
                continue;
            }
            std::vector<std::string> cells = SplitCells(line);
            // Each cell fills one mark of the INSERT, so a row must have as many cells as the
            // header.
            if (cells.size() != header.size()) {
                Log::Error("{}:{}: {} cells where the header has {}", table.string(), lineNumber, cells.size(),
                           header.size());
                continue;
            }
            insert.Reset();
            for (size_t i = 0; i < cells.size(); ++i) {
                insert.Bind(static_cast<int>(i) + 1, DatabaseValue(cells[i]));
            }
            insert.Step();
        }
        DatabaseStatement select = db.Prepare("SELECT * FROM t");
        RecordReader<Row> reader(select);
        while (select.Step()) {
            Row row;
            reader.Fill(row, select);
            // The check also covers Ids added earlier from this table, so the first row read with
            // an Id is the one kept.
            if (!rows.contains(row.Id)) {
                MemoryMaster::Put(rows, row);
            }
        }
    } catch (const DatabaseError& error) {
        Log::Error("{}: {}", table.string(), error.what());
    }
}

// The template's body is in this source file and not in the header, so each row type needs its own
// line here; without one, a caller would compile but fail to link.
template void AddTableRows<Enemy>(std::map<int, std::shared_ptr<const Enemy>>&, const std::filesystem::path&);
template void AddTableRows<AircraftSkin>(std::map<int, std::shared_ptr<const AircraftSkin>>&,
                                         const std::filesystem::path&);

template void AddTableRows<Ship>(std::map<int, std::shared_ptr<const Ship>>&, const std::filesystem::path&);
template void AddTableRows<ShipExtra>(std::map<int, std::shared_ptr<const ShipExtra>>&, const std::filesystem::path&);
template void AddTableRows<ShipSkill>(std::map<int, std::shared_ptr<const ShipSkill>>&, const std::filesystem::path&);
template void AddTableRows<Equipment>(std::map<int, std::shared_ptr<const Equipment>>&, const std::filesystem::path&);
template void AddTableRows<Point>(std::map<int, std::shared_ptr<const Point>>&, const std::filesystem::path&);

} // namespace zorvan
