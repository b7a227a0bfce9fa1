#include "game/story/StoryTypes.h"

#include "engine/scene/Reflection.h"
#include "game/story/TutorialPlayer.h"
#include "game/story/TutorialPopupComponent.h"
#include "game/story/TutorialSteps.h"
#include "game/story/TutorialZazudavGesture.h"

namespace zorvan {

void RegisterStoryTypes(TypeRegistry& registry) {
    registry.RegisterOnce<TutorialPlayer>("TutorialPlayer");
    registry.RegisterOnce<TutorialPopupComponent>("TutorialPopupComponent");
    registry.RegisterOnce<TutorialPlayerNamePopupComponent>("TutorialPlayerNamePopupComponent");
    registry.RegisterOnce<TutorialZazudavGesture>("TutorialZazudavGesture");
    // The base before the steps.
    registry.RegisterOnce<TutorialScript>("TutorialScript");
    registry.RegisterOnce<TutorialWithHollowMask>("TutorialWithHollowMask");
    registry.RegisterOnce<TutorialConversation::TutorialConversationContent>("TutorialConversation.Content");
    registry.RegisterOnce<TutorialConversation>("TutorialConversation");
    registry.RegisterOnce<TutorialZazudavFlickScript>("TutorialZazudavFlickScript");
    registry.RegisterOnce<TutorialPopup>("TutorialPopup");
    registry.RegisterOnce<TutorialNamePopup>("TutorialNamePopup");
}

} // namespace zorvan
