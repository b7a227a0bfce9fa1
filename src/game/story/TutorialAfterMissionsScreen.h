#pragma once

#include <functional>

namespace zorvan {

/// A screen whose guidance goes on once the secretary's panel has closed on the guided missions.
class TutorialAfterMissionsScreen {
public:
    virtual ~TutorialAfterMissionsScreen() = default;
    /// Plays that guidance and calls `onFinish` at its end, at once when the screen has none.
    virtual void PlayTutorialAfterMissions(std::function<void()> onFinish) = 0;
};

} // namespace zorvan
