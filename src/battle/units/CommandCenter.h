#pragma once

#include "core/Disposable.h"
#include "core/FixedVector.h"
#include "protocol/lockstep/lockstep.pb.h"

namespace zorvan {

/// Turns the player's orders (move, cast, withdraw) into inputs that travel inside frames, and applies them when the
/// frame that carries them is simulated: the same frame on both devices. It is the live command center while it
/// exists; it follows the frame driver's inputs from its start.
class CommandCenter {
public:
    CommandCenter();
    ~CommandCenter();
    CommandCenter(const CommandCenter&) = delete;
    CommandCenter& operator=(const CommandCenter&) = delete;

    /// The cell is the position rounded half up: 2.5 becomes 3, -2.5 becomes -2.
    static void SendMove(int unitId, FixedVector position, bool autoMove);
    static void SendSkill(int unitId);
    static void SendRetreat(int unitId);

    /// Applies one received input: its move, then its skill, then its retreat.
    void Apply(const proto::UserInput& input);

private:
    void OnMove(const proto::MoveInput& move);
    void OnSkill(const proto::SkillInput& skill);
    void OnRetreat(const proto::RetreatInput& retreat);

    Disposable receiving;
};

} // namespace zorvan
