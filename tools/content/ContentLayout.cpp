/*
 * Reads the layout XML into a ContentLayout in one pass over the root's children, with one branch
 * for each kind of element. A problem is added to the caller's diagnostics and reading goes on, so
 * one run can report many mistakes at once. The result is returned only if the list has not grown
 * by the end; a layout that was filled with bad values on the way is thrown away. Paths are
 * checked here as text, and whether their files exist is not looked at.
 */
#include "ContentLayout.h"

#include "Csv.h"
#include "core/AtomicFile.h"
#include "core/SafePath.h"
#include "engine/scene/FieldCodec.h"

#include <pugixml.hpp>

#include <algorithm>

namespace zorvan::content {
namespace {

// Both prefixes are five characters long, so one remove_prefix serves for either. What is left
// must be a safe relative path by itself: "@art/../x" is judged as "../x".
bool SafePattern(std::string_view pattern) {
    if (pattern.starts_with("@art/") || pattern.starts_with("@out/")) {
        pattern.remove_prefix(5);
    }
    return IsSafeRelativePath(pattern);
}

} // namespace

std::optional<ContentLayout> ContentLayout::Read(const std::filesystem::path& path, const std::string& shownName,
                                                 std::vector<Diagnostic>& diagnostics) {
    std::error_code code;
    std::optional<std::string> text = ReadFile(path, code);
    if (!text) {
        diagnostics.push_back({shownName, 0, "cannot be read: " + code.message()});
        return std::nullopt;
    }
    std::unique_ptr<XmlText> xml = XmlText::Parse(*text, shownName, diagnostics);
    if (!xml) {
        return std::nullopt;
    }
    // The caller's list may already hold entries from elsewhere, so success is judged by growth
    // from this count and not by the list being empty.
    size_t before = diagnostics.size();
    ContentLayout layout;
    layout.file = shownName;
    pugi::xml_node root = xml->Root();
    if (std::string_view(root.name()) != "Content") {
        diagnostics.push_back({shownName, xml->LineOf(root), "expected Content"});
        return std::nullopt;
    }
    // An empty value is wrong only where the attribute is required; a value that is given must be
    // safe either way. The value is returned even when it was reported, since the check at the end
    // then drops the whole layout.
    auto relative = [&](const pugi::xml_node& node, const char* attribute, bool required) {
        std::string value = node.attribute(attribute).value();
        if (value.empty() ? required : !IsSafeRelativePath(value)) {
            diagnostics.push_back(
                {shownName, xml->LineOf(node), std::string(attribute) + " needs a path inside the source folder"});
        }
        return value;
    };
    for (pugi::xml_node node : root.children()) {
        // Comments and text between the elements are children too, and would otherwise be reported
        // as unknown elements.
        if (node.type() != pugi::node_element) {
            continue;
        }
        std::string_view kind = node.name();
        int line = xml->LineOf(node);
        if (kind == "Art") {
            layout.artSource = relative(node, "source", true);
            layout.artLine = line;
        } else if (kind == "Sound" || kind == "Clip") {
            // The values are given by position and must stay in the order of Tool's fields:
            // recipe, folder, name, line, minLength.
            Tool tool{relative(node, "recipe", true), node.attribute("folder").value(), node.attribute("name").value(),
                      line, node.attribute("minLength").value()};
            // Text that is not a number, such as "abc", converts to 0, so the one comparison
            // rejects it together with zero and negative lengths. The attribute is kept as text
            // once it has passed.
            if (!tool.minLength.empty() && (kind != "Sound" || node.attribute("minLength").as_double(-1) <= 0)) {
                diagnostics.push_back({shownName, line, "minLength is a number of seconds above 0, for a Sound"});
            }
            if (!tool.folder.empty() && !IsSafeRelativePath(tool.folder)) {
                diagnostics.push_back({shownName, line, "folder needs a path inside the output"});
            }
            if (!tool.name.empty() && !IsSafeRelativePath(tool.name)) {
                diagnostics.push_back({shownName, line, "name must not leave its folder"});
            }
            (kind == "Sound" ? layout.sounds : layout.clips).push_back(std::move(tool));
        } else if (kind == "Copy") {
            CopiedFile file{node.attribute("from").value(), node.attribute("to").value(), line};
            // The prefix is taken off for the check alone; the stored `from` keeps it, since it
            // tells which root the file is under. A bare "@art/" leaves an empty path and is
            // reported.
            std::string from =
                file.from.starts_with("@art/") || file.from.starts_with("@out/") ? file.from.substr(5) : file.from;
            if (from.empty() || !IsSafeRelativePath(from) || file.to.empty() || !IsSafeRelativePath(file.to)) {
                diagnostics.push_back({shownName, line, "a Copy needs from and to inside their folders"});
            }
            layout.copiedFiles.push_back(std::move(file));
        } else if (kind == "Tables") {
            layout.tables = relative(node, "folder", true);
        } else if (kind == "Guidance") {
            layout.guidance = relative(node, "folder", true);
            // Complete is the default: leaving the attribute out, or writing anything but exactly
            // "false", keeps it on. The package flags below work the other way round and need
            // exactly "true".
            layout.guidanceComplete = std::string_view(node.attribute("complete").value()) != "false";
            layout.guidanceLine = line;
        } else if (kind == "Package") {
            PackageRule rule;
            rule.line = line;
            rule.name = node.attribute("name").value();
            rule.files = SplitWords(node.attribute("files").value());
            rule.depends = SplitWords(node.attribute("depends").value());
            rule.atlas = std::string_view(node.attribute("atlas").value()) == "true";
            rule.keepPixels = std::string_view(node.attribute("keepPixels").value()) == "true";
            rule.application = std::string_view(node.attribute("application").value()) == "true";
            if (rule.name.empty() || rule.files.empty()) {
                diagnostics.push_back({shownName, line, "a Package needs a name and files"});
            }
            for (const std::string& pattern : rule.files) {
                if (!SafePattern(pattern)) {
                    diagnostics.push_back({shownName, line, "'" + pattern + "' leaves its folder"});
                }
            }
            for (pugi::xml_node sprite : node.children("Sprite")) {
                SpriteSettings settings;
                settings.name = sprite.attribute("name").value();
                settings.line = xml->LineOf(sprite);
                // Returns whether the attribute is there, not whether it could be parsed. Numbers
                // that fail to parse add a diagnostic, and that already keeps the layout from
                // being returned.
                auto numbers = [&](const char* attribute, float* out, int count) {
                    pugi::xml_attribute value = sprite.attribute(attribute);
                    if (!value) {
                        return false;
                    }
                    if (std::string error = ParseNumbers(value.value(), out, count); !error.empty()) {
                        diagnostics.push_back({shownName, settings.line, std::string(attribute) + ": " + error});
                    }
                    return true;
                };
                // These are buffers for the parser. A value reaches the settings only when its
                // attribute is present; otherwise the optional stays empty, and the atlas region
                // keeps its own default.
                glm::vec4 border{0};
                glm::vec2 pivot{0.5f};
                float pixelsPerUnit = 1;
                if (numbers("border", &border.x, 4)) {
                    settings.border = border;
                }
                if (numbers("pivot", &pivot.x, 2)) {
                    settings.pivot = pivot;
                }
                if (numbers("pixelsPerUnit", &pixelsPerUnit, 1)) {
                    settings.pixelsPerUnit = pixelsPerUnit;
                }
                if (settings.name.empty()) {
                    diagnostics.push_back({shownName, settings.line, "a Sprite needs a name"});
                }
                rule.sprites.push_back(std::move(settings));
            }
            if (!rule.sprites.empty() && !rule.atlas) {
                diagnostics.push_back({shownName, line, "sprite settings need atlas=\"true\""});
            }
            // A name with a capture such as "Ship/{1}" can expand to several packages, while this
            // flag needs one fixed name.
            if (rule.application && rule.name.find('{') != std::string::npos) {
                diagnostics.push_back({shownName, line, "a package that comes with the application has one name"});
            }
            layout.packages.push_back(std::move(rule));
        } else {
            // An unknown element is an error, so a misspelt "Pakage" stops the build instead of
            // quietly leaving its files out.
            diagnostics.push_back({shownName, line, "unknown element " + std::string(kind)});
        }
    }
    if (diagnostics.size() != before) {
        return std::nullopt;
    }
    return layout;
}

} // namespace zorvan::content
