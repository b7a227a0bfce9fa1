/*
 * Shares one package load among many subscribers and counts them. A subscriber is counted from the
 * moment it starts waiting, and its single release passes to the reference once the package
 * arrives.
 */
#include "framework/loader/BundleCache.h"

#include "engine/assets/AssetPackage.h"

namespace zorvan::J {

Observable<std::shared_ptr<BundleReference>> BundleCache::GetReference() {
    using Reference = std::shared_ptr<BundleReference>;
    return Observable<Reference>([self = shared_from_this()](const SubscriberPtr<Reference>& down) {
        self->RefCount += 1;
        // The weak pointer lets a reference outlive the cache entry without keeping it alive;
        // releasing then does nothing.
        Disposable release([weak = std::weak_ptr(self)] {
            if (auto live = weak.lock()) {
                live->RefCount -= 1;
            }
        });
        auto handedOver = std::make_shared<bool>(false);
        // Leaving before the package arrived releases; once handed over, the reference owns the release.
        down->Add(Disposable([release, handedOver] {
            if (!*handedOver) {
                release.Dispose();
            }
        }));
        down->Add(self->subject.Subscribe(
            [down, release, handedOver](const std::shared_ptr<AssetPackage>& bundle) {
                *handedOver = true;
                down->OnNext(std::make_shared<BundleReference>(bundle, release));
            },
            [down, release](std::exception_ptr error) {
                // The teardown above may dispose this again, so the count relies on a Disposable
                // running its action only once.
                release.Dispose();
                down->OnError(error);
            },
            [down] { down->OnCompleted(); }));
    });
}

std::shared_ptr<AssetPackage> BundleCache::Loaded() const {
    // Null while loading, after a failure, or when loading completed without a value.
    return !failed && subject.IsCompleted() && subject.Value() ? *subject.Value() : nullptr;
}

} // namespace zorvan::J
