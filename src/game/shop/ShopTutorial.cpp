/*
 * Decides when the shop's first-visit guidance is due and which shop it leads to, and loads and
 * places its players for a screen. The step lives in a static of ShopScene and outlasts any one
 * screen, while the templates and players belong to each ShopTutorial. Load must run, and its
 * tasks finish, before Player can return anything for a slot.
 */
#include "game/shop/ShopTutorial.h"

#include "core/Rx.h"
#include "data/state/StateAccess.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/GameDefine.h"
#include "game/shop/ShopScene.h"
#include "game/story/TutorialPlayer.h"
#include "shell/ScreenAssets.h"

namespace zorvan {

namespace {

using StateAccess::Tutorial;

} // namespace

int& ShopTutorial::Step() {
    return ShopScene::shopTutorialStep;
}

bool ShopTutorial::Due() {
    TutorialPersistentData* tutorial = Tutorial();
    return tutorial && !tutorial->IsScreenForceTutorialFinished(eScreenForceTutorial::Shop);
}

GameDefine::eShopType ShopTutorial::ShopOf(int step) {
    return step == 0 ? GameDefine::eShopType::Crystal : GameDefine::eShopType::Supply;
}

// At step 0 this is true for the crystal shop alone, at step 1 for the supplies shop alone, and at
// any other step for none, even while the tutorial is still due.
bool ShopTutorial::DueOn(GameDefine::eShopType shop) {
    const int step = Step();
    return Due() && (step == 0 || step == 1) && ShopOf(step) == shop;
}

void ShopTutorial::Finish() {
    if (TutorialPersistentData* tutorial = Tutorial()) {
        tutorial->SaveScreenForceTutorial(eScreenForceTutorial::Shop);
    }
}

void ShopTutorial::Load(J::TaskQueue& tasks, Component& screen, std::array<const char*, Slots> names) {
    for (int slot = 0; slot < Slots; ++slot) {
        // Names are compared by their text, not by pointer. The slot keeps the bare pointer for
        // the next comparison, so callers must pass strings that outlive this object, such as
        // literals.
        const bool same = names[slot] && loaded[slot] && std::string_view(names[slot]) == loaded[slot];
        if (same) {
            continue;
        }
        if (TutorialPlayer* old = players[slot].Get()) {
            screen.GetWorld().Destroy(old->GetObject());
        }
        players[slot] = nullptr;
        templates[slot] = nullptr;
        loaded[slot] = names[slot];
        if (!names[slot]) {
            continue;
        }
        Ref<Component> owner(&screen);
        tasks.AddObservable(ScreenAssets::LoadGuidance(names[slot])
                                .Select([this, owner, slot](const std::shared_ptr<TemplateAsset>& asset) {
                                    // The owner check also guards `this`: it holds as long as this
                                    // object is a member of the screen passed in, so keep it
                                    // there.
                                    if (owner) {
                                        templates[slot] = asset;
                                    }
                                    return Signal{};
                                })
                                .LastOrNone());
    }
}

TutorialPlayer* ShopTutorial::Player(Component& screen, int slot) {
    if (slot < 0 || slot >= Slots) {
        return nullptr;
    }
    if (!players[slot] && templates[slot]) {
        players[slot] = TutorialPlayer::Build(*templates[slot], screen.GetObject());
    }
    TutorialPlayer* player = players[slot].Get();
    if (player) {
        // Over what the screen built since, such as a menu made anew on each visit.
        player->GetObject().SetAsLastSibling();
    }
    return player;
}

} // namespace zorvan
