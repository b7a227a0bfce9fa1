#pragma once

#include "core/Observable.h"
#include "engine/assets/TemplateAsset.h"
#include "shell/ScreenTutorialImageScript.h"

#include <functional>
#include <memory>
#include <string>

namespace zorvan {

/// Where the scene and screen bases get their templates and tutorial pages, by package name (the asset is the
/// package's default). The program installs the asset loader here; tests install what they need.
class ScreenAssets {
public:
    template <typename T>
    using Source = std::function<Observable<std::shared_ptr<T>>(const std::string& path)>;

    static Observable<std::shared_ptr<TemplateAsset>> LoadTemplate(const std::string& path);
    /// The guidance template of that name. One that is not there is logged and left out, so that the screen
    /// that asked for it works without it.
    static Observable<std::shared_ptr<TemplateAsset>> LoadGuidance(const std::string& name);
    static Observable<std::shared_ptr<ScreenTutorialImageScript>> LoadTutorial(const std::string& path);

    /// Lets go of the packages nothing uses any more, between two content scenes.
    static void ReleaseUnused();

    /// Without a source, loads fail.
    static void SetTemplateSource(Source<TemplateAsset> source);
    static void SetTutorialSource(Source<ScreenTutorialImageScript> source);
    static void SetReleaseUnused(std::function<void()> release);
};

} // namespace zorvan
