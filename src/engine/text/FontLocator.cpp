/*
 * Looks for a font file in three steps and stops at the first hit: the exact file name directly in
 * ZORVAN_FONT_DIR, a fontconfig match by family and weight, then a recursive walk through the
 * search folders for the file name. The environment and the fontconfig setup are read again on
 * each call, so nothing is cached here. A folder that cannot be opened is passed over.
 */
#include "engine/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zorvan::FontLocator {
namespace {

// Takes copies so that it can lower them in place: "M PLUS 1" equals "m plus 1". The lambda takes
// unsigned char because std::tolower is undefined for negative values.
bool SameName(std::string a, std::string b) {
    auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    };
    lower(a);
    lower(b);
    return a == b;
}

std::optional<std::string> FromFontconfig(const std::string& family, bool bold, const std::string& fileName) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return std::nullopt;
    std::optional<std::string> found;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Both substitutions must come before the match: they apply the configured rules and fill in
    // the properties that the pattern leaves open.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        int weight = 0;
        // Fontconfig always offers something; take it only when it is the family and weight asked for.
        bool familyMatches = false;
        // A font can carry several family names, for example one per language, so each is
        // compared.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i)
            familyMatches |= SameName(reinterpret_cast<const char*>(matchedFamily), family);
        // The weight must be exact unless the file has the expected name, which lets in a font
        // that reports an unusual weight. The strings belong to the match, so the path is copied
        // before the pattern is destroyed.
        if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
            (weight == (bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR) ||
             std::filesystem::path(reinterpret_cast<const char*>(file)).filename() == fileName))
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

} // namespace

// Lists folders without checking that they exist. Unset and empty variables are treated alike,
// falling back to the defaults.
std::vector<std::string> SearchFolders() {
    std::vector<std::string> folders;
    if (const char* dir = std::getenv("ZORVAN_FONT_DIR"); dir && *dir)
        folders.emplace_back(dir);
    std::string dataHome;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        dataHome = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        dataHome = std::string(home) + "/.local/share";
    if (!dataHome.empty())
        folders.push_back(dataHome + "/fonts");
    std::string dataDirs = "/usr/local/share:/usr/share";
    if (const char* xdg = std::getenv("XDG_DATA_DIRS"); xdg && *xdg)
        dataDirs = xdg;
    // Splits at colons and skips empty pieces: "/a::/b" gives "/a/fonts" and "/b/fonts". The last
    // piece ends at the string's size, which puts start past it and ends the loop.
    for (size_t start = 0; start <= dataDirs.size();) {
        size_t end = dataDirs.find(':', start);
        if (end == std::string::npos)
            end = dataDirs.size();
        if (end > start)
            folders.push_back(dataDirs.substr(start, end - start) + "/fonts");
        start = end + 1;
    }
    return folders;
}

std::optional<std::string> Find(const std::string& family, bool bold, const std::string& fileName) {
    // A file placed directly here wins over fontconfig; one in a subfolder is found only by the
    // walk at the end.
    if (const char* dir = std::getenv("ZORVAN_FONT_DIR"); dir && *dir) {
        std::error_code error;
        auto candidate = std::filesystem::path(dir) / fileName;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate.string();
    }
    if (auto found = FromFontconfig(family, bold, fileName))
        return found;
    for (const std::string& folder : SearchFolders()) {
        std::error_code error;
        std::filesystem::recursive_directory_iterator it(
            folder, std::filesystem::directory_options::skip_permission_denied, error);
        // Advancing with an error code ends the walk of this folder on failure instead of
        // throwing, and the search goes on with the next folder.
        for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
            if (it->path().filename() == fileName && it->is_regular_file(error))
                return it->path().string();
    }
    return std::nullopt;
}

} // namespace zorvan::FontLocator
