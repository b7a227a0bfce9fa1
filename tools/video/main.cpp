// Makes a video clip from a recipe: an SVG picture with expressions in it, drawn frame by frame and encoded.

#include "ClipEncoder.h"
#include "FrameTemplate.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    CLI::App app{"Makes a WebM clip from a clip recipe"};
    std::string recipe;
    std::string output;
    std::string still;
    int stillFrame = 0;
    bool quiet = false;
    app.add_option("recipe", recipe, "clip recipe (.xml)")->required()->check(CLI::ExistingFile);
    app.add_option("output", output, "the clip to write (.webm)");
    app.add_option("--svg", still, "write the SVG of one frame to this file instead (to look at)");
    app.add_option("--frame", stillFrame, "the frame for --svg");
    app.add_flag("--quiet", quiet, "print nothing but errors");
    CLI11_PARSE(app, argc, argv);
    try {
        zorvan::clip::FrameTemplate clip(recipe);
        if (!still.empty()) {
            std::FILE* file = std::fopen(still.c_str(), "wb");
            if (!file) {
                throw std::runtime_error(still + ": cannot write");
            }
            std::string text = clip.Text(stillFrame);
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
            return 0;
        }
        if (output.empty()) {
            throw std::runtime_error("an output file is needed");
        }
        zorvan::clip::ClipEncoder encoder(output, clip.width, clip.height, clip.fps, clip.codec, clip.quality);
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
