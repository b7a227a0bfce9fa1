/*
 * Exercises the path from art sources to PNG files: ArtSource, Kit and Recipe are loaded from
 * disk, Composer turns them into jobs that hold SVG text and an output path, and RenderAll draws
 * those jobs. One test composes the shipped art and looks only at the planned paths and ship
 * classes, drawing nothing. The other writes a tiny source into a scratch directory, checks the
 * generated style rules and the drawn pixels, then damages the ship file in three ways and reads
 * the error text.
 */
#include "Composer.h"

#include "ArtSource.h"
#include "Kit.h"
#include "Recipe.h"
#include "Renderer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace zorvan {
namespace {

std::filesystem::path ArtRoot() {
    // ZORVAN_SOURCE_DIR must be set in the environment and name the directory that holds
    // content/art.
    return std::filesystem::path(std::getenv("ZORVAN_SOURCE_DIR")) / "content" / "art";
}

// A directory that lives as long as the object. The process id in its name keeps test processes
// that run at the same time apart, and the destructor deletes the whole tree, so results must be
// read before it goes out of scope.
struct Scratch {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zorvan-art-" + std::to_string(::getpid()));
    Scratch() { std::filesystem::create_directories(dir); }
    ~Scratch() { std::filesystem::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) const {
        // Names may hold folders, as "ships/001.xml" does, so the parent is created before the
        // stream opens. Writing a name again replaces its text.
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    }
};

// The shipped sources compose completely: every part, palette and hole that a recipe names exists, and no two
// pictures land on the same file.
TEST(Composer, ShippedArtComposesWithoutGaps) {
    auto source = ArtSource::Load(ArtRoot());
    auto kit = Kit::Load(ArtRoot() / "kit");
    auto recipe = Recipe::Load(ArtRoot() / "kit" / "kit.xml", ArtRoot() / "renders.xml");
    auto jobs = Composer(source, kit, recipe).Jobs("out");

    std::set<std::filesystem::path> outputs;
    for (const auto& job : jobs) {
        // insert reports false for a path already in the set, which is how two jobs with one
        // output file show up.
        EXPECT_TRUE(outputs.insert(job.out).second) << job.out;
    }
    std::set<std::string> classes;
    for (const auto& look : source.looks) {
        classes.insert(look.vars.at("class"));
        EXPECT_TRUE(outputs.count(std::filesystem::path("out/Ship") / std::to_string(look.id) / "Chara01.png"))
            << look.id;
    }
    // Comparing whole sets fails on an unexpected class as well as on an absent one.
    EXPECT_EQ(classes, (std::set<std::string>{"DD", "CL", "CA", "BC", "BB", "CV"}));
    for (int id : {1, 96, 165, 203}) {
        EXPECT_TRUE(outputs.count(std::filesystem::path("out/Ship") / std::to_string(id) / "Icon_L.png")) << id;
    }
}

// A small source with one ship: the figure frame draws its parts in order, a missing part or palette names the
// file, and a damaged picture swaps state-dependent pieces.
TEST(Composer, ComposesStatesAndReportsGaps) {
    Scratch s;
    s.Write("palettes.xml",
            R"(<palettes><base name="default" ink="#000000"/><skin name="fair" skin="#FF0000"/></palettes>)");
    s.Write("ships/001.xml", R"(<ship id="7" name="試験" skin="fair" hat="cap"/>)");
    s.Write("kit/style.css", ".nf{fill:none}\n");
    // The skin rectangle covers x 0 to 10 and the damaged-only ink rectangle covers x 5 to 10, so
    // only the right half differs between the two states.
    s.Write(
        "kit/body.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="base"><rect class="f-skin" width="10" height="10"/><rect class="only-damaged f-ink" x="5" width="5" height="10"/></g></svg>)");
    s.Write("kit/hat-cap.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="top"/></svg>)");
    s.Write(
        "kit/kit.xml",
        R"(<kit expressions="Idel"><frame name="figure"><layer name="body" part="body.base"/><layer name="hat" part="hat-{hat}.top"/></frame>
  <picture out="{id}/a.png" frame="figure" view="0 0 10 10" width="10"/>
  <picture out="{id}/b.png" frame="figure" view="0 0 10 10" width="10" damaged="true"/></kit>)");
    s.Write("renders.xml", "<renders/>");

    // Reads all files again at each call, so a ship file rewritten further down takes effect at
    // the next load.
    auto load = [&] {
        auto source = ArtSource::Load(s.dir);
        auto kit = Kit::Load(s.dir / "kit");
        auto recipe = Recipe::Load(s.dir / "kit" / "kit.xml", s.dir / "renders.xml");
        return Composer(source, kit, recipe).Jobs(s.dir / "out");
    };
    auto jobs = load();
    ASSERT_EQ(jobs.size(), 2u);
    // Jobs follow the order of the pictures in kit.xml: 0 is the intact a.png, 1 the damaged
    // b.png. Each hides the pieces of the opposite state.
    EXPECT_NE(jobs[0].svg.find(".f-skin{fill:#FF0000}"), std::string::npos);
    EXPECT_NE(jobs[0].svg.find(".only-damaged{display:none}"), std::string::npos);
    EXPECT_NE(jobs[1].svg.find(".only-intact{display:none}"), std::string::npos);

    ASSERT_TRUE(RenderAll(jobs, 2).empty());
    auto pixel = [&](const std::filesystem::path& file, int x) {
        auto* surface = cairo_image_surface_create_from_png(file.c_str());
        EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
        // Cairo keeps such a pixel as a native 32-bit word, alpha on top, then red, green and
        // blue. The index x stays in the top row, and the value is copied out before the surface
        // is destroyed.
        auto value = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface))[x];
        cairo_surface_destroy(surface);
        return value;
    };
    // Ten units are drawn ten pixels wide, so column 7 falls in the right half: opaque red skin
    // when intact, opaque black ink when damaged.
    EXPECT_EQ(pixel(s.dir / "out/7/a.png", 7), 0xFFFF0000u);
    EXPECT_EQ(pixel(s.dir / "out/7/b.png", 7), 0xFF000000u);
    EXPECT_FALSE(std::filesystem::exists(s.dir / "out/7/a.png.tmp"));

    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    // Each case overwrites the one ship and must fail while loading or composing, before anything
    // is drawn. With hat="beret" the recipe's "hat-{hat}.top" becomes "hat-beret.top", which the
    // kit lacks.
    for (const Case& c :
         {Case{"ships/001.xml", R"(<ship id="7" name="x" skin="tan" hat="cap"/>)", "no skin palette named \"tan\""},
          Case{"ships/001.xml", R"(<ship id="7" name="x" skin="fair" hat="beret"/>)", "hat-beret.top"},
          Case{"ships/001.xml", R"(<ship id="7" name="x" skin="fair"/>)", "sets no \"hat\""}}) {
        s.Write(c.file, c.text);
        try {
            load();
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("001.xml"), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace zorvan
