#include "ui/CommonUIAssets.h"

#include "core/InvalidOperationError.h"
#include "core/Rx.h"

namespace zorvan {
namespace {

Ref<CommonUIAssets>& Holder() {
    static Ref<CommonUIAssets> holder;
    return holder;
}

} // namespace

void CommonUIAssets::Awake() {
    if (!Holder()) {
        Holder() = this;
    }
}

void CommonUIAssets::OnDestroy() {
    for (const J::AssetLoader::Reference& reference : held) {
        if (reference) {
            reference->Dispose();
        }
    }
    held.clear();
}

bool CommonUIAssets::IsLoaded() {
    CommonUIAssets* holder = Holder().Get();
    return holder && holder->held.size() == Packages.size();
}

Observable<Signal> CommonUIAssets::Load() {
    Ref<CommonUIAssets> holder = Holder();
    if (!holder) {
        return Rx::Throw<Signal>(InvalidOperationError("No holder of the shared interface pictures exists."));
    }
    if (IsLoaded()) {
        return Rx::ReturnSignal();
    }
    Observable<J::AssetLoader::Reference> all = J::AssetLoader::GetParcelWithDependencies(Packages[0]).First();
    for (size_t i = 1; i < Packages.size(); ++i) {
        all = all.Merge(J::AssetLoader::GetParcelWithDependencies(Packages[i]).First());
    }
    return all
        .Do([holder](const J::AssetLoader::Reference& reference) {
            if (CommonUIAssets* live = holder.Get(); live && live->held.size() < Packages.size()) {
                live->held.push_back(reference);
            } else if (reference) {
                reference->Dispose();
            }
        })
        .LastOrNone()
        .Select([](const std::optional<J::AssetLoader::Reference>&) { return Signal{}; });
}

} // namespace zorvan
