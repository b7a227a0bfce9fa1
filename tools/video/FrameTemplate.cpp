/*
 * Reads an XML clip description and draws any of its frames as a BGRA picture. The constructor
 * checks the settings, compiles the let values, writes out the repeats and cuts the resulting SVG
 * text into literal pieces and ${...} holes, each hole a compiled Expression. For a given frame,
 * Text evaluates the lets and then the holes and joins everything into one SVG document, which
 * Draw renders with librsvg and cairo. Both depend only on the frame number and the loaded clip,
 * so frames can be requested in any order.
 */
#include "FrameTemplate.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zorvan::clip {

namespace {

int LineOf(const std::string& text, ptrdiff_t offset) {
    offset = std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

/// Writes every <repeat> out, innermost first.
void ExpandRepeats(pugi::xml_node node, const std::string& path, const std::string& text) {
    for (pugi::xml_node child = node.first_child(); child;) {
        // Taken before the child is removed below. The copies go in front of the child, so the
        // loop does not visit them again.
        pugi::xml_node next = child.next_sibling();
        if (child.type() == pugi::node_element) {
            // Inner repeats are written out first, so an outer one copies plain elements. If both
            // use the same variable name, the inner one claims its markers first.
            ExpandRepeats(child, path, text);
            if (std::string_view(child.name()) == "repeat") {
                // A missing count becomes -1 and fails the check, while a count of 0 is valid and
                // simply drops the element.
                int count = child.attribute("count").as_int(-1);
                std::string var = child.attribute("var").as_string("i");
                if (count < 0 || count > 10000) {
                    throw std::runtime_error(fmt::format("{}:{}: <repeat> needs a count of 0 to 10000", path,
                                                         LineOf(text, child.offset_debug())));
                }
                std::ostringstream body;
                for (pugi::xml_node part : child.children()) {
                    part.print(body, "", pugi::format_raw);
                }
                std::string marker = "@" + var;
                for (int i = 0; i < count; ++i) {
                    std::string copy = body.str();
                    // The search resumes at the inserted number, which has no "@" in it, so the
                    // loop always ends. Markers match as plain text: with var "i", "@i" is also
                    // found at the start of "@index".
                    for (size_t at = copy.find(marker); at != std::string::npos; at = copy.find(marker, at)) {
                        copy.replace(at, marker.size(), std::to_string(i));
                    }
                    pugi::xml_document fragment;
                    // The wrapper element gives the content a single root, so it may consist of
                    // several siblings or bare text.
                    if (!fragment.load_string(("<r>" + copy + "</r>").c_str())) {
                        throw std::runtime_error(fmt::format("{}:{}: the content of <repeat> is not well formed", path,
                                                             LineOf(text, child.offset_debug())));
                    }
                    for (pugi::xml_node part : fragment.first_child().children()) {
                        node.insert_copy_before(part, child);
                    }
                }
                node.remove_child(child);
            }
        }
        child = next;
    }
}

// Writes at most four decimals without trailing zeros: 2.5 becomes "2.5" and 100 becomes "100".
// The fixed format always has a decimal point, so the zeros of a whole number are not stripped.
std::string FormatNumber(double value) {
    // Infinity and NaN are not valid SVG numbers, so they are written as 0.
    if (!std::isfinite(value)) {
        value = 0;
    }
    std::string text = fmt::format("{:.4f}", value);
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative value such as -0.00001 rounds to "-0.0000" and is stripped to "-0".
    return text == "-0" || text.empty() ? "0" : text;
}

} // namespace

FrameTemplate::FrameTemplate(const std::string& recipePath) : path(recipePath) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(fmt::format("{}: cannot open", path));
    }
    std::string text{std::istreambuf_iterator<char>(in), {}};
    pugi::xml_document document;
    auto parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        throw std::runtime_error(fmt::format("{}:{}: {}", path, LineOf(text, parsed.offset), parsed.description()));
    }
    pugi::xml_node root = document.child("clip");
    auto fail = [&](const pugi::xml_node& node, const std::string& message) {
        return std::runtime_error(fmt::format("{}:{}: {}", path, LineOf(text, node.offset_debug()), message));
    };
    if (!root) {
        throw std::runtime_error(fmt::format("{}:1: the root must be <clip>", path));
    }
    // Rejecting unknown attributes turns a misspelt name into an error instead of a silent
    // default.
    for (auto attribute : root.attributes()) {
        std::string name = attribute.name();
        if (name != "width" && name != "height" && name != "fps" && name != "length" && name != "codec" &&
            name != "quality") {
            throw fail(root, fmt::format("<clip> has no attribute '{}'", name));
        }
    }
    // Width, height and length default to 0, which the checks below refuse, so these three are
    // required.
    width = root.attribute("width").as_int(0);
    height = root.attribute("height").as_int(0);
    fps = root.attribute("fps").as_int(30);
    length = root.attribute("length").as_double(0);
    codec = root.attribute("codec").as_string("vp9");
    quality = root.attribute("quality").as_int(30);
    // The encoder's YUV420P format stores colour at half resolution in both directions, hence the
    // even sizes.
    if (width < 16 || height < 16 || width > 4096 || height > 4096 || width % 2 || height % 2) {
        throw fail(root, "width and height must be even, 16 to 4096");
    }
    // Written as !(length > 0) so that NaN is refused too.
    if (fps < 1 || fps > 120 || !(length > 0) || length > 600) {
        throw fail(root, "fps must be 1 to 120 and the length 0 to 600 seconds");
    }
    if (codec != "vp9" && codec != "vp8") {
        throw fail(root, "the codec is vp9 or vp8");
    }
    if (quality < 4 || quality > 63) {
        throw fail(root, "the quality is 4 (best) to 63");
    }

    pugi::xml_node svg;
    for (auto node : root.children()) {
        if (node.type() != pugi::node_element) {
            continue;
        }
        std::string kind = node.name();
        if (kind == "let") {
            try {
                // Kept in document order, because Text evaluates them in that order and each let
                // can use only those before it.
                lets.push_back({node.attribute("name").value(), Expression(node.attribute("value").value())});
            } catch (const std::exception& error) {
                throw fail(node, error.what());
            }
            if (lets.back().name.empty()) {
                throw fail(node, "<let> needs a name");
            }
        } else if (kind == "svg") {
            if (svg) {
                throw fail(node, "a clip has one <svg>");
            }
            svg = node;
        } else {
            throw fail(node, fmt::format("unknown element <{}>", kind));
        }
    }
    if (!svg) {
        throw fail(root, "a clip needs an <svg>");
    }
    // librsvg recognises SVG elements by their namespace, so it is added when the author left it
    // out.
    if (!svg.attribute("xmlns")) {
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    }
    // The clip's size overrides any size written on the svg element.
    svg.attribute("width") ? svg.attribute("width").set_value(width) : svg.append_attribute("width").set_value(width);
    svg.attribute("height") ? svg.attribute("height").set_value(height)
                            : svg.append_attribute("height").set_value(height);
    // Must happen before the text is searched for holes, so that "${@i * 10}" reaches Expression
    // as "2 * 10" in the third copy.
    ExpandRepeats(svg, path, text);

    std::ostringstream out;
    svg.print(out, "", pugi::format_raw);
    std::string body = out.str();
    size_t at = 0;
    while (at < body.size()) {
        // For "a${t}b" this yields the literal "a", the hole "t" and the literal "b". A hole ends
        // at the first "}".
        size_t open = body.find("${", at);
        if (open == std::string::npos) {
            pieces.push_back({body.substr(at), {}});
            break;
        }
        size_t close = body.find('}', open);
        if (close == std::string::npos) {
            throw fail(svg, "a '${' is not closed");
        }
        pieces.push_back({body.substr(at, open - at), {}});
        Piece hole;
        try {
            hole.hole.emplace_back(body.substr(open + 2, close - open - 2));
        } catch (const std::exception& error) {
            throw fail(svg, error.what());
        }
        pieces.push_back(std::move(hole));
        at = close + 1;
    }
    // Every hole must evaluate: catch unknown names now rather than at some later frame.
    Text(0);
}

int FrameTemplate::FrameCount() const {
    // Rounds to the nearest whole frame: 2.5 s at 30 fps gives 75. A very short clip still has one
    // frame.
    return std::max(1, static_cast<int>(std::lround(length * fps)));
}

std::string FrameTemplate::Text(int frame) const {
    Variables variables;
    variables["frame"] = frame;
    variables["t"] = static_cast<double>(frame) / fps;
    // p reaches exactly 1 on the last frame, whereas t stops one frame earlier: with 75 frames at
    // 30 fps, frame 74 has p = 1 and t = 2.467. A single frame gets p = 1.
    variables["p"] = FrameCount() > 1 ? static_cast<double>(frame) / (FrameCount() - 1) : 1.0;
    variables["length"] = length;
    try {
        for (const Let& let : lets) {
            // A let may reuse a built-in name such as t, replacing it for the later lets and for
            // all holes.
            variables[let.name] = let.value.Evaluate(variables);
        }
        std::string text;
        for (const Piece& piece : pieces) {
            // A piece with an empty hole list is literal text; otherwise the list holds one
            // expression.
            text += piece.hole.empty() ? piece.text : FormatNumber(piece.hole.front().Evaluate(variables));
        }
        return text;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: frame {}: {}", path, frame, error.what()));
    }
}

void FrameTemplate::Draw(int frame, std::vector<uint8_t>& bgra) const {
    std::string text = Text(frame);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!handle) {
        // The message is copied before g_clear_error frees it.
        std::string message = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error(fmt::format("{}: frame {}: the picture is not valid SVG: {}", path, frame, message));
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    gboolean drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    // Released before the result is checked, so success and failure share this cleanup.
    g_object_unref(handle);
    if (!drawn) {
        std::string message = error ? error->message : "unknown error";
        g_clear_error(&error);
        cairo_surface_destroy(surface);
        throw std::runtime_error(fmt::format("{}: frame {}: cannot draw: {}", path, frame, message));
    }
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface);
    // ARGB32 is stored in native byte order, which is B, G, R, A on little-endian machines, with
    // colours premultiplied by alpha. Areas the SVG leaves unpainted are transparent black and
    // turn black once ClipEncoder's conversion drops the alpha.
    const uint8_t* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    bgra.resize(static_cast<size_t>(width) * height * 4);
    // Cairo chooses its own row length, so rows are copied one by one into the unpadded layout
    // that ClipEncoder::Write expects.
    for (int y = 0; y < height; ++y) {
        std::memcpy(bgra.data() + static_cast<size_t>(y) * width * 4, data + static_cast<size_t>(y) * stride,
                    static_cast<size_t>(width) * 4);
    }
    cairo_surface_destroy(surface);
}

} // namespace zorvan::clip
