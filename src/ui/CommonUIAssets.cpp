/*
 * Loads the listed packages and keeps one reference for each in a component that is reached
 * through a static holder. Load merges the package streams into one, and IsLoaded turns true when
 * each slot is filled. OnDestroy gives the references back.
 */
#include "ui/CommonUIAssets.h"

#include "core/InvalidOperationError.h"
#include "core/Rx.h"

#include <algorithm>

namespace zorvan {
namespace {

Ref<CommonUIAssets>& Holder() {
    static Ref<CommonUIAssets> holder;
    return holder;
}

} // namespace

void CommonUIAssets::Awake() {
    // While the first instance lives, a second one does not take its place.
    if (!Holder()) {
        Holder() = this;
    }
}

void CommonUIAssets::OnDestroy() {
    for (J::AssetLoader::Reference& reference : held) {
        if (reference) {
            reference->Dispose();
            reference.reset();
        }
    }
}

bool CommonUIAssets::IsLoaded() {
    CommonUIAssets* holder = Holder().Get();
    return holder && std::all_of(holder->held.begin(), holder->held.end(),
                                 [](const J::AssetLoader::Reference& reference) { return reference != nullptr; });
}

Observable<Signal> CommonUIAssets::Load() {
    Ref<CommonUIAssets> holder = Holder();
    if (!holder) {
        return Rx::Throw<Signal>(InvalidOperationError("No holder of the shared interface pictures exists."));
    }
    if (IsLoaded()) {
        return Rx::ReturnSignal();
    }
    // Each package keeps the first reference that arrives for it; a load that overlaps gives its own back.
    auto keep = [holder](size_t index) {
        return [holder, index](const J::AssetLoader::Reference& reference) {
            CommonUIAssets* live = holder.Get();
            // If the holder is destroyed while a load is running, `live` is null and the arriving
            // reference is disposed of instead of being kept by nobody.
            if (live && !live->held[index]) {
                live->held[index] = reference;
            } else if (reference) {
                reference->Dispose();
            }
            return Signal{};
        };
    };
    Observable<Signal> all = J::AssetLoader::GetParcelWithDependencies(Packages[0]).First().Select(keep(0));
    for (size_t i = 1; i < Packages.size(); ++i) {
        all = all.Merge(J::AssetLoader::GetParcelWithDependencies(Packages[i]).First().Select(keep(i)));
    }
    // The merged stream gives one signal per package; this reduces them to a single one, sent when
    // the last package is done.
    return all.LastOrNone().Select([](const std::optional<Signal>&) { return Signal{}; });
}

} // namespace zorvan
