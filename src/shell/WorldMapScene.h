#pragma once

#include "shell/SceneBase.h"

#include <string_view>

namespace zorvan {

/// The scene of the operations and expeditions: it builds the globe before its first screen.
class WorldMapScene : public SceneBase {
public:
    static constexpr std::string_view EarthTemplate = "ZorvanPrefabs/WorldMap/EarthPrefab";

    static void Reflect(TypeBuilder<WorldMapScene>& type) { type.Base<SceneBase>(); }

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override {}
};

} // namespace zorvan
