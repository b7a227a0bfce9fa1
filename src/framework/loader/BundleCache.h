#pragma once

#include "core/AsyncSubject.h"
#include "core/Disposable.h"
#include "core/Observable.h"

#include <memory>
#include <string>

namespace zorvan {

class AssetPackage;

namespace J {

/// Keeps a package and whatever else it holds in memory until disposed.
class BundleReference {
public:
    BundleReference(std::shared_ptr<AssetPackage> bundle, Disposable cancel)
        : Bundle(std::move(bundle)), cancel(std::move(cancel)) {}
    BundleReference(const BundleReference&) = delete;
    BundleReference& operator=(const BundleReference&) = delete;

    void Dispose() { cancel.Dispose(); }

    std::shared_ptr<AssetPackage> Bundle;

private:
    Disposable cancel;
};

/// One package loading or loaded, shared by every user that asks for it: the single result (the package or the
/// error) reaches all of them, also those that come after it arrived. `RefCount` counts the references handed out
/// and not yet disposed, and the requests still waiting.
class BundleCache : public std::enable_shared_from_this<BundleCache> {
public:
    explicit BundleCache(std::string name) : Name(std::move(name)) {}

    void OnNext(std::shared_ptr<AssetPackage> bundle) { subject.OnNext(std::move(bundle)); }
    void OnError(std::exception_ptr error) {
        failed = true;
        subject.OnError(std::move(error));
    }
    void OnCompleted() { subject.OnCompleted(); }

    /// A reference at each subscription, once the package is there.
    Observable<std::shared_ptr<BundleReference>> GetReference();
    /// The package, when it has arrived.
    std::shared_ptr<AssetPackage> Loaded() const;
    bool HasFailed() const { return failed; }

    const std::string Name;
    int RefCount = 0;

private:
    AsyncSubject<std::shared_ptr<AssetPackage>> subject;
    bool failed = false;
};

} // namespace J
} // namespace zorvan
