/*
 * Draws in one pass: the art source is loaded first, the kit and the recipe are read from under
 * its root, and the composer turns the three into a list of render jobs. That one list feeds both
 * the renderer and the contact sheet. The exit code is 1 when a picture, the sheet or a load
 * fails.
 */
#include "ArtSource.h"
#include "Composer.h"
#include "ContactSheet.h"
#include "Kit.h"
#include "Recipe.h"
#include "Renderer.h"
#include "core/Log.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <exception>

// Font lookups keep a few allocations for the life of the process; they are the font library's, not ours.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker finds this hook by its unmangled name, so neither the name nor the C
    // linkage can change.
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Composes every ship picture from the kit of parts, draws the icons, enemies and backdrops, and can lay them all
// out on one contact sheet.
int main(int argc, char** argv) {
    using namespace zorvan;
    CLI::App app{"Draws the game's pictures from the art sources"};
    std::string sourceDir;
    std::string outDir;
    std::string sheet;
    std::string only;
    int jobs = 4;
    app.add_option("--source", sourceDir, "art source folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", outDir, "folder for the pictures")->required();
    app.add_option("--sheet", sheet, "contact sheet to write");
    app.add_option("--only", only, "draw only the pictures whose path holds this text");
    app.add_option("-j,--jobs", jobs, "threads")->check(CLI::Range(1, 64));
    // Bad arguments and --help return from main here, before any art is loaded.
    CLI11_PARSE(app, argc, argv);

    auto start = std::chrono::steady_clock::now();
    try {
        auto source = ArtSource::Load(sourceDir);
        auto kit = Kit::Load(source.root / "kit");
        auto recipe = Recipe::Load(source.root / "kit" / "kit.xml", source.root / "renders.xml");
        auto all = Composer(source, kit, recipe).Jobs(outDir);
        // A plain, case-sensitive text match. Jobs erased here are missing from the contact sheet
        // and the final count too.
        if (!only.empty()) {
            std::erase_if(all, [&](const RenderJob& job) { return job.out.string().find(only) == std::string::npos; });
        }
        auto failures = RenderAll(all, jobs);
        for (const auto& failure : failures) {
            Log::Error("{}", failure);
        }
        // All failures are logged before giving up, and no contact sheet is written after one.
        if (!failures.empty()) {
            return 1;
        }
        if (!sheet.empty() && !WriteContactSheet(all, recipe.sections, sheet)) {
            Log::Error("{}: cannot write the contact sheet", sheet);
            return 1;
        }
        auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Log::Info("{} pictures of {} looks from {} parts in {:.1f} s", all.size(), source.looks.size(), kit.Size(),
                  seconds);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
    return 0;
}
