#pragma once

#include "framework/ScreenDefine.h"

namespace zorvan {

/// What navigation tells the home port's secretary and show-girl controllers, which listen on
/// `SceneManager::ScreenEvents`.
struct ScreenEvent {
    enum class Kind {
        /// A change has begun: the secretary's loading line may be spoken again.
        ChangeStarted,
        /// The screen being left is about to go: the show girl ends.
        Leaving,
        /// The current screen starts its out animation: the conversation start button hides.
        OutAnimationStarted,
        /// The screen ends: the secretary stops talking.
        ScreenEnded,
        /// `screenId` has finished loading and is shown.
        ScreenChanged,
    };

    Kind kind = Kind::ChangeStarted;
    ScreenDefine::eScreenId screenId = ScreenDefine::eScreenId::Blank;
};

} // namespace zorvan
