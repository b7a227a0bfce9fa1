/*
 * Turns render jobs into files on several threads. RenderAll checks the outputs and makes the
 * folders; its workers then take jobs from a shared counter and pass them to Draw, which writes
 * text or a single PNG itself and leaves a job with parts to DrawBundle. Failures travel up as
 * messages, with an empty string for success, and RenderAll collects them.
 */
#include "Renderer.h"

#include "core/AtomicFile.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace zorvan {

namespace {

// Cairo hands over the PNG piece by piece; `closure` is the std::string that gathers it.
cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

/// The SVG drawn at its size, or null with the reason in `message`.
cairo_surface_t* Paint(const std::string& svg, int width, int height, std::string& message) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        message = error ? error->message : "unreadable SVG";
        g_clear_error(&error);
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
        message = error ? error->message : "cannot draw";
        g_clear_error(&error);
    }
    cairo_destroy(cr);
    g_object_unref(handle);
    // The message is what marks a failed drawing here, so the caller has to pass it in empty.
    if (!message.empty()) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // Cairo may hold drawing back; the flush completes it before the pixels are read directly.
    cairo_surface_flush(surface);
    return surface;
}

std::string Write(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code error;
    return WriteFileAtomic(file, bytes, error) ? "" : error.message();
}

// Paints every part at the job's size and packs them into atlas pages. The files stay in memory
// until `finish` has succeeded, so a fault up to that point writes nothing.
std::string DrawBundle(const RenderJob& job) {
    AtlasBuilder atlas;
    for (const auto& part : job.parts) {
        std::string message;
        cairo_surface_t* surface = Paint(part.svg, job.width, job.height, message);
        if (!surface) {
            return part.name + ": " + message;
        }
        atlas.Add(part.name, surface);
        cairo_surface_destroy(surface);
    }
    if (!atlas.Pack()) {
        return "a picture is larger than an atlas page";
    }
    RenderJob::Files files;
    for (int page = 0; page < atlas.PageCount(); ++page) {
        files.emplace_back(AtlasBuilder::PageFile(page), atlas.PagePng(page));
    }
    files.emplace_back("parts.atlas", atlas.AtlasXml());
    if (job.finish) {
        if (auto error = job.finish(atlas.Cuts(), files); !error.empty()) {
            return error;
        }
    }
    std::filesystem::create_directories(job.out);
    for (const auto& [name, bytes] : files) {
        if (auto error = Write(job.out / name, bytes); !error.empty()) {
            return name + ": " + error;
        }
    }
    return "";
}

// The filled fields decide what a job is: parts come first, then svg, and otherwise the text is
// written as it stands.
std::string Draw(const RenderJob& job) {
    if (!job.parts.empty()) {
        return DrawBundle(job);
    }
    std::string bytes;
    if (job.svg.empty()) {
        bytes = job.text;
    } else {
        std::string message;
        cairo_surface_t* surface = Paint(job.svg, job.width, job.height, message);
        if (!surface) {
            return message;
        }
        if (cairo_surface_write_to_png_stream(surface, AppendPng, &bytes) != CAIRO_STATUS_SUCCESS) {
            message = "cannot encode";
        }
        cairo_surface_destroy(surface);
        if (!message.empty()) {
            return message;
        }
    }
    return Write(job.out, bytes);
}

} // namespace

std::vector<std::string> RenderAll(const std::vector<RenderJob>& jobs, int threads) {
    std::vector<std::string> failures;
    std::set<std::filesystem::path> folders;
    std::set<std::filesystem::path> outputs;
    for (const auto& job : jobs) {
        // A job with parts names a folder in `out`, any other job a file.
        folders.insert(job.parts.empty() ? job.out.parent_path() : job.out);
        // Two jobs with one path would overwrite each other, so a duplicate ends the run before
        // anything is drawn.
        if (!outputs.insert(job.out).second) {
            failures.push_back(fmt::format("{}: drawn twice", job.out.string()));
        }
    }
    if (!failures.empty()) {
        return failures;
    }
    for (const auto& folder : folders) {
        std::filesystem::create_directories(folder);
    }

    std::atomic<size_t> next{0};
    std::mutex mutex;
    auto work = [&] {
        // The atomic increment gives each index to exactly one thread, and a thread stops once its
        // index is past the last job.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            auto message = Draw(jobs[i]);
            if (!message.empty()) {
                // Failures are listed in the order in which the threads meet them, not in job
                // order.
                std::lock_guard lock(mutex);
                failures.push_back(fmt::format("{}: {}", jobs[i].out.string(), message));
            }
        }
    };
    std::vector<std::thread> pool;
    // The calling thread works too: 4 threads mean 3 in the pool, and 1 or less starts none.
    for (int i = 1; i < threads; ++i) {
        pool.emplace_back(work);
    }
    work();
    for (auto& thread : pool) {
        thread.join();
    }
    return failures;
}

} // namespace zorvan
