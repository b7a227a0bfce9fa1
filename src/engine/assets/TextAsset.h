#pragma once

#include <string>

namespace zorvan {

/// A text or other plain bytes from a package (".txt", ".json", ".csv", ".bytes"): tables, line scripts, pages.
struct TextAsset {
    std::string name;
    std::string text;
};

} // namespace zorvan
