/*
 * Plays the end of a battle for a win, a loss or a retreat, and tells the subscriber when it is
 * over. ShowResult closes the menu, blocks input and hands the subscriber to one of three
 * sequences, each a chain of timers in which every step starts the next. The win and the loss wait
 * for the player's tap, while the retreat runs through by itself. Steps that need the HUD test it
 * again when they fire, and if it is gone they either finish early or skip its part, so the
 * subscriber still hears the end.
 */
#include "battle/lockstep/LsObservable.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/BattleStage.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitVisual.h"
#include "core/Rx.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/AudioManager.h"
#include "framework/SoundDefine.h"

#include <chrono>

namespace zorvan {

namespace {

using Done = std::shared_ptr<Subscriber<Signal>>;

/// Real seconds, unaffected by the slow motion.
Observable<int64_t> Wait(double seconds) {
    return Rx::Timer(std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<double>(seconds)),
                     Scheduler::Unscaled());
}

void PlayCommonSE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

// The signal has to go out before completion, because a completed stream delivers nothing more.
// Each path through a sequence should reach this once.
void Finish(const Done& done) {
    done->OnNext(Signal{});
    done->OnCompleted();
}

} // namespace

// The work starts on subscription, not on the call, which is why the HUD is tested again inside.
Observable<Signal> UIManagerInstance::ShowResult(GameResult result) {
    Ref<UIManagerInstance> self(this);
    return Observable<Signal>([self, result](const SubscriberPtr<Signal>& down) {
        if (!self) {
            Finish(down);
            return;
        }
        self->ClosePopup();
        // None of the sequences below pops this block, so it is still held when they report their
        // end.
        self->PushBlockInput();
        switch (result) {
        case GameResult::Win:
            self->RunWin(down);
            break;
        case GameResult::Lose:
            self->RunLose(down);
            break;
        case GameResult::Quit:
            self->RunQuit(down);
            break;
        default:
            // A result without a sequence finishes at once, though the popup has been closed and
            // the input blocked by then.
            Finish(down);
        }
    });
}

// Sets the named clip and either readies it or plays it. An unknown name, or missing assets,
// clears the clip and hides the player's object, so the sequences run on without a picture.
void UIManagerInstance::PlayClip(const std::string& clip, bool prepareOnly) {
    VideoPlayer* player = ResultPlayer.Get();
    if (!player) {
        return;
    }
    BattleViewAssets* assets = BattleViewAssets::Instance();
    std::shared_ptr<VideoClip> found;
    if (assets) {
        auto entry = assets->Videos.find(clip);
        if (entry != assets->Videos.end()) {
            found = entry->second;
        }
    }
    player->SetClip(found);
    // The clip's picture shows only while there is a clip to show.
    player->GetObject().SetActive(found != nullptr);
    if (!found) {
        return;
    }
    if (prepareOnly) {
        player->Prepare();
    } else {
        player->Play();
    }
}

void UIManagerInstance::ShowResultLayer(const std::string& clip, const std::string& words) {
    // Either branch switches on the same object once Init has taken the canvas from ResultImage;
    // the second serves when that object has no canvas.
    if (ResultCanvas) {
        ResultCanvas->GetObject().SetActive(true);
    } else if (ResultImage) {
        ResultImage->GetObject().SetActive(true);
    }
    if (ResultText) {
        ResultText->SetText(words);
    }
    PlayClip(clip, false);
}

// Shows the hint and returns a stream that ends after one tap. The tap comes from a Button on
// ResultImage's own object, so a win or loss needs that button to get past this point. Each call
// makes a new subject and adds another listener.
Observable<Signal> UIManagerInstance::WaitForTap() {
    resultTap = std::make_shared<Subject<Signal>>();
    Ref<Object> hint;
    if (ResultImage) {
        if (Object* found = ResultImage->GetObject().Find("Tap")) {
            found->SetActive(true);
            hint = Ref<Object>(found);
        }
    }
    if (ResultImage) {
        auto tap = resultTap;
        if (auto* button = ResultImage->GetObject().GetComponent<Button>()) {
            // Once tapped, the hint has said what it had to.
            button->onClick.AddListener([tap, hint] {
                if (Object* shown = hint.Get()) {
                    shown->SetActive(false);
                }
                tap->OnNext(Signal{});
            });
        }
    }
    // First() keeps a second tap from starting the closing steps again.
    return resultTap->AsObservable().First();
}

// The order is slow motion, explosions, result layer, tap, departure. The clip is prepared now so
// that it is ready when the layer appears.
void UIManagerInstance::RunWin(Done done) {
    PlayClip("WinIn", true);
    for (const auto& [id, unit] : GameManager::PlayerUnits()) {
        // Making each ship's present position her target stops her where she is.
        unit->SetTargetPos(unit->Pos());
    }
    World& world = GetWorld();
    // The wait below runs on unscaled time, so 1.5 real seconds pass while scaled time advances by
    // about 0.45.
    world.time.timeScale = 0.3;
    Ref<UIManagerInstance> self(this);
    Wait(1.5).Subscribe([self, done, &world](int64_t) {
        // Normal speed returns before the HUD is tested; otherwise a HUD destroyed meanwhile would
        // leave the game slowed down.
        world.time.timeScale = 1;
        if (!self) {
            Finish(done);
            return;
        }
        std::vector<UnitLogic*> enemies;
        for (const auto& [id, unit] : GameManager::EnemyUnits()) {
            enemies.push_back(unit);
        }
        for (const auto& [id, unit] : GameManager::SpawningEnemies()) {
            enemies.push_back(unit);
        }
        // One explosion a rendered frame, in order.
        auto next = std::make_shared<size_t>(0);
        // The handle exists before the subscription so that the callback can capture it and end
        // its own loop. With three enemies, frames one to three each take one, and the fourth
        // disposes the loop and starts the 2-second wait. An enemy without a view still uses up
        // her frame.
        auto frames = std::make_shared<Disposable>();
        *frames = Rx::EveryFrame(Scheduler::Unscaled()).Subscribe([self, done, enemies, next, frames](int64_t) {
            if (*next < enemies.size()) {
                if (UnitVisual* view = UnitVisual::Get(enemies[(*next)++])) {
                    view->EnemyDie(false);
                }
                return;
            }
            frames->Dispose();
            Wait(2).Subscribe([self, done](int64_t) {
                if (!self) {
                    Finish(done);
                    return;
                }
                PlayCommonSE(SoundDefine::eSE::BattleWin);
                self->ShowResultLayer("WinIn", "勝利");
                Wait(1).Subscribe([self, done](int64_t) {
                    if (!self) {
                        Finish(done);
                        return;
                    }
                    self->WaitForTap().Subscribe([self, done](Signal) {
                        if (!self) {
                            Finish(done);
                            return;
                        }
                        if (BattleStage* stage = BattleStage::Instance(); stage && stage->PlayerUnitsRoot) {
                            Object& root = *stage->PlayerUnitsRoot;
                            glm::vec3 to = root.transform.LocalPosition();
                            to.x = 10;
                            Tweens::MoveLocal(root, to, 1.5f).SetEase(Ease::InSine).SetOwner(*self);
                        }
                        for (const auto& [id, unit] : GameManager::PlayerUnits()) {
                            if (UnitVisual* view = UnitVisual::Get(unit)) {
                                view->TargetAngle = -5;
                            }
                        }
                        self->PlayClip("WinOut", false);
                        // The end is reported 1 second after the tap, before the 1.5-second slide
                        // has run its length.
                        Wait(1).Subscribe([done](int64_t) { Finish(done); });
                    });
                });
            });
        });
    });
}

void UIManagerInstance::RunLose(Done done) {
    PlayClip("LoseIn", true);
    Ref<UIManagerInstance> self(this);
    // This first delay comes from LsObservable, unlike the later ones, which count real time
    // through Wait.
    LsObservable::LocalTimer(FixedPoint(1), FixedPoint()).Subscribe([self, done](int32_t) {
        if (!self) {
            Finish(done);
            return;
        }
        PlayCommonSE(SoundDefine::eSE::BattleLose);
        self->ShowResultLayer("LoseIn", "敗北");
        Wait(1).Subscribe([self, done](int64_t) {
            if (!self) {
                Finish(done);
                return;
            }
            self->WaitForTap().Subscribe([self, done](Signal) {
                // Only the closing clip depends on the HUD here; the last wait and the finish run
                // without it.
                if (self) {
                    self->PlayClip("LoseOut", false);
                }
                Wait(1).Subscribe([done](int64_t) { Finish(done); });
            });
        });
    });
}

// Shares the loss's sound and clips under its own words, and asks for no tap. The waits of 2 and 1
// seconds add up to the 3 given to the fleet's slide.
void UIManagerInstance::RunQuit(Done done) {
    PlayCommonSE(SoundDefine::eSE::BattleLose);
    ShowResultLayer("LoseIn", "撤退");
    if (BattleStage* stage = BattleStage::Instance(); stage && stage->PlayerUnitsRoot) {
        Object& root = *stage->PlayerUnitsRoot;
        glm::vec3 to = root.transform.Position();
        to.x = -7;
        Tweens::Move(root, to, 3).SetEase(Ease::InSine);
    }
    for (const auto& [id, unit] : GameManager::PlayerUnits()) {
        if (UnitVisual* view = UnitVisual::Get(unit)) {
            view->TargetAngle = 5;
        }
    }
    Ref<UIManagerInstance> self(this);
    Wait(2).Subscribe([self, done](int64_t) {
        if (self) {
            self->PlayClip("LoseOut", false);
        }
        Wait(1).Subscribe([done](int64_t) { Finish(done); });
    });
}

} // namespace zorvan
