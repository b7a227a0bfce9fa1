#pragma once

#include "core/Task.h"
#include "engine/scene/Reflection.h"
#include "framework/loader/AssetLoaderInstance.h"
#include "shell/SceneBase.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class AssetPackage;
class ErrorPresenter;

/// The battle scene's root. Opened from the map or by the room client, it builds the battle's input from the
/// sortie in progress and downloads what the battle reads and shows; the battle screen then begins. The packages
/// stay held until the scene goes.
class BattleScene : public SceneBase {
public:
    /// Where the battle's data assets lie among the packages: one package per folder below "Battle/".
    static constexpr std::string_view DataPackagePrefix = "Battle/Data/";

    static void Reflect(TypeBuilder<BattleScene>& type) { type.Base<SceneBase>(); }

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override {}
    void OnDestroy() override;

private:
    static Task<void> Download(Ref<BattleScene> self);
    /// The package `name` (as the game asks for it), downloaded and kept; null when the content has none. A failed
    /// download shows the error popup of a failed call and is tried again once the player presses Retry; only with
    /// no popup to show is it logged and left out.
    static Task<std::shared_ptr<AssetPackage>> Fetch(Ref<BattleScene> self, std::string name);
    /// Shows the retry popup and ends once Retry is pressed.
    static Task<void> AskRetry(ErrorPresenter& presenter);

    std::map<std::string, std::shared_ptr<AssetPackage>> packages;
    std::vector<J::AssetLoaderInstance::Reference> held;
};

} // namespace zorvan
