#pragma once

#include "ArtSource.h"
#include "Atlas.h"
#include "Kit.h"
#include "Recipe.h"
#include "RigSource.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zorvan {

/// One picture of a bundle: its name in the bundle's atlas and its SVG document.
struct BundlePart {
    std::string name;
    std::string svg;
};

/// One SVG document waiting to be drawn into a PNG of the given size. A job with no SVG writes `text` to `out`.
struct RenderJob {
    std::string svg;
    std::string text;
    int width = 0;
    int height = 0;
    std::filesystem::path out;
    std::string sheet; // the contact sheet section that shows it, if any
    std::string label;

    /// A bundle when not empty: each part is drawn at width x height, cut to what it covers and packed into the
    /// atlas "parts" in the folder `out`; then `finish` adds the files that place the cuts, or returns an error.
    std::vector<BundlePart> parts;
    using Files = std::vector<std::pair<std::string, std::string>>;
    std::function<std::string(const std::vector<Cut>&, Files&)> finish;
};

/// Builds the SVG documents of every picture: the kit's pictures for every look, and the standalone renders.
/// Every part, palette and hole that a recipe names must exist; a missing one throws with the file and line.
class Composer {
public:
    Composer(const ArtSource& source, const Kit& kit, const Recipe& recipe)
        : source(source), kit(kit), recipe(recipe) {}

    std::vector<RenderJob> Jobs(const std::filesystem::path& outDir) const;

private:
    struct State {
        const Look* look = nullptr;
        Vars vars;
        bool damaged = false;
        bool model = false;
        bool mirror = false;
        /// Named layers other than these are left out; unnamed ones (shared definitions) always come.
        const std::vector<std::string>* onlyLayers = nullptr;
        int pictureLine = 0;
    };

    void ShipJobs(const Look& look, const Picture& picture, const std::filesystem::path& outDir,
                  std::vector<RenderJob>& jobs) const;
    void RigJobs(const Picture& picture, State state, const std::filesystem::path& outDir,
                 std::vector<RenderJob>& jobs) const;
    void RenderJobs(const Render& render, const std::filesystem::path& outDir, std::vector<RenderJob>& jobs) const;
    void RenderRigJobs(const Render& render, const std::filesystem::path& outDir, std::vector<RenderJob>& jobs) const;
    /// Gives the bundle its last step: the engine file that places the cuts, beside the atlas.
    void FinishBundle(RenderJob& job, std::shared_ptr<const RigSource> rig, RigSource::Plan plan, RigCanvas canvas,
                      const std::string& prefix) const;

    std::string Document(const Picture& picture, const State& state, int& width, int& height) const;
    void Emit(const std::vector<Layer>& layers, const State& state, std::string& body, int depth) const;
    std::string Expand(const std::string& text, const Vars& vars, const State& state) const;
    std::shared_ptr<const RigSource> Rig(const std::string& file) const;

    const ArtSource& source;
    const Kit& kit;
    const Recipe& recipe;
    mutable std::map<std::string, std::shared_ptr<const RigSource>> rigs;
};

} // namespace zorvan
