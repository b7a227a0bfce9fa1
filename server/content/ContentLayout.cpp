/*
 * Maps a decoded request path to a regular file in the overlay or content folder. `Resolve` splits
 * the path, matches its leading segments against the known address forms and rebuilds a relative
 * path, and `Inside` tries the overlay before the root. `Within` makes the last check on the real
 * file, after links are resolved, so every path that is returned has passed through it.
 */
#include "server/content/ContentLayout.h"

#include "core/SafePath.h"

#include <algorithm>
#include <span>
#include <system_error>
#include <vector>

namespace zorvan {

namespace {

// The segments are views into `path`, so the caller's text must outlive them.
std::optional<std::vector<std::string_view>> Segments(std::string_view path) {
    if (!path.starts_with('/') || !IsSafeRelativePath(path.substr(1))) {
        return std::nullopt;
    }
    std::vector<std::string_view> segments;
    path.remove_prefix(1);
    while (true) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        if (segment == ".") {
            return std::nullopt;
        }
        segments.push_back(segment);
        if (slash == std::string_view::npos) {
            return segments;
        }
        path.remove_prefix(slash + 1);
    }
}

bool IsEnvironment(std::string_view name) {
    return name == "Develop" || name == "QA" || name == "Production";
}

std::filesystem::path Join(std::string_view first, std::span<const std::string_view> rest) {
    std::filesystem::path path(first);
    for (std::string_view segment : rest) {
        path /= std::filesystem::path(segment);
    }
    return path;
}

} // namespace

ContentLayout::ContentLayout(std::filesystem::path root, std::function<std::string()> appVersion,
                             std::function<std::string()> dataVersion, std::filesystem::path overlay)
    : root(std::move(root)), overlay(std::move(overlay)), appVersion(std::move(appVersion)),
      dataVersion(std::move(dataVersion)) {}

std::optional<std::filesystem::path> ContentLayout::Resolve(std::string_view requestPath) const {
    std::optional<std::vector<std::string_view>> found = Segments(requestPath);
    // At least two segments are required, so `s[0]` still exists after the "cdn" segment is taken
    // off.
    if (!found || found->size() < 2) {
        return std::nullopt;
    }
    std::span<const std::string_view> s(*found);
    if (s[0] == "notice" && s.size() == 2) {
        return Inside(Join("Notice", s.subspan(1)));
    }
    if (s[0] == "web") {
        return Inside(Join("Web", s.subspan(1)));
    }
    if (s[0] != "cdn0" && s[0] != "cdn1") {
        return std::nullopt;
    }
    s = s.subspan(1);
    // The size is tested before the later segments are indexed. The versions are asked for on each
    // such request, so a changed version takes effect at once.
    if (s[0] == "Master" && s.size() == 4 && IsEnvironment(s[1]) && s[2] == dataVersion() && s[3] == MasterFileName) {
        return Inside(std::filesystem::path(MasterFileName));
    }
    // "/cdn0/Bundle/QA/1.0.0/Android/a/b" becomes "Bundle/a/b" while 1.0.0 is the current version;
    // the size of 5 demands at least one segment after "Android".
    if (s[0] == "Bundle" && s.size() >= 5 && IsEnvironment(s[1]) && s[2] == appVersion() && s[3] == "Android") {
        return Inside(Join("Bundle", s.subspan(4)));
    }
    if (s[0] == "Sound" && s.size() >= 2) {
        return Inside(Join("Sound", s.subspan(1)));
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> ContentLayout::Inside(const std::filesystem::path& relative) const {
    if (!overlay.empty()) {
        // An overlay file that `Within` turns down does not end the search; the content folder's
        // file is tried next.
        if (std::optional<std::filesystem::path> released = Within(overlay, relative)) {
            return released;
        }
    }
    return Within(root, relative);
}

std::optional<std::filesystem::path> ContentLayout::Within(const std::filesystem::path& folder,
                                                           const std::filesystem::path& relative) {
    std::error_code error;
    std::filesystem::path base = std::filesystem::canonical(folder, error);
    if (error) {
        return std::nullopt;
    }
    // `weakly_canonical` accepts a path whose end does not exist; the `is_regular_file` test then
    // rules out that case, and folders too.
    std::filesystem::path file = std::filesystem::weakly_canonical(base / relative, error);
    if (error || !std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    // A link may lead out of the folder; only what lies inside it once every link is followed is served.
    auto [end, unused] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    // Paths are compared component by component, so "/srv/content2/a" does not count as inside
    // "/srv/content".
    if (end != base.end()) {
        return std::nullopt;
    }
    return file;
}

} // namespace zorvan
