#include "game/story/StoryTypes.h"

#include "engine/scene/Reflection.h"
#include "game/story/TutorialPlayer.h"
#include "game/story/TutorialPopupComponent.h"
#include "game/story/TutorialSteps.h"
#include "game/story/TutorialZazudavGesture.h"

namespace zorvan {
namespace {

template <typename T>
void Add(TypeRegistry& registry, const char* name) {
    if (!registry.Find<T>()) {
        registry.Register<T>(name);
    }
}

} // namespace

void RegisterStoryTypes(TypeRegistry& registry) {
    Add<TutorialPlayer>(registry, "TutorialPlayer");
    Add<TutorialPopupComponent>(registry, "TutorialPopupComponent");
    Add<TutorialPlayerNamePopupComponent>(registry, "TutorialPlayerNamePopupComponent");
    Add<TutorialZazudavGesture>(registry, "TutorialZazudavGesture");
    // The base before the steps.
    Add<TutorialScript>(registry, "TutorialScript");
    Add<TutorialWithHollowMask>(registry, "TutorialWithHollowMask");
    Add<TutorialConversation::TutorialConversationContent>(registry, "TutorialConversation.Content");
    Add<TutorialConversation>(registry, "TutorialConversation");
    Add<TutorialZazudavFlickScript>(registry, "TutorialZazudavFlickScript");
    Add<TutorialPopup>(registry, "TutorialPopup");
    Add<TutorialNamePopup>(registry, "TutorialNamePopup");
}

} // namespace zorvan
