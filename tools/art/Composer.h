#pragma once

#include "ArtSource.h"
#include "Kit.h"
#include "Recipe.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorvan {

/// One SVG document waiting to be drawn into a PNG of the given size. A job with no SVG writes `text` to `out`.
struct RenderJob {
    std::string svg;
    std::string text;
    int width = 0;
    int height = 0;
    std::filesystem::path out;
    std::string sheet; // the contact sheet section that shows it, if any
    std::string label;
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
        const std::string* onlyLayer = nullptr;
        int pictureLine = 0;
    };

    void ShipJobs(const Look& look, const Picture& picture, const std::filesystem::path& outDir,
                  std::vector<RenderJob>& jobs) const;
    void ModelJobs(const Look& look, const Picture& picture, State state, const std::filesystem::path& outDir,
                   std::vector<RenderJob>& jobs) const;
    void RenderJobs(const Render& render, const std::filesystem::path& outDir, std::vector<RenderJob>& jobs) const;

    std::string Document(const Picture& picture, const State& state, int& width, int& height) const;
    void Emit(const std::vector<Layer>& layers, const State& state, std::string& body, int depth) const;
    std::string Expand(const std::string& text, const Vars& vars, const State& state) const;
    void LayerNames(const std::vector<Layer>& layers, std::vector<std::string>& names) const;
    bool NameUsesExpression(const std::vector<Layer>& layers, const std::string& name) const;

    const ArtSource& source;
    const Kit& kit;
    const Recipe& recipe;
};

} // namespace zorvan
