/*
 * Puts the components of the tutorial, the story player and the story book into the type registry,
 * each under a fixed string name. One function does it all in a single pass, and the order of its
 * calls matters: a base goes in before the types that derive from it. The engine's scenario types
 * are registered in the middle, between the tutorial's types and the story's.
 */
#include "game/story/StoryTypes.h"

#include "engine/scenario/ScenarioTypes.h"
#include "engine/scene/Reflection.h"
#include "game/story/CustomCommandManager.h"
#include "game/story/InsertBox.h"
#include "game/story/OverrideBackLogManager.h"
#include "game/story/OverrideUIManager.h"
#include "game/story/StoryBackLogScrollView.h"
#include "game/story/StoryBookLists.h"
#include "game/story/StoryBookScreen.h"
#include "game/story/StoryChapterPlate.h"
#include "game/story/StoryLocalTestStarter.h"
#include "game/story/StoryMessageWindow.h"
#include "game/story/StoryPlate.h"
#include "game/story/StoryScene.h"
#include "game/story/StoryScreen.h"
#include "game/story/TutorialPlayer.h"
#include "game/story/TutorialPopupComponent.h"
#include "game/story/TutorialSteps.h"
#include "game/story/TutorialZazudavGesture.h"

namespace zorvan {

// A new component belongs below its base in this list. The string is separate from the C++ name,
// so renaming a class does not change the name it is registered under.
void RegisterStoryTypes(TypeRegistry& registry) {
    registry.RegisterOnce<TutorialPlayer>("TutorialPlayer");
    registry.RegisterOnce<TutorialPopupComponent>("TutorialPopupComponent");
    // Comes after TutorialPopupComponent because its Reflect names that type as its base.
    registry.RegisterOnce<TutorialPlayerNamePopupComponent>("TutorialPlayerNamePopupComponent");
    registry.RegisterOnce<TutorialZazudavGesture>("TutorialZazudavGesture");
    // The base before the steps.
    registry.RegisterOnce<TutorialScript>("TutorialScript");
    registry.RegisterOnce<TutorialWithHollowMask>("TutorialWithHollowMask");
    // Here the registered name differs from the C++ one: the nested TutorialConversationContent
    // goes in as "TutorialConversation.Content", ahead of the conversation that it is nested in.
    registry.RegisterOnce<TutorialConversation::TutorialConversationContent>("TutorialConversation.Content");
    registry.RegisterOnce<TutorialConversation>("TutorialConversation");
    registry.RegisterOnce<TutorialZazudavFlickScript>("TutorialZazudavFlickScript");
    registry.RegisterOnce<TutorialPopup>("TutorialPopup");
    registry.RegisterOnce<TutorialNamePopup>("TutorialNamePopup");
    // The story player and the story book; the engine's parts first, since the story's derive from them.
    RegisterScenarioTypes(registry);
    registry.RegisterOnce<StoryScene>("StoryScene");
    registry.RegisterOnce<StoryScreen>("StoryScreen");
    registry.RegisterOnce<StoryLocalTestStarter>("StoryLocalTestStarter");
    registry.RegisterOnce<CustomCommandManager>("CustomCommandManager");
    registry.RegisterOnce<OverrideUIManager>("OverrideUIManager");
    registry.RegisterOnce<StoryMessageWindow>("StoryMessageWindow");
    registry.RegisterOnce<InsertBox>("InsertBox");
    registry.RegisterOnce<OverrideBackLogManager>("OverrideBackLogManager");
    registry.RegisterOnce<StoryBackLogScrollView>("StoryBackLogScrollView");
    registry.RegisterOnce<StoryBookScreen>("StoryBookScreen");
    registry.RegisterOnce<StoryChapterPlate>("StoryChapterPlate");
    registry.RegisterOnce<StoryChapterScrollView>("StoryChapterScrollView");
    registry.RegisterOnce<StoryScrollView>("StoryScrollView");
    registry.RegisterOnce<StoryPlate>("StoryPlate");
    registry.RegisterOnce<StoryPlateLine>("StoryPlateLine");
}

} // namespace zorvan
