#pragma once

#include "core/Observable.h"
#include "core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "framework/loader/AssetLoader.h"

#include <array>

namespace zorvan {

/// Keeps the pictures of the shared look (buttons, panels, popup frames and the loading plate from "UI/Common",
/// the interface glyphs from "UI/Icons") in memory while the application root lives, so that the application's own
/// templates can be built from them at any time. It sits under the root; `Load` is what the templates' builders
/// wait for first.
class CommonUIAssets : public Component {
public:
    static constexpr std::array<const char*, 2> Packages{"UI/Common", "UI/Icons"};

    /// One signal once the pictures are in memory, at once when they are already; the holder being gone, or the
    /// package failing to load, is the stream's error.
    static Observable<Signal> Load();
    static bool IsLoaded();

    static void Reflect(TypeBuilder<CommonUIAssets>& type) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// One reference per entry of `Packages`, so that two loads that overlap cannot hold one package twice.
    std::array<J::AssetLoader::Reference, Packages.size()> held;
};

} // namespace zorvan
