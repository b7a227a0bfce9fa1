/*
 * Turns a folder tree of .rig and .figure files into PNG sheets through a headless host. main
 * gathers and sorts the files and hands each to PoseSkeleton or PoseFigure, which load the data,
 * put one object into the host's world, choose the frames and queue cells on a PoseSheet. A cell
 * holds a closure and not a picture: the posing runs later, inside PoseSheet::Save, on the one
 * player or model that the cells share. So each closure sets up its whole pose itself, and the
 * object is destroyed only after Save.
 */
#include "FolderPictures.h"
#include "PoseSheet.h"
#include "core/Log.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/draw/LayeredModelRenderer.h"
#include "engine/animation/draw/SkeletonRenderer.h"
#include "engine/animation/model/LayeredModel.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/host/Host.h"
#include "engine/scene/Object.h"

#include <CLI/CLI.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

// Poses every drawn skeleton and layered model at a row of moments and writes them as sheets of frames, so that a
// motion can be looked at without running the game: one row per animation (the frame of its first event marked),
// and for models their expressions, a blink, the bend of each parameter and their motions.

namespace zorvan {
namespace {

// The row that --row asks for, handed to PoseSheet::KeepRow; -1 lies outside the range that it
// accepts and so leaves the sheet whole.
int keepRow = -1;

// A box grown round drawn items. It starts inside out, so that the first Add sets both corners.
struct Bounds {
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};
    // Transforms the four corners of an item centred on its own origin, so that a turned item is
    // covered too: a 2 by 2 square turned by 45 degrees reaches about 1.41 each way from its
    // middle.
    void Add(const glm::mat4& world, glm::vec2 size) {
        for (float x : {-0.5f, 0.5f}) {
            for (float y : {-0.5f, 0.5f}) {
                glm::vec2 p(world * glm::vec4(size.x * x, size.y * y, 0, 1));
                min = glm::min(min, p);
                max = glm::max(max, p);
            }
        }
    }
    // Gives left, bottom, width and height, with `margin` as a share of the box's own size added
    // on each side. A box from (0, 0) to (10, 20) with a margin of 0.1 gives {-1, -2, 12, 24}.
    glm::vec4 Frame(float margin) const {
        glm::vec2 pad = (max - min) * margin;
        return {min.x - pad.x, min.y - pad.y, max.x - min.x + 2 * pad.x, max.y - min.y + 2 * pad.y};
    }
};

void Marker(DrawList& list, glm::vec3 at, float size, Color colour) {
    Sprite dot;
    dot.size = {size, size};
    dot.color = colour;
    list.AddSprite(dot, glm::translate(glm::mat4(1), at));
}

// Spreads `count` times over the animation; count must be at least 1. A loop is divided by count,
// because its end wraps round to its start: 2 seconds in 5 frames give 0, 0.4, 0.8, 1.2, 1.6.
// Otherwise the end is included: 0, 0.5, 1, 1.5, 2.
std::vector<float> Moments(const SkeletonData::Animation& animation, bool loop, int count) {
    std::vector<float> times;
    int steps = std::max(count - 1, 1);
    for (int i = 0; i < count; ++i) {
        float t = animation.duration * static_cast<float>(i) / static_cast<float>(loop ? count : steps);
        times.push_back(t);
    }
    // The time closest to the first event moves onto it, so that the event itself is drawn and not
    // a moment beside it. An event at 0.9 among 0, 0.5, 1, 1.5, 2 replaces the 1.
    if (auto event = animation.FirstEventTime()) {
        auto nearest = std::min_element(times.begin(), times.end(),
                                        [&](float a, float b) { return std::abs(a - *event) < std::abs(b - *event); });
        *nearest = *event;
    }
    return times;
}

// Returns false when the file gives no data or the sheet cannot be saved. Problems are logged even
// if data came back.
bool PoseSkeleton(Host& host, SpriteSource& pictures, const std::string& file, const std::string& out, int frames,
                  int cellSize, const std::string& focus) {
    std::vector<Diagnostic> problems;
    auto data = SkeletonData::ReadFile(file, problems);
    for (const auto& problem : problems) {
        Log::Error("{}", problem.Text());
    }
    if (!data) {
        return false;
    }
    Object& object = host.GetWorld().CreateObject("Skeleton");
    auto& player = object.AddComponent<SkeletonPlayer>();
    player.skeleton = data;
    player.Initialize();
    auto& renderer = object.AddComponent<SkeletonRenderer>();
    renderer.sprites = &pictures;

    struct Row {
        const SkeletonData::Animation* animation;
        std::string skin;
    };
    std::vector<Row> rows;
    for (const auto& animation : data->animations) {
        rows.push_back({&animation, ""});
    }
    // A skeleton with both a "damage" skin and a "normal" animation gets one more row: that
    // animation in that skin.
    if (data->FindSkin("damage") && data->FindAnimation("normal")) {
        rows.push_back({data->FindAnimation("normal"), "damage"});
    }
    // Puts the shared player into one row's state at time t. It returns whether the animation
    // loops, judged by name alone, so a new looping animation has to join this list to be sampled
    // as a loop.
    auto pose = [&](const Row& row, float t) {
        player.SetSkin(row.skin);
        bool loop = row.animation->name == "normal" || row.animation->name == "idle" ||
                    row.animation->name == "Antiaircraft" || row.animation->name == "wreck" ||
                    row.animation->name == "sleep";
        player.SetAnimation(0, row.animation->name, loop);
        player.Advance(t);
        return loop;
    };
    // One box over the sampled poses of all rows gives them the same frame, so that sizes can be
    // compared between rows. Moments is asked for unlooped times here, so that the end pose is
    // measured as well.
    Bounds bounds;
    for (const auto& row : rows) {
        for (float t : Moments(*row.animation, false, frames)) {
            pose(row, t);
            for (const auto& item : player.DrawItems()) {
                bounds.Add(item.world, item.size);
            }
        }
    }
    glm::vec4 frame = bounds.Frame(0.06f);
    // A bone that is not found leaves the whole-figure frame as it is. The tracks are cleared
    // first, because the player still holds the last pose measured above.
    if (int bone = player.FindBone(focus); bone >= 0) {
        // A close look round one bone: a third of the figure's height.
        player.ClearTracks();
        player.Advance(0);
        glm::vec3 at = player.BoneWorldPosition(bone);
        float side = frame.w / 3;
        frame = {at.x - side / 2, at.y - side / 2, side, side};
    }
    // Markers scale with the frame, so that they do not swamp the close look.
    float dot = frame.w * 0.025f;
    PoseSheet sheet(cellSize, cellSize);
    for (const auto& row : rows) {
        std::vector<PoseSheet::Cell> cells;
        bool loop = pose(row, 0);
        // Moments puts the event's own time into its list, so the comparison within 1e-4 below
        // picks out the frame that was moved onto it.
        auto event = row.animation->FirstEventTime();
        for (float t : Moments(*row.animation, loop, frames)) {
            // Runs during Save, when this loop is long over. That is why row and t are copied,
            // while the player, the renderer and dot are held by reference and must live until
            // then.
            cells.push_back({[&, row, t](DrawList& list) {
                                 pose(row, t);
                                 renderer.Draw(list);
                                 for (auto [bone, colour] :
                                      {std::pair{"Attack_Point", 0xF01E23FFu}, std::pair{"Damage_Point", 0xD7FFD2FFu},
                                       std::pair{"Body", 0x00FFFFFFu}}) {
                                     if (int index = player.FindBone(bone); index >= 0) {
                                         Marker(list, player.BoneWorldPosition(index), dot, Color::Hex(colour));
                                     }
                                 }
                             },
                             event && std::abs(*event - t) < 1e-4f});
        }
        sheet.AddRow(frame, std::move(cells));
    }
    sheet.KeepRow(keepRow);
    bool saved = sheet.Save(host.GetRenderer(), out);
    host.GetWorld().Destroy(object);
    return saved;
}

// Returns false for the same reasons as PoseSkeleton. The rows come in a fixed order, which is
// what --row counts: 0 the expressions, 1 the blink, 2 the parameter bends, and from 3 on one row
// per motion.
bool PoseFigure(Host& host, SpriteSource& pictures, const std::string& file, const std::string& out, int frames,
                int cellSize) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Diagnostic> problems;
    auto data = LayeredModelData::Read(text.str(), file, problems);
    for (const auto& problem : problems) {
        Log::Error("{}", problem.Text());
    }
    if (!data) {
        return false;
    }
    Object& object = host.GetWorld().CreateObject("Model");
    auto& model = object.AddComponent<LayeredModel>();
    model.model = data;
    // With blinking and breathing off and no fade, a cell shows just what it sets: an expression
    // has to be complete after an Advance of 0.
    model.autoBlink = false;
    model.autoBreath = false;
    model.expressionFade = 0;
    model.Reset();
    auto& renderer = object.AddComponent<LayeredModelRenderer>();
    renderer.sprites = &pictures;

    auto reset = [&] {
        model.Reset();
        model.Advance(0);
    };
    reset();
    Bounds whole, head;
    for (const auto& item : model.DrawItems()) {
        whole.Add(item.world, item.size);
        if (item.sprite.ends_with("/head")) {
            head.Add(item.world, item.size);
        }
    }
    // All three frames are measured on the model as reset, before any motion. The margin of 0.9 on
    // each side makes the view for the bends 2.8 times the size of the head.
    glm::vec4 full = whole.Frame(0.04f);
    glm::vec4 face = head.Frame(0.15f);
    glm::vec4 shoulders = head.Frame(0.9f);
    using Cell = PoseSheet::Cell;
    // Wraps `set` into a cell that starts from a reset model; without the reset, an expression or
    // parameter from the cell drawn before could carry over. `set` is copied because the cell
    // outlives this call.
    auto cell = [&](std::function<void()> set) {
        return Cell{[&, set](DrawList& list) {
            reset();
            set();
            renderer.Draw(list);
        }};
    };
    PoseSheet sheet(cellSize, cellSize * 6 / 5);
    std::vector<Cell> faces, blink, bends;
    for (const auto& expression : data->expressions) {
        faces.push_back(cell([&, name = expression.name] {
            model.SetExpression(name);
            model.Advance(0);
        }));
    }
    sheet.AddRow(face, faces);
    for (float open : {1.0f, 0.8f, 0.6f, 0.53f, 0.5f, 0.47f, 0.0f}) {
        blink.push_back(cell([&, open] {
            model.SetParameter("eyeOpen", open);
            model.Advance(0);
        }));
    }
    sheet.AddRow(face, blink);
    for (const auto& [parameter, value] : std::vector<std::pair<std::string, float>>{{"breath", 0},
                                                                                     {"breath", 1},
                                                                                     {"headAngle", -10},
                                                                                     {"headAngle", 10},
                                                                                     {"hairSway", -10},
                                                                                     {"hairSway", 10},
                                                                                     {"bodyAngle", -2},
                                                                                     {"bodyAngle", 2}}) {
        bends.push_back(cell([&, parameter, value] {
            model.SetParameter(parameter, value);
            model.Advance(0);
        }));
    }
    sheet.AddRow(shoulders, bends);
    for (const auto& motion : data->motions) {
        std::vector<Cell> row;
        for (int i = 0; i < frames; ++i) {
            // The last frame falls on the motion's end: a length of 2 in 5 frames gives steps of
            // 0.5. Each cell starts the motion afresh and advances it by t in one go.
            float t = motion.length * static_cast<float>(i) / static_cast<float>(std::max(frames - 1, 1));
            row.push_back(cell([&, name = motion.name, t] {
                model.PlayMotion(name);
                model.Advance(t);
            }));
        }
        sheet.AddRow(full, row);
    }
    sheet.KeepRow(keepRow);
    bool saved = sheet.Save(host.GetRenderer(), out);
    host.GetWorld().Destroy(object);
    return saved;
}

} // namespace
} // namespace zorvan

int main(int argc, char** argv) {
    using namespace zorvan;
    CLI::App app{"Writes sheets of the drawn skeletons and layered models in motion"};
    std::string artDir;
    std::string outDir;
    std::string only;
    int frames = 9;
    int cellSize = 200;
    std::string focus;
    app.add_option("--art", artDir, "folder the pictures were drawn into")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", outDir, "folder for the sheets")->required();
    app.add_option("--only", only, "only the skeletons and models whose path holds this text");
    app.add_option("--frames", frames, "moments per motion")->check(CLI::Range(2, 24));
    app.add_option("--cell", cellSize, "pixels a frame")->check(CLI::Range(64, 1024));
    app.add_option("--focus", focus, "frame skeletons closely round this bone");
    app.add_option("--row", keepRow, "draw only this row of each sheet, from 0");
    // The macro returns from main by itself on a bad argument or on --help.
    CLI11_PARSE(app, argc, argv);

    // The window's size has no bearing on the sheets, which are drawn into render targets of their
    // own size.
    auto host = Host::Create({.width = 64, .height = 64, .headless = true, .manualClock = true});
    if (!host) {
        return 1;
    }
    RegisterAnimationTypes(TypeRegistry::Instance());
    FolderPictures pictures(host->GetRenderer(), artDir);
    std::filesystem::create_directories(outDir);
    int written = 0;
    bool failed = false;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(artDir)) {
        auto extension = entry.path().extension();
        auto relative = std::filesystem::relative(entry.path(), artDir).string();
        // Without --only the search text is empty and is found in every path, so that no file is
        // left out.
        if ((extension == ".rig" || extension == ".figure") && relative.find(only) != std::string::npos) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no defined order; sorting makes runs go through the files alike.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // The sheet is named after the folder and not the file: a rig in ships/cutter is written
        // as ships_cutter.png.
        auto relative = std::filesystem::relative(file.parent_path(), artDir).string();
        std::replace(relative.begin(), relative.end(), '/', '_');
        auto out = (std::filesystem::path(outDir) / (relative + ".png")).string();
        bool ok = file.extension() == ".rig"
                      ? PoseSkeleton(*host, pictures, file.string(), out, frames, cellSize, focus)
                      : PoseFigure(*host, pictures, file.string(), out, frames, cellSize);
        host->Step();
        // A file that fails does not stop the ones after it, but it does turn the exit code to 1.
        failed = failed || !ok;
        written += ok;
    }
    Log::Info("{} sheets in {}", written, outDir);
    return failed ? 1 : 0;
}
