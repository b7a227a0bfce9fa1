/*
 * Turns a package name, with an optional asset name, type and load method, into a complete
 * request, and runs it against a loaded package. The constructor fills in the defaults, so the
 * other methods work on finished values. `LoadFrom` hands back a stream that carries its own copy
 * of the entry and asks the installed catalog for the objects; a missing package or catalog
 * reaches the subscriber as an error of the stream, not as an exception to the caller.
 */
#include "framework/loader/AssetEntry.h"

#include "core/Format.h"
#include "core/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "framework/TypeName.h"
#include "framework/loader/LoaderServices.h"
#include "framework/loader/NetworkException.h"

#include <algorithm>

namespace zorvan::J {

namespace {

// The `unsigned char` parameter keeps `std::tolower` defined for bytes above 127, such as those of
// UTF-8 text.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        // The separator goes in front of each name but the first: "a" and "b" give "a, b", an
        // empty list gives "".
        joined += joined.empty() ? name : ", " + name;
    }
    return joined;
}

// Runs inside the constructor's initializer list, so a missing name throws before any member
// exists.
const std::string& Required(const std::optional<std::string>& bundleName) {
    if (!bundleName) {
        throw ArgumentNullException("bundleName");
    }
    return *bundleName;
}

} // namespace

BundleEntry::BundleEntry(const std::string& bundleName) : NormName(Lower(bundleName)) {}

// The default for `AssetName` reads `bundleEntry`, so `bundleEntry` must stay declared first:
// members are initialized in declaration order. "UI/Icon" alone gives package "ui/icon" and asset
// "icon"; an asset name passed in keeps its case.
AssetEntry::AssetEntry(std::optional<std::string> bundleName, std::optional<std::string> assetName,
                       std::optional<std::type_index> assetType, std::optional<J::LoadMethod> loadMethod)
    : bundleEntry(Required(bundleName)), AssetName(assetName ? *assetName : DefaultAssetName(bundleEntry.NormName)),
      AssetType(assetType ? *assetType : std::type_index(typeid(AnyAsset))),
      LoadMethod(loadMethod ? *loadMethod : J::LoadMethod::Single) {}

// "ui/icon" is cut at index 2 and gives "icon"; a name that ends in a slash gives an empty text.
std::string AssetEntry::DefaultAssetName(const std::string& normName) {
    size_t cut = normName.find_last_of("/\\");
    return cut == std::string::npos ? normName : normName.substr(cut + 1);
}

std::string AssetEntry::ToString() const {
    return Format("{0}<{1}>{2}", bundleEntry.NormName, TypeNameOfMangled(AssetType.name()), AssetName);
}

Observable<std::shared_ptr<AssetObject>> AssetEntry::LoadFrom(std::shared_ptr<AssetPackage> bundle) const {
    using Object = std::shared_ptr<AssetObject>;
    // The entry is copied and the package shared into the stream, so both outlast the caller's
    // own.
    return Observable<Object>([entry = *this, bundle](const SubscriberPtr<Object>& down) {
        if (!bundle) {
            down->OnError(std::make_exception_ptr(ArgumentNullException("bundle")));
            return;
        }
        AssetCatalog* catalog = LoaderServices::Catalog();
        if (!catalog) {
            down->OnError(std::make_exception_ptr(std::logic_error("No asset catalog is installed.")));
            return;
        }
        switch (entry.LoadMethod) {
        case J::LoadMethod::Single: {
            Object object = catalog->Load(*bundle, entry.AssetName, entry.AssetType);
            // An asset of another type is handed on as it is, so that a typed load can tell it from a missing one.
            if (!object && entry.AssetType != std::type_index(typeid(AnyAsset))) {
                // Skipped when the first lookup was already for any asset, as it would only repeat
                // it.
                object = catalog->Load(*bundle, entry.AssetName, std::type_index(typeid(AnyAsset)));
            }
            // Asked for by its package's name, the asset is the package's file of that name. A package that holds
            // files but none so named was built with its file named apart: the caller gets nothing, as for any
            // missing asset, and the log says what the package holds.
            if (!object && entry.AssetName == DefaultAssetName(entry.NormBundleName()) && !bundle->Entries().empty()) {
                Log::Error("[AssetLoader] {}: the package holds {}, but no file named {}", entry.ToString(),
                           JoinNames(bundle->Entries()), entry.AssetName);
            }
            down->OnNext(object);
            down->OnCompleted();
            return;
        }
        case J::LoadMethod::Multi:
            for (const Object& object : catalog->LoadMulti(*bundle, entry.AssetName, entry.AssetType)) {
                down->OnNext(object);
            }
            down->OnCompleted();
            return;
        }
        // Reached only by a value that is neither enumerator, such as 2 cast to the enum, since
        // both cases return.
        down->OnError(std::make_exception_ptr(
            std::invalid_argument(Format("Unknown LoadMethod. {0}", static_cast<int32_t>(entry.LoadMethod)))));
    });
}

// `assetEntry` stays empty here, which tells a handler that the package is missing and not one
// asset in it; `bundleEntry` is set in both cases.
AssetNotFoundException::AssetNotFoundException(const BundleEntry& entry)
    : std::runtime_error(Format("Parcel not found. {0}", entry.NormName)), bundleEntry(entry) {}

AssetNotFoundException::AssetNotFoundException(const AssetEntry& entry)
    : std::runtime_error(Format("Asset not found. {0}", entry.ToString())), assetEntry(entry),
      bundleEntry(entry.bundleEntry) {}

} // namespace zorvan::J
