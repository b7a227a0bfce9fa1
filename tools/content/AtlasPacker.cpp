/*
 * Packs in two passes: the first gives each picture a cell on a page, the second makes the pages
 * at the size they came to and copies the pixels in. The placements keep the order of the given
 * pictures, whatever order they were packed in.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace zorvan::content {

AtlasPacker::Result AtlasPacker::Pack(const std::vector<const Bitmap*>& pictures) {
    std::vector<size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first; equal heights keep their given order, so the same pictures always give the same pages.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pictures[a]->height > pictures[b]->height; });

    // A page while it fills: rowX and rowY are the next free corner, and width and height the
    // extent used so far. Only the last row of a page takes pictures; space left in earlier rows
    // stays empty.
    struct Page {
        int width = 0;
        int height = 0;
        int rowX = 0;
        int rowY = 0;
        int rowHeight = 0;
    };
    std::vector<Page> pages;
    Result result;
    result.placed.resize(pictures.size());
    for (size_t index : order) {
        // The gap lies on all four sides of a cell. Pictures of 100x50 and 60x30 take cells of
        // 104x54 and 64x34; they land at (2, 2) and (106, 2), on a page of 168x54.
        int w = pictures[index]->width + 2 * Gap;
        int h = pictures[index]->height + 2 * Gap;
        size_t chosen = pages.size();
        int x = 0;
        int y = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            Page& page = pages[p];
            if (page.rowX + w <= MaxPage && page.rowY + std::max(page.rowHeight, h) <= MaxPage) {
                chosen = p;
            } else if (page.rowY + page.rowHeight + h <= MaxPage && w <= MaxPage) {
                // Starts a new row below the current one, whose height is final because later
                // pictures are no taller.
                page.rowY += page.rowHeight;
                page.rowX = 0;
                page.rowHeight = 0;
                chosen = p;
            }
            if (chosen == p) {
                break;
            }
        }
        // No page had room, or the cell is wider or higher than MaxPage and fits none; the new
        // page then grows to the cell's own size.
        if (chosen == pages.size()) {
            pages.push_back({});
        }
        Page& page = pages[chosen];
        x = page.rowX;
        y = page.rowY;
        page.rowX += w;
        page.rowHeight = std::max(page.rowHeight, h);
        page.width = std::max(page.width, page.rowX);
        page.height = std::max(page.height, page.rowY + page.rowHeight);
        result.placed[index] = {index, chosen,
                                glm::vec4(x + Gap, y + Gap, pictures[index]->width, pictures[index]->height)};
    }
    for (const Page& page : pages) {
        result.pages.emplace_back(page.width, page.height, Color{0, 0, 0, 0});
    }
    for (const Placed& placed : result.placed) {
        const Bitmap& source = *pictures[placed.picture];
        Bitmap& target = result.pages[placed.page];
        auto left = static_cast<int>(placed.rect.x);
        auto top = static_cast<int>(placed.rect.y);
        for (int row = 0; row < source.height; ++row) {
            // Rows are copied one by one because picture and page differ in width; a pixel takes
            // four elements.
            std::copy_n(source.pixels.begin() + static_cast<ptrdiff_t>(row) * source.width * 4, source.width * 4,
                        target.pixels.begin() + (static_cast<ptrdiff_t>(top + row) * target.width + left) * 4);
        }
    }
    return result;
}

} // namespace zorvan::content
