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

cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string Draw(const RenderJob& job) {
    std::string bytes;
    if (job.svg.empty()) {
        bytes = job.text;
    } else {
        GError* error = nullptr;
        RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(job.svg.data()), job.svg.size(), &error);
        if (!handle) {
            std::string message = error ? error->message : "unreadable SVG";
            g_clear_error(&error);
            return message;
        }
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.width, job.height);
        cairo_t* cr = cairo_create(surface);
        RsvgRectangle viewport{0, 0, static_cast<double>(job.width), static_cast<double>(job.height)};
        std::string message;
        if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
            message = error ? error->message : "cannot draw";
            g_clear_error(&error);
        }
        cairo_destroy(cr);
        g_object_unref(handle);
        if (message.empty()) {
            cairo_surface_flush(surface);
            if (cairo_surface_write_to_png_stream(surface, AppendPng, &bytes) != CAIRO_STATUS_SUCCESS) {
                message = "cannot encode";
            }
        }
        cairo_surface_destroy(surface);
        if (!message.empty()) {
            return message;
        }
    }
    std::error_code error;
    return WriteFileAtomic(job.out, bytes, error) ? "" : error.message();
}

} // namespace

std::vector<std::string> RenderAll(const std::vector<RenderJob>& jobs, int threads) {
    std::vector<std::string> failures;
    std::set<std::filesystem::path> folders;
    std::set<std::filesystem::path> outputs;
    for (const auto& job : jobs) {
        folders.insert(job.out.parent_path());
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
        for (size_t i = next++; i < jobs.size(); i = next++) {
            auto message = Draw(jobs[i]);
            if (!message.empty()) {
                std::lock_guard lock(mutex);
                failures.push_back(fmt::format("{}: {}", jobs[i].out.string(), message));
            }
        }
    };
    std::vector<std::thread> pool;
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
