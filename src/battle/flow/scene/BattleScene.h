#pragma once

#include "battle/units/GameManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

class AssetPackage;
class BattleSession;
class BattleViewAssets;

/// The battle scene's root: it loads the battle of `BattleSetup::Next`, builds its views, plays the fleet's
/// entrance, starts the simulation and steps its clock from the frame loop, and shows the result when the battle
/// is over. Everything of the battle goes with the scene.
class BattleScene : public Component {
public:
    BattleScene();
    ~BattleScene() override;

    BattleSession* Session() const { return session.get(); }
    /// The battle could not be loaded; the scene shows nothing of it.
    bool Failed() const { return failed; }

    static BattleScene* Instance();

    static void Reflect(TypeBuilder<BattleScene>& type) {}

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool Load();
    void LoadViewAssets();
    std::shared_ptr<AssetPackage> Mount(const std::string& name);
    void PlayEntrance();
    void OnFinish(int result);
    /// The settings kept, the result line chosen and the next screen: the result screen after a win whose reply
    /// arrived, the map otherwise.
    void AfterResult(GameResult result, bool applied);
    /// A battle that could not be loaded: an error, then back to the map.
    void Leave();

    std::unique_ptr<BattleViewAssets> viewAssets;
    std::unique_ptr<BattleSession> session;
    std::vector<std::shared_ptr<AssetPackage>> mounted;
    bool failed = false;
    bool started = false;
};

} // namespace zorvan
