/*
 * Checks the text that players see for two things: characters that no font can draw, and labels
 * whose text gets too small. The glyph check reads each file as a stream of characters and skips
 * comments. The size check first collects the templates and styles of all files, because includes
 * and styles may point across files, and then works out each label's sizes by applying settings
 * from the innermost source outwards. Both take their files from the same sorted listing and
 * append their findings to the caller's list.
 */
#include "TextChecks.h"

#include "core/AtomicFile.h"
#include "engine/text/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <set>

namespace zorvan::content {

namespace fs = std::filesystem;

namespace {

/// The files under `source` with one of `extensions`, by their path under it, in order, the skipped ones left out.
std::vector<fs::path> Files(const fs::path& source, const std::vector<fs::path>& skipped,
                            std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> found;
    std::error_code error;
    // The error code overloads keep a missing or unreadable folder from throwing; a source that
    // cannot be opened gives an empty list.
    for (fs::recursive_directory_iterator it(source, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) {
            continue;
        }
        fs::path relative = it->path().lexically_relative(source);
        std::string extension = relative.extension().string();
        if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) {
            continue;
        }
        bool skip = std::any_of(skipped.begin(), skipped.end(), [&](const fs::path& prefix) {
            // Compares whole path components, not characters: the prefix "ui/old" leaves out
            // "ui/old/a.xml" but keeps "ui/older/a.xml".
            return std::mismatch(prefix.begin(), prefix.end(), relative.begin(), relative.end()).first == prefix.end();
        });
        if (!skip) {
            found.push_back(relative);
        }
    }
    // Directory iteration has no fixed order, so sorting keeps the diagnostics in the same order
    // from run to run.
    std::sort(found.begin(), found.end());
    return found;
}

/// The character a reference such as "&#x203B;" or "&#8251;" at `at` stands for, moving `at` past it; none for
/// anything else.
std::optional<char32_t> CharacterReference(std::string_view text, size_t& at) {
    if (!text.substr(at).starts_with("&#")) {
        return std::nullopt;
    }
    size_t semicolon = text.find(';', at);
    if (semicolon == std::string_view::npos) {
        return std::nullopt;
    }
    // The digits start after "&#", or one further after an "x", because `from_chars` does not
    // accept a prefix itself. For "&#x203B;" it reads "203B" in base 16, giving U+203B.
    bool hex = at + 2 < text.size() && (text[at + 2] == 'x' || text[at + 2] == 'X');
    const char* first = text.data() + at + (hex ? 3 : 2);
    uint32_t code = 0;
    auto [last, fault] = std::from_chars(first, text.data() + semicolon, code, hex ? 16 : 10);
    // The number must end exactly at the semicolon. "&#12a;", "&#;" and values too large for 32
    // bits are refused, and `at` then stays put so that the caller reads the text as plain
    // characters.
    if (fault != std::errc() || last != text.data() + semicolon) {
        return std::nullopt;
    }
    at = semicolon + 1;
    return char32_t(code);
}

/// Reports the characters of one file that no font draws, once per line and character. Markup comments
/// ("<!-- -->") are skipped when `markup`, lines starting with "#" when `hashComments`.
void CheckFile(const std::string& text, const std::string& shown, bool markup, bool hashComments, const FontSet& fonts,
               std::vector<Diagnostic>& errors) {
    int line = 1;
    bool lineStart = true;
    bool inComment = false;
    bool commentLine = false;
    std::set<std::pair<int, char32_t>> reported;
    for (size_t at = 0; at < text.size();) {
        if (lineStart) {
            // Decided once, at the first character of a line, and kept until the next line starts.
            // A "#" further along is ordinary text and does not hide what follows it.
            commentLine = hashComments && text[at] == '#';
            lineStart = false;
        }
        if (markup && !inComment && text.compare(at, 4, "<!--") == 0) {
            inComment = true;
            at += 4;
            continue;
        }
        if (inComment && text.compare(at, 3, "-->") == 0) {
            inComment = false;
            at += 3;
            continue;
        }
        // References are resolved in markup only. In a CSV file "&#8251;" is seven ordinary
        // characters, and each is checked as itself.
        std::optional<char32_t> referenced = markup ? CharacterReference(text, at) : std::nullopt;
        // The loop header has no step of its own, so each pass must move `at`: here through
        // `CharacterReference` or `Utf8::Next`, above by the length of the comment mark.
        char32_t code = referenced ? *referenced : Utf8::Next(text, at);
        if (code == U'\n') {
            ++line;
            lineStart = true;
            continue;
        }
        // Comes after the line count, so lines inside comments are still counted and later errors
        // keep their true line. Control characters, U+007F and the byte order mark U+FEFF need no
        // glyph.
        if (inComment || commentLine || code < 0x20 || code == 0x7F || code == 0xFEFF || fonts.Draws(code)) {
            continue;
        }
        if (reported.insert({line, code}).second) {
            std::string character;
            Utf8::Append(character, code);
            errors.push_back({shown, line, fmt::format("no font draws \"{}\" (U+{:04X})", character, uint32_t(code))});
        }
    }
}

/// A label's field as set somewhere: its text, and the file and line of the element that set it.
struct Setting {
    std::string value;
    std::string file;
    int line = 0;
};

/// The fields of a label that decide how small its text gets.
struct LabelSize {
    // An empty optional means that nobody set the field, which `Judge` replaces with a default. A
    // field that was set keeps its source, so the message can point to it.
    std::optional<Setting> fontSize;
    std::optional<Setting> minFontSize;
    std::optional<Setting> overflow;
};

/// An Override's path as its parts, "." and empty parts left out.
std::vector<std::string> PathParts(std::string_view path) {
    std::vector<std::string> parts;
    for (size_t start = 0; start <= path.size();) {
        // When no slash is left, `end` becomes the length of the path, and the next start lies
        // beyond it and ends the loop. "./A//B" gives "A" and "B"; an empty path gives no parts
        // and so means the root object.
        size_t end = std::min(path.find('/', start), path.size());
        std::string_view part = path.substr(start, end - start);
        if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        start = end + 1;
    }
    return parts;
}

/// The templates and styles of every template file by name, and what their labels' sizes come to.
class TemplateSizes {
public:
    void Add(std::unique_ptr<XmlText> xml, std::string shown) {
        // The file is held on the heap because the maps keep pointers to it; those pointers stay
        // valid when `files` grows. The parsed document must live on too, as the stored nodes
        // refer into it.
        auto file = std::make_unique<File>(File{std::move(xml), std::move(shown)});
        for (pugi::xml_node node : file->xml->Root().children()) {
            std::string kind = node.name();
            if (kind == "Template") {
                // Names are shared by all files, and a later template of the same name replaces
                // the earlier one for lookups. Both are still checked, because `Check` walks the
                // files and not these maps.
                templates[node.attribute("name").value()] = {file.get(), node};
            } else if (kind == "Style") {
                styles[node.attribute("name").value()] = {file.get(), node};
            }
        }
        files.push_back(std::move(file));
    }

    void Check(std::vector<Diagnostic>& errors) const {
        for (const auto& file : files) {
            for (pugi::xml_node node : file->xml->Root().children()) {
                std::string kind = node.name();
                if (kind == "Style") {
                    CheckStyle(node, *file, errors);
                } else if (kind == "Template") {
                    CheckTree(node, *file, errors);
                }
            }
        }
    }

private:
    struct File {
        std::unique_ptr<XmlText> xml;
        std::string shown;
    };
    struct Named {
        const File* file = nullptr;
        pugi::xml_node node;
    };

    static Named Find(const std::map<std::string, Named>& names, const std::string& name) {
        auto it = names.find(name);
        return it == names.end() ? Named{} : it->second;
    }

    static void Read(const pugi::xml_node& label, const File& file, LabelSize& size) {
        auto set = [&](const char* field, std::optional<Setting>& into) {
            // Only attributes that are present overwrite `size`. The order of the calls is
            // therefore the order of precedence: whatever is read last wins, field by field.
            if (pugi::xml_attribute attribute = label.attribute(field)) {
                into = Setting{attribute.value(), file.shown, file.xml->LineOf(label)};
            }
        };
        set("fontSize", size.fontSize);
        set("minFontSize", size.minFontSize);
        set("overflow", size.overflow);
    }

    /// A label element: its style's fields first (the style's base before them), then its own.
    void Apply(const pugi::xml_node& label, const File& file, LabelSize& size) const {
        if (std::string style = label.attribute("style").value(); !style.empty()) {
            ApplyStyle(style, size, 0);
        }
        Read(label, file, size);
    }

    void ApplyStyle(const std::string& name, LabelSize& size, int depth) const {
        Named style = Find(styles, name);
        // The depth limit ends a chain of styles that leads back to itself.
        if (!style.file || depth > 16) {
            return; // the template check names a missing or circular style
        }
        // The base goes first so that the style can overwrite it. With a base of `fontSize` 30 and
        // `minFontSize` 20 and a style of `fontSize` 24, the label gets 24 and 20.
        if (std::string base = style.node.attribute("base").value(); !base.empty()) {
            ApplyStyle(base, size, depth + 1);
        }
        if (pugi::xml_node label = style.node.child("Label")) {
            Read(label, *style.file, size);
        }
    }

    /// The root object of a template, and the name it goes by.
    pugi::xml_node Root(const std::string& name, const File*& file) const {
        // An unknown template gives an empty node and a null `file`, so callers must test the node
        // before they use the file.
        Named found = Find(templates, name);
        file = found.file;
        return found.node.child("Object");
    }

    /// What the label of the object at `path` under `node` (an Object or an Include) comes to.
    void Resolve(const pugi::xml_node& node, const File& file, const std::vector<std::string>& path, size_t at,
                 LabelSize& size, int depth) const {
        // Stops templates that include each other. Only the step into an included template raises
        // the depth; going down through objects is already bounded by the length of the path.
        if (depth > 16) {
            return;
        }
        if (std::string(node.name()) == "Include") {
            const File* included = nullptr;
            if (pugi::xml_node root = Root(node.attribute("template").value(), included)) {
                // The include stands for the root of its template, so the same remaining path goes
                // on inside it. This has to come before the overrides below, which replace what it
                // finds.
                Resolve(root, *included, path, at, size, depth + 1);
            }
            // Override paths count from the included root, so they are compared with the part of
            // the path not yet used up. With nested includes the inner overrides are applied first
            // and the outer ones win.
            const std::vector<std::string> rest(path.begin() + std::ptrdiff_t(at), path.end());
            for (pugi::xml_node change : node.children("Override")) {
                pugi::xml_node label = change.child("Label");
                if (label && PathParts(change.attribute("path").value()) == rest) {
                    Apply(label, file, size);
                }
            }
            return;
        }
        if (at == path.size()) {
            if (pugi::xml_node label = node.child("Label")) {
                Apply(label, file, size);
            }
            return;
        }
        for (pugi::xml_node child : node.children()) {
            std::string kind = child.name();
            std::string name = child.attribute("name").value();
            if (kind == "Include" && name.empty()) {
                const File* included = nullptr;
                // An include without a name goes by the name of its template's root object, so a
                // path can still address it.
                name = Root(child.attribute("template").value(), included).attribute("name").value();
            }
            if ((kind == "Object" || kind == "Include") && name == path[at]) {
                // The first child with a matching name is taken and later ones are not tried. If
                // none matches, `size` stays as it was.
                Resolve(child, file, path, at + 1, size, depth);
                return;
            }
        }
    }

    static void Judge(const LabelSize& size, const std::string& shown, int line, std::vector<Diagnostic>& errors) {
        auto number = [](const std::optional<Setting>& setting, float fallback) {
            // Text that is not a number reads as 0, so an unreadable font size is judged as 0 and
            // not as the default.
            return setting ? std::strtof(setting->value.c_str(), nullptr) : fallback;
        };
        auto from = [&](const std::optional<Setting>& setting) {
            // The origin is added only when the field was set somewhere other than the line
            // reported, for example by a style in another file.
            return setting && (setting->file != shown || setting->line != line)
                       ? fmt::format(" (set at {}:{})", setting->file, setting->line)
                       : std::string();
        };
        // A label that sets no size counts as 32, and one without a `minFontSize` as 0.
        float fontSize = number(size.fontSize, 32);
        if (fontSize < SmallestFontSize) {
            errors.push_back({shown, line,
                              fmt::format("the label's font size {}{} is under {}", fontSize, from(size.fontSize),
                                          SmallestFontSize)});
        }
        if (size.overflow && size.overflow->value == "Shrink") {
            float minFontSize = number(size.minFontSize, 0);
            // Without a positive minimum, text may shrink to half: size 24 is judged as 12, and
            // the default 32 as 16. With a minimum, that value is compared instead and half the
            // size no longer matters.
            if (minFontSize <= 0 && fontSize / 2 < SmallestFontSize) {
                errors.push_back({shown, line,
                                  fmt::format("the label shrinks to half its size, {}, under {}: give it a minFontSize",
                                              fontSize / 2, SmallestFontSize)});
            } else if (minFontSize > 0 && minFontSize < SmallestFontSize) {
                errors.push_back({shown, line,
                                  fmt::format("the label shrinks to {}{}, under {}", minFontSize,
                                              from(size.minFontSize), SmallestFontSize)});
            }
        }
    }

    /// A style on its own, as a label with nothing but the style would come out.
    static void CheckStyle(const pugi::xml_node& style, const File& file, std::vector<Diagnostic>& errors) {
        if (pugi::xml_node label = style.child("Label")) {
            LabelSize size;
            Read(label, file, size);
            Judge(size, file.shown, file.xml->LineOf(label), errors);
        }
    }

    /// Every label of a template: those of its objects as they are built, those of its includes' overrides as
    /// they come out over the included label.
    void CheckTree(const pugi::xml_node& node, const File& file, std::vector<Diagnostic>& errors) const {
        for (pugi::xml_node child : node.children()) {
            std::string kind = child.name();
            if (kind == "Object") {
                if (pugi::xml_node label = child.child("Label")) {
                    LabelSize size;
                    Apply(label, file, size);
                    Judge(size, file.shown, file.xml->LineOf(label), errors);
                }
                // Goes on into child objects whether or not this one has a label, so labels are
                // found at any depth.
                CheckTree(child, file, errors);
                continue;
            }
            if (kind != "Include") {
                continue;
            }
            for (pugi::xml_node change : child.children("Override")) {
                // An override that leaves the sizes alone comes out as the included label, judged where it stands.
                pugi::xml_node label = change.child("Label");
                // `style` is in the list because a style can bring any of the three size fields
                // with it.
                if (!label || !(label.attribute("fontSize") || label.attribute("minFontSize") ||
                                label.attribute("overflow") || label.attribute("style"))) {
                    continue;
                }
                LabelSize size;
                const File* included = nullptr;
                // The included label is worked out first, then the override is applied over it. If
                // the included label has size 28 and shrinks, an override with `fontSize` 20 is
                // judged as a shrinking label of 20. An unknown template leaves just the override
                // and the defaults.
                if (pugi::xml_node root = Root(child.attribute("template").value(), included)) {
                    Resolve(root, *included, PathParts(change.attribute("path").value()), 0, size, 1);
                }
                Apply(label, file, size);
                Judge(size, file.shown, file.xml->LineOf(label), errors);
            }
        }
    }

    // Owns the documents that both maps point into, and keeps the order in which they were added,
    // which is the order of the errors.
    std::vector<std::unique_ptr<File>> files;
    std::map<std::string, Named> templates;
    std::map<std::string, Named> styles;
};

} // namespace

void CheckTextGlyphs(const fs::path& source, const std::string& shownName, const FontSet& fonts,
                     const std::vector<fs::path>& skipped, std::vector<Diagnostic>& errors) {
    for (const fs::path& relative : Files(source, skipped, {".xml", ".csv", ".html"})) {
        std::error_code error;
        std::optional<std::string> text = ReadFile(source / relative, error);
        std::string shown = shownName + "/" + relative.generic_string();
        if (!text) {
            errors.push_back({shown, 0, "cannot be read: " + error.message()});
            continue;
        }
        // CSV files have "#" comment lines and no markup; XML and HTML files are the other way
        // round, so one flag sets both options.
        bool csv = relative.extension() == ".csv";
        CheckFile(*text, shown, !csv, csv, fonts, errors);
    }
}

void CheckLabelSizes(const fs::path& source, const std::string& shownName, const std::vector<fs::path>& skipped,
                     std::vector<Diagnostic>& errors) {
    TemplateSizes sizes;
    for (const fs::path& relative : Files(source, skipped, {".xml"})) {
        std::error_code error;
        std::optional<std::string> text = ReadFile(source / relative, error);
        // A cheap search that saves parsing XML files of other kinds. The root name is tested
        // again after parsing, because the text may also occur deeper in a file.
        if (!text || text->find("<Templates") == std::string::npos) {
            continue;
        }
        std::string shown = shownName + "/" + relative.generic_string();
        std::vector<Diagnostic> ignored; // a file that does not parse fails the template check already
        std::unique_ptr<XmlText> xml = XmlText::Parse(*text, shown, ignored);
        if (xml && std::string_view(xml->Root().name()) == "Templates") {
            sizes.Add(std::move(xml), std::move(shown));
        }
    }
    // Runs after the loop, when the templates and styles of the accepted files are known; inside
    // it, references to later files would not be found.
    sizes.Check(errors);
}

} // namespace zorvan::content
