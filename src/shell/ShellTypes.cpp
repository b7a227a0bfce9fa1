#include "shell/ShellTypes.h"

#include "engine/scene/Reflection.h"
#include "engine/video/VideoPlayer.h"
#include "shell/BlankScene.h"
#include "shell/BootScene.h"
#include "shell/KerzoRoot.h"
#include "shell/MainScene.h"
#include "shell/SceneManager.h"
#include "shell/ScreenBase.h"
#include "shell/ScreenTutorialImageScript.h"
#include "shell/SplashScene.h"
#include "shell/VideoImage.h"
#include "shell/WorldMapScene.h"

namespace zorvan {
namespace {

template <typename T>
void Add(TypeRegistry& registry, const char* name) {
    if (!registry.Find<T>()) {
        registry.Register<T>(name);
    }
}

} // namespace

void RegisterShellTypes(TypeRegistry& registry) {
    Add<VideoPlayer>(registry, "VideoPlayer");
    Add<VideoImage>(registry, "VideoImage");
    Add<KerzoRoot>(registry, "KerzoRoot");
    Add<BootScene>(registry, "BootScene");
    Add<SplashScene>(registry, "SplashScene");
    Add<BlankScene>(registry, "BlankScene");
    Add<SceneManager>(registry, "SceneManager");
    Add<ScreenTutorialImageScript>(registry, "ScreenTutorialImageScript");
    // Bases before the classes that build on them.
    Add<SceneBase>(registry, "SceneBase");
    Add<ScreenBase>(registry, "ScreenBase");
    Add<MainScene>(registry, "MainScene");
    Add<WorldMapScene>(registry, "WorldMapScene");
}

} // namespace zorvan
