/*
 * Picks a reader by the path's suffix and shelves what it returns. A failed read leaves the
 * shelves untouched, and the reader gets the error list to fill.
 */
#include "engine/animation/AnimationAssets.h"

#include "engine/animation/AnimClip.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/model/LayeredModelData.h"
#include "engine/animation/skeleton/SkeletonData.h"

namespace zorvan {

bool AddAnimationAsset(const std::string& path, const std::string& text, const std::string& name,
                       std::vector<Diagnostic>& errors) {
    // The comparison is case-sensitive, so ".RIG" is not taken for a skeleton.
    auto extension = [&](std::string_view suffix) { return std::string_view(path).ends_with(suffix); };
    if (extension(".rig")) {
        auto skeleton = SkeletonData::Read(text, path, errors);
        if (skeleton) {
            SkeletonShelf::Instance().Add(name, skeleton);
        }
        return skeleton != nullptr;
    }
    if (extension(".animator")) {
        auto graph = AnimatorGraph::Read(text, path, errors);
        if (!graph) {
            return false;
        }
        AnimatorGraphShelf::Instance().Add(name, graph);
        // The graph's name serves as a prefix, so clips of the same name in two graphs don't
        // collide: "fade_in" in graph "panel" is found as "panel/fade_in". The shelf gets the same
        // clip object that the graph holds.
        for (const auto& clip : graph->clips) {
            ClipShelf::Instance().Add(name + "/" + clip->name, clip);
        }
        return true;
    }
    if (extension(".clip")) {
        auto clip = AnimClip::Read(text, path, errors);
        if (clip) {
            ClipShelf::Instance().Add(name, clip);
        }
        return clip != nullptr;
    }
    if (extension(".figure")) {
        auto model = LayeredModelData::Read(text, path, errors);
        if (model) {
            LayeredModelShelf::Instance().Add(name, model);
        }
        return model != nullptr;
    }
    errors.push_back({path, 0, "not an animation asset"});
    return false;
}

} // namespace zorvan
