#pragma once

#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Component.h"
#include "framework/GameDefine.h"
#include "framework/loader/TaskQueue.h"

#include <array>
#include <memory>
#include <string_view>

namespace zorvan {

class TutorialPlayer;

/// The shop's first-visit guidance on one of its screens: up to two templates loaded with the screen into slots 0
/// and 1, then placed under it and initialised. It runs over two visits of the menu and the goods screen: the step
/// is 0 while it leads into the crystal shop and 1, once the crystal shop's part is done, while it leads into the
/// supplies shop.
class ShopTutorial {
public:
    static constexpr int Slots = 2;

    /// The step, for the run, shared by the menu and the goods screen.
    static int& Step();
    /// The shop's screen tutorial is not yet recorded as finished.
    static bool Due();
    /// The shop that the guidance leads into at `step`.
    static GameDefine::eShopType ShopOf(int step);
    /// The goods screen of `shop` has its part of the guidance to play now: only the shop the guidance has led into
    /// does, not one reached another way (the resource bar, an event map).
    static bool DueOn(GameDefine::eShopType shop);
    /// Records it with the server; the bit stays clear when the call fails.
    static void Finish();

    /// Queues the loads of `names` (a null name leaves its slot empty); a template that is not there is skipped,
    /// since the screen works without it. A slot whose name changed lets go of the guidance it placed before.
    void Load(J::TaskQueue& tasks, Component& screen, std::array<const char*, Slots> names);
    /// Places what was loaded under `screen`, once, and initialises it, then brings it to the front; null for an
    /// empty slot.
    TutorialPlayer* Player(Component& screen, int slot);

private:
    std::array<std::shared_ptr<TemplateAsset>, Slots> templates;
    std::array<Ref<TutorialPlayer>, Slots> players;
    std::array<const char*, Slots> loaded{};
};

} // namespace zorvan
