/*
 * Hands out templates and tutorial pages through loaders installed at run time, so callers never
 * name a concrete asset system. Each loader sits in a function-local static that a setter replaces
 * and the matching load call reads. Every load passes through one helper, which turns an absent
 * loader into a failed observable. A loader therefore has to be set before the first load that is
 * meant to succeed.
 */
#include "shell/ScreenAssets.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "framework/GameDefine.h"

#include <stdexcept>

namespace zorvan {
namespace {

ScreenAssets::Source<TemplateAsset>& TemplateSource() {
    static ScreenAssets::Source<TemplateAsset> source;
    return source;
}

ScreenAssets::Source<ScreenTutorialImageScript>& TutorialSource() {
    static ScreenAssets::Source<ScreenTutorialImageScript> source;
    return source;
}

std::function<void()>& Release() {
    static std::function<void()> release;
    return release;
}

template <typename T>
Observable<std::shared_ptr<T>> Load(const ScreenAssets::Source<T>& source, const std::string& path) {
    // Calling an empty std::function would throw at the caller. The error travels through the
    // observable instead, where Catch and error handlers can deal with it.
    if (!source) {
        return Rx::Throw<std::shared_ptr<T>>(std::runtime_error("no asset source to load '" + path + "' from"));
    }
    return source(path);
}

} // namespace

Observable<std::shared_ptr<TemplateAsset>> ScreenAssets::LoadTemplate(const std::string& path) {
    return Load(TemplateSource(), path);
}

Observable<std::shared_ptr<TemplateAsset>> ScreenAssets::LoadGuidance(const std::string& name) {
    // Any failure, an unset source included, ends as a stream that completes without a value, so
    // subscribers must not count on receiving a template.
    return LoadTemplate(Format(GameDefine::TUTORIAL_PLAYER_PATH, name)).Catch([name](std::exception_ptr) {
        Log::Warning("[ScreenAssets] The guidance {} is not there", name);
        return Rx::Empty<std::shared_ptr<TemplateAsset>>();
    });
}

Observable<std::shared_ptr<ScreenTutorialImageScript>> ScreenAssets::LoadTutorial(const std::string& path) {
    return Load(TutorialSource(), path);
}

void ScreenAssets::ReleaseUnused() {
    if (Release()) {
        Release()();
    }
}

void ScreenAssets::SetTemplateSource(Source<TemplateAsset> source) {
    TemplateSource() = std::move(source);
}

void ScreenAssets::SetTutorialSource(Source<ScreenTutorialImageScript> source) {
    TutorialSource() = std::move(source);
}

void ScreenAssets::SetReleaseUnused(std::function<void()> release) {
    Release() = std::move(release);
}

} // namespace zorvan
