#pragma once

#include "battle/lockstep/LsManager.h"
#include "engine/scene/Component.h"

#include <memory>

namespace zorvan {

/// The battle scene's frame driver: owns the battle clock for the scene's life and steps it from the engine's
/// frame loop (fixed steps for the loops, rendered frames for the visualize phases).
class LsDriver : public Component {
public:
    LsManager& Manager() { return *manager; }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<LsManager> manager;
};

} // namespace zorvan
