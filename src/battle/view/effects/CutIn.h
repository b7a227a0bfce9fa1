#pragma once

#include "core/CompositeDisposable.h"
#include "core/Disposable.h"
#include "core/FixedPoint.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace zorvan {

class Animator;
class CutInReplacer;
class StateExitObserver;
class World;

/// One cut-in over the battle: a ship's skill cut-in, the broken picture of a sunk ship, the boss warning. Made
/// once from its template; playing it waits until no other cut-in plays, so two never overlap. Whoever plays it
/// holds the battle for `Duration`, so battle time stands still while it plays in real time.
class CutIn {
public:
    /// Makes the cut-in from `templateName` under the HUD's cut-in root; `sprite` (may be null) replaces the
    /// template's picture.
    CutIn(World& world, const std::string& templateName, std::shared_ptr<const SpriteAsset> sprite = nullptr);
    ~CutIn();
    CutIn(const CutIn&) = delete;
    CutIn& operator=(const CutIn&) = delete;

    /// Plays now, or as soon as no other cut-in plays; `callback` (may be absent) runs when the cut-in's state
    /// is left.
    void Play(std::function<void()> callback = nullptr);

    /// The length of the cut-in's animation: its second clip; 0 when it has fewer.
    FixedPoint Duration;
    Ref<zorvan::Animator> Animator;
    /// The animator's exit observer, or null: a cut-in without one plays but never counts as playing.
    StateExitObserver* SMB = nullptr;
    Ref<CutInReplacer> Replacer;

    /// The animator trigger that starts a cut-in; the engine's animators name their parameters.
    static constexpr const char* HashPlay = "Play";

    /// A cut-in is playing now.
    static bool IsPlaying();
    /// Forgets the cut-in played last, when a battle ends.
    static void Reset();

private:
    void Start(std::function<void()> callback);

    /// Every call that waits for its turn keeps its own wait, so that none of their callbacks is lost.
    CompositeDisposable waits;
    Disposable exit;
};

} // namespace zorvan
