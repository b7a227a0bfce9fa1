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
    return holder && holder->held.size() == std::size(Packages);
}

Observable<Signal> CommonUIAssets::Load() {
    Ref<CommonUIAssets> holder = Holder();
    if (!holder) {
        return Rx::Throw<Signal>(InvalidOperationError("No holder of the shared interface pictures exists."));
    }
    if (holder->held.size() == std::size(Packages)) {
        return Rx::ReturnSignal();
    }
    // One package after the other; a package a load before this one has brought is not asked for again.
    Observable<Signal> chain = Rx::ReturnSignal();
    for (size_t index = 0; index < std::size(Packages); ++index) {
        chain = chain.SelectMany([holder, index](const Signal&) -> Observable<Signal> {
            CommonUIAssets* live = holder.Get();
            if (live && live->held.size() > index) {
                return Rx::ReturnSignal();
            }
            return J::AssetLoader::GetParcelWithDependencies(Packages[index])
                .First()
                .Select([holder, index](const J::AssetLoader::Reference& reference) {
                    if (CommonUIAssets* owner = holder.Get(); owner && owner->held.size() == index) {
                        owner->held.push_back(reference);
                    } else if (reference) {
                        reference->Dispose();
                    }
                    return Signal{};
                });
        });
    }
    return chain.LastOrNone().Select([](const std::optional<Signal>&) { return Signal{}; });
}

} // namespace zorvan
