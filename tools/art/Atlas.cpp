/*
 * Crops drawings to their covered pixels, packs the crops on shared pages and writes the pages as
 * PNG with an XML index. Add has to run for every picture before Pack, and Pack before PagePng or
 * AtlasXml, since Pack fills in page sizes and places. `cuts` and `pieces` run in parallel: index
 * i is the same picture in both, with a null piece for a drawing that covers nothing. PagePng
 * draws a page with Cairo, converts it to straight alpha, bleeds colour into the clear pixels and
 * encodes the result.
 */
#include "Atlas.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace zorvan {

namespace {

// Clear pixels kept between neighbouring pieces, across and down, so that filtering at one piece's
// edge does not pick up the next.
constexpr int kGap = 2;
// Alpha from which a pixel counts as solid for the outermost points; fainter pixels still count as
// covered for the crop.
constexpr uint32_t kSolid = 128;

// Appends one PNG chunk: length, type, data and checksum, with numbers high byte first. The length
// counts the data alone, while the checksum covers type and data.
void Chunk(std::string& png, const char* type, const std::string& data) {
    auto put32 = [&](uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            png.push_back(static_cast<char>((value >> shift) & 0xFF));
        }
    };
    put32(static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    put32(static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

/// Straight-alpha RGBA rows as a PNG, each row filtered by its left neighbour.
std::string EncodePng(const std::vector<uint8_t>& rgba, int width, int height) {
    std::string rows;
    rows.reserve(static_cast<size_t>(height) * (width * 4 + 1));
    for (int y = 0; y < height; ++y) {
        // Every PNG row starts with its filter type; 1 means each byte is stored as the difference
        // from the byte one pixel to the left.
        rows.push_back(1);
        const uint8_t* row = rgba.data() + static_cast<size_t>(y) * width * 4;
        for (int i = 0; i < width * 4; ++i) {
            // One pixel is 4 bytes, so i - 4 is the same channel of the left neighbour, and the
            // first pixel is stored as it is. The cast wraps modulo 256, which the decoder undoes:
            // 10 after 20 is stored as 246.
            rows.push_back(static_cast<char>(row[i] - (i >= 4 ? row[i - 4] : 0)));
        }
    }
    // Goes in as the room available, the worst case for this input, and comes back as the bytes
    // used, to which the string is then cut.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
              static_cast<uLong>(rows.size()), 6);
    packed.resize(size);
    // The bytes not set below stay 0: the standard compression and filter methods, and no
    // interlacing.
    std::string header(13, '\0');
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
        header[4 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xFF);
    }
    header[8] = 8; // bits a channel
    header[9] = 6; // RGBA
    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", "");
    return png;
}

/// Gives clear pixels next to drawn ones the colour of their neighbours, a few pixels deep, so that filtering at an
/// edge blends towards the picture's own colour instead of towards black.
void BleedColour(std::vector<uint8_t>& rgba, int width, int height) {
    std::vector<uint8_t> known(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < known.size(); ++i) {
        // Any alpha above 0 counts as drawn. Alpha itself is never changed here, so filled pixels
        // stay invisible.
        known[i] = rgba[i * 4 + 3] > 0;
    }
    for (int pass = 0; pass < 4; ++pass) {
        // Newly filled pixels are marked in a copy, so a pass reads only what was known before it
        // and grows the colour by one pixel on each side. Marking them in `known` would smear
        // colour along the scan direction within a single pass.
        std::vector<uint8_t> next = known;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                size_t at = static_cast<size_t>(y) * width + x;
                if (known[at]) {
                    continue;
                }
                int sum[3] = {0, 0, 0};
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                            continue;
                        }
                        size_t near = static_cast<size_t>(ny) * width + nx;
                        if (known[near]) {
                            for (int c = 0; c < 3; ++c) {
                                sum[c] += rgba[near * 4 + c];
                            }
                            ++count;
                        }
                    }
                }
                if (count > 0) {
                    for (int c = 0; c < 3; ++c) {
                        // The plain average of the known neighbours among the eight around it: red
                        // values 100 and 200 give 150.
                        rgba[at * 4 + c] = static_cast<uint8_t>(sum[c] / count);
                    }
                    next[at] = 1;
                }
            }
        }
        known = std::move(next);
    }
}

// Fills a page in rows from the top left. x and y are where the next piece goes, `shelf` is the
// tallest piece of the current row, and `height` is the extent used so far, without a trailing
// gap.
struct Shelves {
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    int shelf = 0;
    /// Places a piece of w x h; false when it does not fit under `limit`.
    bool Place(int w, int h, int limit, int& outX, int& outY) {
        // Starts a new row when the piece would cross the right edge. At width 64, a 40 x 20 piece
        // goes to (0, 0) and moves x to 42; a 30 x 10 piece would then end at 72, so it goes to
        // (0, 22).
        if (x > 0 && x + w > width) {
            y += shelf + kGap;
            x = 0;
            shelf = 0;
        }
        // The row may already have advanced when this fails, so callers drop the Shelves object
        // afterwards instead of trying a smaller piece.
        if (w > width || y + h > limit) {
            return false;
        }
        outX = x;
        outY = y;
        x += w + kGap;
        shelf = std::max(shelf, h);
        height = std::max(height, y + h);
        return true;
    }
};

} // namespace

AtlasBuilder::~AtlasBuilder() {
    for (auto* piece : pieces) {
        // Drawings that covered nothing have left a null entry here.
        if (piece) {
            cairo_surface_destroy(piece);
        }
    }
}

void AtlasBuilder::Add(const std::string& name, cairo_surface_t* drawing) {
    // Cairo may hold back drawing operations, so the surface is flushed before its pixels are read
    // directly.
    cairo_surface_flush(drawing);
    int w = cairo_image_surface_get_width(drawing);
    int h = cairo_image_surface_get_height(drawing);
    int stride = cairo_image_surface_get_stride(drawing);
    const unsigned char* data = cairo_image_surface_get_data(drawing);
    // Each pixel is a 32-bit word in the machine's byte order with alpha in the top 8 bits, so the
    // shift works on any byte order. Rows are `stride` bytes apart, which can be more than w * 4.
    auto alpha = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24; };

    // Starts as an inverted box; maxX still at -1 after the scan means that no pixel was covered.
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (alpha(x, y) > 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    Cut cut;
    cut.name = name;
    if (maxX < 0) {
        // An empty cut is still recorded, with a null piece beside it, so that the name appears in
        // Cuts() and the two vectors stay aligned.
        cuts.push_back(cut);
        pieces.push_back(nullptr);
        return;
    }
    // The outermost solid pixels, for points such as the muzzle at the far end of the rigging.
    auto middle = [](const std::vector<int>& values) {
        // Takes the first and last solid pixel and ignores holes between them. The extra 0.5 moves
        // from pixel index to pixel centre: 3 to 6 gives 5.0, the middle of the span from edge 3
        // to edge 7.
        return values.empty() ? 0.0 : (values.front() + values.back()) * 0.5 + 0.5;
    };
    auto column = [&](int x) {
        std::vector<int> ys;
        for (int y = minY; y <= maxY; ++y) {
            if (alpha(x, y) >= kSolid) {
                ys.push_back(y);
            }
        }
        return ys;
    };
    auto row = [&](int y) {
        std::vector<int> xs;
        for (int x = minX; x <= maxX; ++x) {
            if (alpha(x, y) >= kSolid) {
                xs.push_back(x);
            }
        }
        return xs;
    };
    // Each of the four scans stops at the first line with a solid pixel. A drawing with only faint
    // pixels finds none and keeps its points at zero.
    for (int x = minX; x <= maxX; ++x) {
        if (auto ys = column(x); !ys.empty()) {
            cut.left[0] = x;
            cut.left[1] = middle(ys);
            break;
        }
    }
    for (int x = maxX; x >= minX; --x) {
        if (auto ys = column(x); !ys.empty()) {
            // One past the pixel index, because the point lies on the pixel's far edge; the bottom
            // point does the same.
            cut.right[0] = x + 1;
            cut.right[1] = middle(ys);
            break;
        }
    }
    for (int y = minY; y <= maxY; ++y) {
        if (auto xs = row(y); !xs.empty()) {
            cut.top[0] = middle(xs);
            cut.top[1] = y;
            break;
        }
    }
    for (int y = maxY; y >= minY; --y) {
        if (auto xs = row(y); !xs.empty()) {
            cut.bottom[0] = middle(xs);
            cut.bottom[1] = y + 1;
            break;
        }
    }
    // One clear pixel round the covered ones, so that a filtered edge fades out instead of ending hard.
    cut.x = std::max(minX - 1, 0);
    cut.y = std::max(minY - 1, 0);
    // maxX + 2 is the exclusive end including the clear pixel. Columns 10 to 19 give x = 9 and
    // width 21 - 9 = 12. At the border of the drawing the clamp leaves out the clear pixel on that
    // side.
    cut.width = std::min(maxX + 2, w) - cut.x;
    cut.height = std::min(maxY + 2, h) - cut.y;
    cairo_surface_t* piece = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cut.width, cut.height);
    cairo_t* cr = cairo_create(piece);
    // The negative offset brings the crop's corner to (0, 0). The piece is a copy of its own, so
    // the caller may destroy the drawing after Add.
    cairo_set_source_surface(cr, drawing, -cut.x, -cut.y);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cuts.push_back(cut);
    pieces.push_back(piece);
}

bool AtlasBuilder::Pack() {
    std::vector<size_t> order(cuts.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first, so that pieces sharing a row have similar heights and waste little. The sort
    // is stable, so equal heights keep the order of Add and the same input gives the same pages.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return cuts[a].height > cuts[b].height; });
    for (size_t i : order) {
        // Checked before anything is placed: later code counts on every cut fitting on an empty
        // page, and a failed Pack leaves the earlier places and page sizes untouched.
        if (cuts[i].width > maxSide || cuts[i].height > maxSide) {
            return false;
        }
    }
    // The narrowest power-of-two width that holds everything on one page with the least area; else full pages.
    int bestWidth = 0;
    long bestArea = 0;
    for (int width = 64; width <= maxSide; width *= 2) {
        Shelves shelves{width};
        bool fits = true;
        for (size_t i : order) {
            int x = 0, y = 0;
            if (!cuts[i].Empty() && !shelves.Place(cuts[i].width, cuts[i].height, maxSide, x, y)) {
                fits = false;
                break;
            }
        }
        long area = static_cast<long>(width) * shelves.height;
        // The strict comparison keeps the narrower width when two areas are equal. A trial that
        // broke off has an incomplete height, so its area counts only when `fits` holds.
        if (fits && (bestWidth == 0 || area < bestArea)) {
            bestWidth = width;
            bestArea = area;
        }
    }
    pageSizes.clear();
    int width = bestWidth > 0 ? bestWidth : maxSide;
    Shelves shelves{width};
    // Rounds the height up to a multiple of 4, with 4 as the least: 33 becomes 36. With the
    // default page size and nothing to place, this still yields one page of 64 x 4.
    auto closePage = [&] { pageSizes.emplace_back(width, std::max(4, (shelves.height + 3) / 4 * 4)); };
    for (size_t i : order) {
        Cut& cut = cuts[i];
        if (cut.Empty()) {
            continue;
        }
        // A full page is closed and the cut placed again on a fresh one. That second call cannot
        // fail, since the width is then maxSide and no cut exceeds it.
        if (!shelves.Place(cut.width, cut.height, maxSide, cut.pageX, cut.pageY)) {
            closePage();
            shelves = Shelves{width};
            shelves.Place(cut.width, cut.height, maxSide, cut.pageX, cut.pageY);
        }
        // The open page is not in `pageSizes` yet, so the current count is the index it will get
        // when it is closed.
        cut.page = static_cast<int>(pageSizes.size());
    }
    closePage();
    return true;
}

std::string AtlasBuilder::PagePng(int page) const {
    // Expects an index below PageCount(); there is no range check.
    auto [width, height] = pageSizes[page];
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (size_t i = 0; i < cuts.size(); ++i) {
        if (pieces[i] && cuts[i].page == page) {
            cairo_set_source_surface(cr, pieces[i], cuts[i].pageX, cuts[i].pageY);
            // The rectangle keeps the fill to this piece's area. With the SOURCE operator,
            // painting the whole surface would also write clear pixels over the pieces already
            // drawn.
            cairo_rectangle(cr, cuts[i].pageX, cuts[i].pageY, cuts[i].width, cuts[i].height);
            cairo_fill(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // Cairo keeps colour multiplied by alpha; the page is stored straight.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            uint32_t argb = row[x];
            uint32_t a = argb >> 24;
            uint8_t* out = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                uint32_t value = (argb >> (16 - 8 * c)) & 0xFF;
                // Divides alpha back out, rounded to nearest: value 64 at alpha 128 gives (16320 +
                // 64) / 128 = 128. Alpha 0 is handled apart to avoid dividing by zero, and the cap
                // keeps the result within a byte.
                out[c] = static_cast<uint8_t>(a > 0 ? std::min<uint32_t>(255, (value * 255 + a / 2) / a) : 0);
            }
            out[3] = static_cast<uint8_t>(a);
        }
    }
    cairo_surface_destroy(surface);
    // Comes after the division by alpha, because it averages straight colours and fills pixels
    // whose colour was just set to 0.
    BleedColour(rgba, width, height);
    return EncodePng(rgba, width, height);
}

std::string AtlasBuilder::PageFile(int page) {
    // AtlasXml uses this same function, so a page has to be saved under this name for the index to
    // find it.
    return page == 0 ? "parts.png" : fmt::format("parts_{}.png", page);
}

std::string AtlasBuilder::AtlasXml() const {
    std::string xml = "<Atlas>\n";
    for (int page = 0; page < PageCount(); ++page) {
        xml += fmt::format("  <Page file=\"{}\">\n", PageFile(page));
        for (const Cut& cut : cuts) {
            // Empty cuts have page 0 by default but no place on it, so they are left out of the
            // index.
            if (!cut.Empty() && cut.page == page) {
                xml += fmt::format("    <Sprite name=\"{}\" rect=\"{},{},{},{}\"/>\n", cut.name, cut.pageX, cut.pageY,
                                   cut.width, cut.height);
            }
        }
        xml += "  </Page>\n";
    }
    return xml + "</Atlas>\n";
}

} // namespace zorvan
