/*
 * Enters the shell's types in the registry, each under a string equal to its class name, which is
 * the name templates have to use. A renamed class therefore needs its string kept in step with the
 * templates.
 */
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

void RegisterShellTypes(TypeRegistry& registry) {
    registry.RegisterOnce<VideoPlayer>("VideoPlayer");
    registry.RegisterOnce<VideoImage>("VideoImage");
    registry.RegisterOnce<KerzoRoot>("KerzoRoot");
    registry.RegisterOnce<BootScene>("BootScene");
    registry.RegisterOnce<SplashScene>("SplashScene");
    registry.RegisterOnce<BlankScene>("BlankScene");
    registry.RegisterOnce<SceneManager>("SceneManager");
    // A data asset and not a component: it derives from CloneableData and carries its pages in the
    // reflected images field.
    registry.RegisterOnce<ScreenTutorialImageScript>("ScreenTutorialImageScript");
    // Bases before the classes that build on them.
    registry.RegisterOnce<SceneBase>("SceneBase");
    registry.RegisterOnce<ScreenBase>("ScreenBase");
    registry.RegisterOnce<MainScene>("MainScene");
    // Its Reflect names SceneBase as base, hence its place after that entry.
    registry.RegisterOnce<WorldMapScene>("WorldMapScene");
}

} // namespace zorvan
