// Makes a video clip from a recipe: an SVG picture with expressions in it, drawn frame by frame and encoded.

#include "ClipEncoder.h"
#include "FrameTemplate.h"

#include <CLI/CLI.hpp>
#include <cairo.h>

#include <cstdio>
#include <filesystem>

// Fontconfig and Pango keep their caches until the process ends; under the leak checker that is not our leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpango\nleak:libglib\nleak:libgobject\n";
}

// The sanitizer runtime looks up both hooks by their exact names, so they need C linkage, and
// nothing here calls them. This option drops the list of matched suppressions, which would
// otherwise be printed even with --quiet.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

int main(int argc, char** argv) {
    CLI::App app{"Makes a WebM clip from a clip recipe"};
    std::string recipe;
    std::string output;
    std::string still;
    int stillFrame = 0;
    bool quiet = false;
    app.add_option("recipe", recipe, "clip recipe (.xml)")->required()->check(CLI::ExistingFile);
    // Not marked required, because --png works without it; the encoding path checks for it below.
    app.add_option("output", output, "the clip to write (.webm)");
    app.add_option("--png", still, "draw one frame into this PNG file instead (to look at)");
    app.add_option("--frame", stillFrame, "the frame for --png");
    app.add_flag("--quiet", quiet, "print nothing but errors");
    // The macro returns from main by itself on --help or a parse error, so those exits bypass the
    // catch below.
    CLI11_PARSE(app, argc, argv);
    try {
        zorvan::clip::FrameTemplate clip(recipe);
        if (!still.empty()) {
            std::vector<uint8_t> picture;
            clip.Draw(stillFrame, picture);
            // Cairo borrows the pixels, so `picture` must outlive the surface. ARGB32 is a
            // native-endian word, which matches BGRA bytes on little-endian machines. The stride
            // is in bytes: 1920 pixels give 7680.
            cairo_surface_t* surface = cairo_image_surface_create_for_data(picture.data(), CAIRO_FORMAT_ARGB32,
                                                                           clip.width, clip.height, clip.width * 4);
            // A surface that failed to be created returns its error here too, so one check covers
            // both steps.
            cairo_status_t status = cairo_surface_write_to_png(surface, still.c_str());
            cairo_surface_destroy(surface);
            if (status != CAIRO_STATUS_SUCCESS) {
                throw std::runtime_error(still + ": cannot write");
            }
            return 0;
        }
        if (output.empty()) {
            throw std::runtime_error("an output file is needed");
        }
        zorvan::clip::ClipEncoder encoder(output, clip.width, clip.height, clip.fps, clip.codec, clip.quality);
        // Declared outside the loop so that its storage can be reused between frames.
        std::vector<uint8_t> picture;
        for (int frame = 0; frame < clip.FrameCount(); ++frame) {
            clip.Draw(frame, picture);
            encoder.Write(picture);
        }
        encoder.Finish();
        if (!quiet) {
            std::printf("%s: %d frames, %dx%d at %d fps\n", output.c_str(), clip.FrameCount(), clip.width, clip.height,
                        clip.fps);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorvan-clip: %s\n", error.what());
        return 1;
    }
    return 0;
}
