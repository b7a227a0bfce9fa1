/*
 * Gives the asset catalog a reader for each of five file extensions. A reader parses the bytes of
 * an entry, puts the result on a shared shelf where its kind has one, asks for the pictures it
 * names to be pinned, and returns it as an asset object. Parse errors go into the list passed in,
 * and AssetCatalog::Make reports them and then drops the objects of that entry.
 */
#include "engine/animation/AnimClip.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/model/LayeredModelData.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/statemachine/StateMachineTemplate.h"

namespace zorvan {

// The animation formats and state machines. What they read goes on the shelf that templates name them from, under
// the asset's full name, and the pictures a skeleton or a layered model hangs on its parts are kept like a
// template's.
void AssetCatalog::AddAnimationReaders() {
    using Objects = std::vector<std::shared_ptr<AssetObject>>;
    // Captures the catalog to pin pictures, so the reader must not outlive it.
    AddReader(".rig", [this](const EntryBytes& input, std::vector<Diagnostic>& errors) -> Objects {
        auto skeleton = SkeletonData::Read(*input.bytes, input.source, errors);
        if (!skeleton) {
            return {};
        }
        SkeletonShelf::Instance().Add(FullName(input.package, input.stem), skeleton);
        std::vector<std::string> pictures;
        // Pictures of every skin are gathered, not just the default one, since a player may change
        // skins at any time.
        for (const SkeletonData::Skin& skin : skeleton->skins) {
            for (const auto& slot : skin.slots) {
                for (const SkeletonData::Attachment& attachment : slot) {
                    pictures.push_back(attachment.sprite);
                }
            }
        }
        // Pictures that cannot be found yet stay on the waiting list and are tried again at a
        // later pinning.
        PinPictures(pictures);
        return {AssetObject::Make(input.stem, skeleton)};
    });
    AddReader(".figure", [this](const EntryBytes& input, std::vector<Diagnostic>& errors) -> Objects {
        auto model = LayeredModelData::Read(*input.bytes, input.source, errors);
        if (!model) {
            return {};
        }
        LayeredModelShelf::Instance().Add(FullName(input.package, input.stem), model);
        std::vector<std::string> pictures;
        for (const LayeredModelData::Part& part : model->parts) {
            pictures.push_back(part.sprite);
            // Deformer keys may swap in sprites of their own, so these are pinned beside the
            // part's picture.
            for (const auto& deformer : part.deformers) {
                for (const auto& key : deformer.keys) {
                    pictures.push_back(key.sprite);
                }
            }
        }
        PinPictures(pictures);
        return {AssetObject::Make(input.stem, model)};
    });
    AddReader(".animator", [](const EntryBytes& input, std::vector<Diagnostic>& errors) -> Objects {
        auto graph = AnimatorGraph::Read(*input.bytes, input.source, errors);
        if (!graph) {
            return {};
        }
        std::string name = FullName(input.package, input.stem);
        AnimatorGraphShelf::Instance().Add(name, graph);
        for (const auto& clip : graph->clips) {
            // Each clip can also be named on its own: clip "run" of the animator "a/b" is found as
            // "a/b/run".
            ClipShelf::Instance().Add(name + "/" + clip->name, clip);
        }
        return {AssetObject::Make(input.stem, graph)};
    });
    AddReader(".clip", [](const EntryBytes& input, std::vector<Diagnostic>& errors) -> Objects {
        auto clip = AnimClip::Read(*input.bytes, input.source, errors);
        if (!clip) {
            return {};
        }
        ClipShelf::Instance().Add(FullName(input.package, input.stem), clip);
        return {AssetObject::Make(input.stem, clip)};
    });
    // The result goes on no shelf and is reached through the returned object. The registry pointer
    // is set by the constructor before this reader can run.
    AddReader(".machine", [this](const EntryBytes& input, std::vector<Diagnostic>& errors) -> Objects {
        auto machine = StateMachineTemplate::Read(*input.bytes, input.source, errors, nullptr, *services.registry);
        if (!machine) {
            return {};
        }
        return {AssetObject::Make(input.stem, machine)};
    });
}

} // namespace zorvan
