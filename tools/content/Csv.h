#pragma once

#include "engine/scene/BuildContext.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan::content {

/// A table read from comma-separated text: a header row, then rows, each with the line it starts on. Cells may be
/// quoted with double quotes (a quote inside is written twice), and a quoted cell may hold commas and line breaks.
/// Blank lines and lines starting with "#" are skipped.
struct CsvTable {
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };
    std::string file;
    int headerLine = 0;
    std::vector<std::string> header;
    std::vector<Row> rows;

    /// Errors (an unclosed quote, a row with more or fewer cells than the header) go to `diagnostics`; the table
    /// is then nothing.
    static std::optional<CsvTable> Read(const std::string& text, const std::string& file,
                                        std::vector<Diagnostic>& diagnostics);
};

/// The words of `text`, separated by white space: a cell or an attribute that lists several names or numbers.
std::vector<std::string> SplitWords(std::string_view text);

} // namespace zorvan::content
