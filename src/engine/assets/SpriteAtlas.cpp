/*
 * Reads and writes the XML form of an atlas, and finds sprites in a loaded one. Read goes through
 * the pages and their sprites, collecting diagnostics as it goes, and gives a result only if it
 * added none. Write leaves out values equal to the defaults that Read falls back on, so the two
 * must agree on those defaults: changing one side alone would change the meaning of files already
 * written. Find works on the loaded SpriteAtlas, not on the file form.
 */
#include "engine/assets/SpriteAtlas.h"

#include "engine/assets/AssetNames.h"
#include "engine/scene/FieldCodec.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>

namespace zorvan {
namespace {

// Joins `count` floats that lie next to each other in memory, so callers pass the address of a
// vector's first component. 0, 0, 96, 96 gives "0,0,96,96".
std::string Numbers(const float* values, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            out += ',';
        }
        char buffer[32];
        // Without a format or precision, to_chars writes the shortest text that reads back as the
        // same float, and it ignores the locale, so the decimal mark stays a point and cannot be
        // confused with the separating comma.
        auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), values[i]);
        out.append(buffer, end);
    }
    return out;
}

} // namespace

std::optional<SpriteAtlasFile> SpriteAtlasFile::Read(const std::string& text, const std::string& source,
                                                     std::vector<Diagnostic>& diagnostics) {
    std::unique_ptr<XmlText> xml = XmlText::Parse(text, source, diagnostics);
    if (!xml) {
        return std::nullopt;
    }
    pugi::xml_node root = xml->Root();
    if (std::string_view(root.name()) != "Atlas") {
        diagnostics.push_back({source, xml->LineOf(root), "expected Atlas"});
        return std::nullopt;
    }
    // Errors below do not stop the reading; the count taken here tells at the end whether there
    // were any, so one run can report the faults of many sprites.
    size_t before = diagnostics.size();
    SpriteAtlasFile atlas;
    // A missing attribute gives the fallback without a message. Any other word than "true" or
    // "false", such as "True" or "1", is reported; the false returned for it does not matter,
    // since the whole result is then dropped.
    auto flag = [&](const pugi::xml_node& node, const char* name, bool fallback) {
        pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) {
            return fallback;
        }
        std::string_view value = TrimText(attribute.value());
        if (value != "true" && value != "false") {
            diagnostics.push_back({source, xml->LineOf(node), std::string(name) + " must be true or false"});
        }
        return value == "true";
    };
    for (pugi::xml_node pageNode : root.children("Page")) {
        Page page;
        page.file = pageNode.attribute("file").value();
        if (page.file.empty()) {
            diagnostics.push_back({source, xml->LineOf(pageNode), "a Page needs a file"});
        }
        page.options.linear = flag(pageNode, "linear", true);
        page.options.repeat = flag(pageNode, "repeat", false);
        page.options.keepPixels = flag(pageNode, "keepPixels", false);
        for (pugi::xml_node node : pageNode.children("Sprite")) {
            Region region;
            int line = xml->LineOf(node);
            region.name = node.attribute("name").value();
            if (region.name.empty()) {
                diagnostics.push_back({source, line, "a Sprite needs a name"});
            }
            // Fills `count` floats starting at `out`. A missing attribute leaves them untouched,
            // so the initial values of Region stand: no border, a centred pivot and 1 pixel per
            // unit.
            auto numbers = [&](const char* attribute, float* out, int count, bool required) {
                pugi::xml_attribute value = node.attribute(attribute);
                if (!value) {
                    if (required) {
                        diagnostics.push_back({source, line, std::string("a Sprite needs ") + attribute});
                    }
                    return;
                }
                if (std::string error = ParseNumbers(value.value(), out, count); !error.empty()) {
                    diagnostics.push_back({source, line, std::string(attribute) + ": " + error});
                }
            };
            numbers("rect", &region.rect.x, 4, true);
            numbers("border", &region.border.x, 4, false);
            numbers("pivot", &region.pivot.x, 2, false);
            numbers("pixelsPerUnit", &region.pixelsPerUnit, 1, false);
            // Here z and w are the width and height. A missing rect is still all zero, so it fails
            // this check as well and yields two messages for the one sprite.
            if (region.rect.z <= 0 || region.rect.w <= 0 || region.rect.x < 0 || region.rect.y < 0) {
                diagnostics.push_back({source, line, "a Sprite's rect needs a place on the page and a size"});
            }
            // Zero or a negative number is refused; a missing attribute passes, as the value is
            // then 1.
            if (region.pixelsPerUnit <= 0) {
                diagnostics.push_back({source, line, "pixelsPerUnit must be above 0"});
            }
            page.sprites.push_back(std::move(region));
        }
        atlas.pages.push_back(std::move(page));
    }
    if (diagnostics.size() != before) {
        return std::nullopt;
    }
    return atlas;
}

std::string SpriteAtlasFile::Write() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Atlas");
    for (const Page& page : pages) {
        pugi::xml_node pageNode = root.append_child("Page");
        pageNode.append_attribute("file") = page.file.c_str();
        // `linear` is on by default and is written only when off, while the two options after it
        // are off by default and written only when on. These match the fallbacks given to `flag`
        // in Read.
        if (!page.options.linear) {
            pageNode.append_attribute("linear") = "false";
        }
        if (page.options.repeat) {
            pageNode.append_attribute("repeat") = "true";
        }
        if (page.options.keepPixels) {
            pageNode.append_attribute("keepPixels") = "true";
        }
        for (const Region& region : page.sprites) {
            pugi::xml_node node = pageNode.append_child("Sprite");
            node.append_attribute("name") = region.name.c_str();
            node.append_attribute("rect") = Numbers(&region.rect.x, 4).c_str();
            // The rect is written for every sprite because Read requires it. The border, pivot and
            // scale are compared exactly with Region's initial values, so a pivot of 0.5,0.5 is
            // omitted but 0.5,0 is written.
            if (region.border != glm::vec4(0)) {
                node.append_attribute("border") = Numbers(&region.border.x, 4).c_str();
            }
            if (region.pivot != glm::vec2(0.5f)) {
                node.append_attribute("pivot") = Numbers(&region.pivot.x, 2).c_str();
            }
            if (region.pixelsPerUnit != 1) {
                node.append_attribute("pixelsPerUnit") = Numbers(&region.pixelsPerUnit, 1).c_str();
            }
        }
    }
    struct Writer : pugi::xml_writer {
        std::string out;
        void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
    } writer;
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return writer.out;
}

// Searches in list order, so of two sprites whose names differ only in case the first is found.
// The list must hold no null entries, as each one is dereferenced. The returned pointer shares
// ownership, so the sprite can outlive the atlas.
std::shared_ptr<const SpriteAsset> SpriteAtlas::Find(std::string_view spriteName) const {
    for (const auto& sprite : sprites) {
        if (AssetNames::Same(sprite->name, spriteName)) {
            return sprite;
        }
    }
    return nullptr;
}

} // namespace zorvan
