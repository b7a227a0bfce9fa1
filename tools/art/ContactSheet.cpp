/*
 * Composes a labelled overview PNG from pictures that are already on disk. A first pass over the
 * sections fixes the cell positions and the total height, which the surface needs at creation; a
 * second pass draws titles, pictures and labels. Pictures are read back from each job's `out`, so
 * the jobs must have been drawn before. The result is encoded in memory and then written in one
 * go.
 */
#include "ContactSheet.h"

#include "core/AtomicFile.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace zorvan {

namespace {

constexpr int kWidth = 2400;
constexpr int kMargin = 48;
constexpr int kGap = 16;
// Holds the title's baseline at 44 and its rule from 56 to 58, which leaves 14 pixels before the
// first cells.
constexpr int kTitle = 72;
constexpr int kLabel = 26;

struct Placed {
    const RenderJob* job;
    double x, y;
};

void Backdrop(cairo_t* cr, int height) {
    auto* gradient = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0x06 / 255.0, 0x18 / 255.0, 0x2B / 255.0);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0x0B / 255.0, 0x35 / 255.0, 0x58 / 255.0);
    cairo_set_source(cr, gradient);
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);
    cairo_set_source_rgba(cr, 0x5F / 255.0, 0xC8 / 255.0, 0xE8 / 255.0, 0.06);
    cairo_set_line_width(cr, 1);
    // The half pixel centres a line of width 1 on a pixel column; on whole coordinates it would
    // blur over two.
    for (int x = 0; x < kWidth; x += 64) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, height);
    }
    for (int y = 0; y < height; y += 64) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, kWidth, y + 0.5);
    }
    // One stroke for the whole grid, so the translucent lines don't get brighter where they cross.
    cairo_stroke(cr);
}

} // namespace

bool WriteContactSheet(const std::vector<RenderJob>& jobs, const std::vector<SheetSection>& sections,
                       const std::filesystem::path& file) {
    // First pass: positions; second pass: drawing, once the height is known.
    std::vector<Placed> placed;
    // Titles and placed cells keep pointers into the caller's vectors, which must not change until
    // the sheet is finished.
    std::vector<std::pair<const SheetSection*, double>> titles;
    double y = kMargin;
    for (const auto& section : sections) {
        std::vector<const RenderJob*> members;
        for (const auto& job : jobs) {
            // Bundles and text jobs have no SVG of their own and are passed over.
            if (job.sheet == section.name && !job.svg.empty()) {
                members.push_back(&job);
            }
        }
        if (members.empty()) {
            continue;
        }
        titles.emplace_back(&section, y);
        y += kTitle;
        // A row of n cells has n - 1 gaps, so one gap is added to the usable width before
        // dividing. Cells 300 wide give (2400 - 96 + 16) / 316 = 7 columns; a cell wider than the
        // sheet still gets one.
        int columns = std::max(1, (kWidth - 2 * kMargin + kGap) / (section.cellWidth + kGap));
        for (size_t i = 0; i < members.size(); ++i) {
            double x = kMargin + static_cast<double>(i % columns) * (section.cellWidth + kGap);
            double top = y + static_cast<double>(i / columns) * (section.cellHeight + kLabel + kGap);
            placed.push_back({members[i], x, top});
        }
        // Rounds up: 8 pictures in 7 columns take (8 + 6) / 7 = 2 rows.
        auto rows = (members.size() + columns - 1) / columns;
        y += static_cast<double>(rows) * (section.cellHeight + kLabel + kGap) + kGap;
    }
    int height = static_cast<int>(std::ceil(y + kMargin));

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, height);
    cairo_t* cr = cairo_create(sheet);
    Backdrop(cr, height);
    cairo_select_font_face(cr, "M PLUS 1", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    for (const auto& [section, top] : titles) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_font_size(cr, 40);
        cairo_move_to(cr, kMargin, top + 44);
        cairo_show_text(cr, section->title.c_str());
        cairo_set_source_rgb(cr, 0x5F / 255.0, 0xC8 / 255.0, 0xE8 / 255.0);
        cairo_rectangle(cr, kMargin, top + 56, kWidth - 2 * kMargin, 2);
        cairo_fill(cr);
    }
    for (const auto& item : placed) {
        // Will be found, as a job was placed only because its sheet matched the name of one of
        // these sections.
        const SheetSection* section = nullptr;
        for (const auto& candidate : sections) {
            if (candidate.name == item.job->sheet) {
                section = &candidate;
            }
        }
        cairo_surface_t* picture = cairo_image_surface_create_from_png(item.job->out.c_str());
        // For an unreadable file cairo returns a surface with an error status, not null. The cell
        // then stays without a picture but keeps its label.
        if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
            double w = cairo_image_surface_get_width(picture);
            double h = cairo_image_surface_get_height(picture);
            // The smaller ratio fits the whole picture and keeps its proportions: 400 x 200 in a
            // 200 x 200 cell is scaled by 0.5 to 200 x 100 and moved down by 50. Small pictures
            // are enlarged.
            double scale = std::min(section->cellWidth / w, section->cellHeight / h);
            cairo_set_source_rgba(cr, 0, 0x3C / 255.0, 0x64 / 255.0, 0.55);
            cairo_rectangle(cr, item.x, item.y, section->cellWidth, section->cellHeight);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, item.x + (section->cellWidth - w * scale) / 2,
                            item.y + (section->cellHeight - h * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, picture, 0, 0);
            // The filter belongs to the current source pattern, so it has to be set after the
            // source.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(picture);
        cairo_set_source_rgb(cr, 0x9F / 255.0, 0xC3 / 255.0, 0xD9 / 255.0);
        cairo_set_font_size(cr, 17);
        cairo_save(cr);
        // Clips a long label at the cell's edge so that it can't run into its neighbour; the
        // restore below lifts the clip.
        cairo_rectangle(cr, item.x, item.y, section->cellWidth, section->cellHeight + kLabel);
        cairo_clip(cr);
        cairo_move_to(cr, item.x + 2, item.y + section->cellHeight + 19);
        cairo_show_text(cr, item.job->label.c_str());
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(sheet);
    std::string bytes;
    // Cairo delivers the PNG in chunks, so they are appended to the string behind `closure`.
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    bool ok = cairo_surface_write_to_png_stream(sheet, append, &bytes) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    std::error_code error;
    // After a failed encoding nothing is written, so an existing file stays as it was.
    return ok && WriteFileAtomic(file, bytes, error);
}

} // namespace zorvan
