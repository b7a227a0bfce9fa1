/*
 * Turns comma-separated text into a CsvTable in one pass over the characters, and splits single
 * cells into words. Read skips comments and blank lines between rows, collects the cells of one
 * row at a time, takes the first row as the header and measures the others against it. Line
 * numbers are counted along the way so that messages point at the start of a row.
 */
#include "Csv.h"

#include <fmt/format.h>

#include <sstream>

namespace zorvan::content {

std::optional<CsvTable> CsvTable::Read(const std::string& text, const std::string& file,
                                       std::vector<Diagnostic>& diagnostics) {
    CsvTable table;
    table.file = file;
    // The caller's list may already hold errors from other files; only those added after this
    // point make the table fail.
    size_t before = diagnostics.size();
    size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    int line = 1;
    bool haveHeader = false;
    while (at < text.size()) {
        int rowLine = line;
        // A comment or a blank line.
        if (text[at] == '#' || text[at] == '\n' || (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')) {
            size_t end = text.find('\n', at);
            at = end == std::string::npos ? text.size() : end + 1;
            ++line;
            continue;
        }
        Row row;
        row.line = rowLine;
        std::string cell;
        bool quoted = false;
        bool wasQuoted = false;
        bool ended = false;
        while (!ended) {
            if (at >= text.size()) {
                if (quoted) {
                    diagnostics.push_back({file, rowLine, "a quoted cell is not closed"});
                    // Stops at once, because the open quote has swallowed the rest of the text and
                    // no further row can be told apart.
                    return std::nullopt;
                }
                ended = true;
                break;
            }
            char c = text[at++];
            if (quoted) {
                if (c == '"') {
                    // A doubled quote stands for one: "a""b" in the text gives a"b in the cell.
                    if (at < text.size() && text[at] == '"') {
                        cell += '"';
                        ++at;
                    } else {
                        quoted = false;
                    }
                } else {
                    line += c == '\n';
                    cell += c;
                }
            } else if (c == '"' && cell.empty() && !wasQuoted) {
                // A quote opens a quoted cell only at the cell's start; in 5" it stays plain text.
                quoted = true;
                wasQuoted = true;
            } else if (c == ',') {
                row.cells.push_back(std::move(cell));
                cell.clear();
                wasQuoted = false;
            } else if (c == '\n') {
                ++line;
                ended = true;
            } else if (c == '\r' && at < text.size() && text[at] == '\n') {
                // the line break follows
            } else {
                cell += c;
            }
        }
        // Commas store only the cells before them, so the last one is added here: "a,b," gives
        // three cells, the third empty.
        row.cells.push_back(std::move(cell));
        if (!haveHeader) {
            table.header = std::move(row.cells);
            table.headerLine = rowLine;
            haveHeader = true;
            continue;
        }
        if (row.cells.size() != table.header.size()) {
            diagnostics.push_back(
                {file, rowLine,
                 fmt::format("{} cells where the header has {}", row.cells.size(), table.header.size())});
            // Goes on to the next row so that one run reports every row of the wrong width.
            continue;
        }
        table.rows.push_back(std::move(row));
    }
    if (!haveHeader) {
        diagnostics.push_back({file, 1, "no header row"});
    }
    if (diagnostics.size() != before) {
        return std::nullopt;
    }
    return table;
}

// Runs of white space count as one separator, so no word is empty, and a blank text gives an empty
// list.
std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

} // namespace zorvan::content
