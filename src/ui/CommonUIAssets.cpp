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
    if (held) {
        held->Dispose();
        held.reset();
    }
}

bool CommonUIAssets::IsLoaded() {
    CommonUIAssets* holder = Holder().Get();
    return holder && holder->held;
}

Observable<Signal> CommonUIAssets::Load() {
    Ref<CommonUIAssets> holder = Holder();
    if (!holder) {
        return Rx::Throw<Signal>(InvalidOperationError("No holder of the shared interface pictures exists."));
    }
    if (holder->held) {
        return Rx::ReturnSignal();
    }
    return J::AssetLoader::GetParcelWithDependencies(Package).First().Select(
        [holder](const J::AssetLoader::Reference& reference) {
            if (CommonUIAssets* live = holder.Get()) {
                if (!live->held) {
                    live->held = reference;
                }
            } else if (reference) {
                reference->Dispose();
            }
            return Signal{};
        });
}

} // namespace zorvan
