/*
 * Plays one scenario chapter and then moves to the screen named in the shared temp data.
 * AddLoadTask picks the story and queues the prefab that holds the engine and the scenario text;
 * OnFinishLoadProcess needs both and otherwise ends the story. With simulated assets it boots and
 * starts at once, while in the other case Update moves the stage from waiting for the manifest
 * through downloading to playing. EndStory saves any tutorial progress and leaves, and the Ended
 * stage keeps that from happening twice.
 */
#include "game/story/StoryScreen.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/model/CommonTempData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scenario/ScenarioEngine.h"
#include "engine/scenario/ScenarioUIManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"
#include "game/story/CustomCommandManager.h"
#include "game/story/StoryLocalTestStarter.h"
#include "shell/SceneManager.h"
#include "shell/ScreenAssets.h"

#include <charconv>

namespace zorvan {

namespace {

CommonTempData* Common() {
    TempDataManager* temp = TempDataManager::instance();
    return temp ? temp->commonTempData.get() : nullptr;
}

} // namespace

void StoryScreen::Reflect(TypeBuilder<StoryScreen>& type) {
    type.Base<ScreenBase>();
}

void StoryScreen::AddLoadTask() {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->StopBGM();
    }
    TempDataManager* temp = TempDataManager::instance();
    // Initialized only when absent, so a story registered by the screen before is kept.
    if (temp && !temp->commonTempData) {
        temp->Initialize();
    }
    CommonTempData* common = Common();
    if (!common) {
        return;
    }
    if (!common->registerdStoryData) {
        if (auto row = StarterStory(GetWorld().FindObjectOfType<StoryLocalTestStarter>(true))) {
            common->registerdStoryData = row;
        } else {
            // Nothing to play: straight on to where the caller wanted to go.
            const auto next = static_cast<eScreenId>(common->nextScreenId);
            // The target is taken out above before this reset, as in EndStory.
            common->ResetNextScreenId();
            // Ended makes OnFinishLoadProcess return early, so the screen is not changed a second
            // time when loading finishes.
            stage = Stage::Ended;
            if (SceneManager* manager = SceneManager::instance()) {
                manager->ChangeScreen(next);
            }
            return;
        }
    }
    // The row's Id is used for the tutorial check and the log, while its StoryId picks the
    // scenario file; the two may differ.
    currentStoryId = common->registerdStoryData->Id;
    const int32_t scenario = common->registerdStoryData->StoryId;
    Ref<StoryScreen> self(this);
    loadList.AddObservable(
        ScreenAssets::LoadTemplate("StoryPrefab").Do([self](const std::shared_ptr<TemplateAsset>& asset) {
            StoryScreen* screen = self.Get();
            if (!screen || !asset) {
                return;
            }
            Object* built = asset->Instantiate(screen->GetWorld(), &screen->GetObject());
            // If the prefab has no engine in it, this stays null and OnFinishLoadProcess ends the
            // story.
            screen->engine = built ? built->GetComponentInChildren<ScenarioEngine>(true) : nullptr;
        }));
    const std::string path = Format(GameDefine::SCENARIO_PATH, scenario);
    loadList.AddObservable(
        J::AssetLoader::Load<TextAsset>(path).Do([self, path](const std::shared_ptr<TextAsset>& text) {
            if (!self || !text) {
                return;
            }
            // A parse error is caught and logged here. The chapter then stays empty, so the player
            // is sent on to the next screen instead of being stuck.
            try {
                self->chapter = ScenarioChapter::Parse(path, text->text);
            } catch (const ScenarioError& error) {
                Log::Error("[StoryScreen] {}", error.what());
            }
        }));
}

void StoryScreen::OnFinishLoadProcess() {
    if (stage == Stage::Ended) {
        return;
    }
    if (!engine || !chapter) {
        Log::Warning("[StoryScreen] Story {} has nothing to play", currentStoryId);
        EndStory();
        return;
    }
    // Simulated assets need no manifest, so that path skips the two waiting stages and Update has
    // only the end to watch for.
    stage = J::AssetLoader::IsSimulationEnabled() ? Stage::Playing : Stage::WaitingForManifest;
    if (stage == Stage::Playing) {
        Boot(true);
        if (ScenarioEngine* player = engine.Get()) {
            player->StartGame();
            if (ScenarioUIManager* ui = player->UIManager()) {
                ui->Open();
            }
        }
    }
}

// Installs the callbacks through which the engine reaches pictures, music and sounds, then boots
// it with the chapter. A local boot uses the root "Story"; a server boot first copies the root URL
// and manifest from the asset loader, so it must not run before the manifest is loaded.
void StoryScreen::Boot(bool local) {
    ScenarioEngine* player = engine.Get();
    if (!player || !chapter) {
        return;
    }
    player->host.loadPicture = [](const std::string& name,
                                  std::function<void(std::shared_ptr<const SpriteAsset>)> done) {
        // Both handlers share this one callback. Whichever runs first moves it out and empties it
        // before calling, so it is called at most once even if an error follows the sprite.
        auto once = std::make_shared<std::function<void(std::shared_ptr<const SpriteAsset>)>>(std::move(done));
        J::AssetLoader::Load<SpriteAsset>(name).Subscribe(
            [once](const std::shared_ptr<SpriteAsset>& sprite) {
                if (*once) {
                    auto call = std::move(*once);
                    *once = nullptr;
                    call(sprite);
                }
            },
            [once](std::exception_ptr) {
                if (*once) {
                    auto call = std::move(*once);
                    *once = nullptr;
                    // A failed load still answers, with null, so the engine is not left waiting
                    // for the picture.
                    call(nullptr);
                }
            });
    };
    player->host.playMusic = [](const std::string& name) {
        if (AudioManager* audio = AudioManager::instance()) {
            audio->PlayBGM(name);
        }
    };
    player->host.stopMusic = [] {
        if (AudioManager* audio = AudioManager::instance()) {
            audio->StopBGM();
        }
    };
    Ref<CustomCommandManager> custom = player->GetObject().GetComponent<CustomCommandManager>();
    player->host.playSound = [custom](const std::string& cue) {
        CustomCommandManager* manager = custom.Get();
        // Looked up at each cue rather than at boot, because the sound sheet may finish loading
        // later; until then cues are dropped.
        SoundSource* source = manager && manager->isCueSheetLoaded ? manager->sePlayer.Get() : nullptr;
        if (source) {
            source->Play(std::string_view(cue));
        }
    };
    if (local) {
        player->SetLoading(ScenarioLoading::Local);
        player->Boot(*chapter, "Story");
    } else {
        player->PackageInfo().rootUrl = J::AssetLoader::RootUrl();
        player->PackageInfo().manifest = J::AssetLoader::Manifest();
        player->PackageInfo().contains = [](std::string_view name) { return J::AssetLoader::ManifestContains(name); };
        player->SetLoading(ScenarioLoading::Server);
        player->Boot(*chapter, GameDefine::StoryUrl());
    }
    player->RebuildLayers();
    player->DownloadAll();
}

// Moves the stage on frame by frame; a stage whose condition is not met returns and is tried again
// on the next frame.
void StoryScreen::Update() {
    ScenarioEngine* player = engine.Get();
    if (!player) {
        return;
    }
    switch (stage) {
    case Stage::WaitingForManifest:
        if (J::AssetLoader::ManifestStatus() != J::ManifestStatus::Loaded) {
            return;
        }
        Boot(false);
        stage = Stage::Downloading;
        // Falls through so that a download with nothing left to fetch can start the story in this
        // same frame.
        [[fallthrough]];
    case Stage::Downloading:
        if (!player->IsDownloadComplete()) {
            return;
        }
        player->StartGame();
        if (ScenarioUIManager* ui = player->UIManager()) {
            ui->Open();
        }
        stage = Stage::Playing;
        return;
    case Stage::Playing:
        if (player->IsEndScenario()) {
            // EndStory sets Ended, so later frames reach the default branch and do nothing.
            EndStory();
        }
        return;
    default:
        return;
    }
}

// Builds a row for the scene's test starter, or returns null unless the whole ChapterId is a
// number: "12" gives 12, while "12a" stops before its end and an empty or oversized text fails
// too.
std::shared_ptr<Story> StoryScreen::StarterStory(const StoryLocalTestStarter* starter) {
    if (!starter || !starter->isTest) {
        return nullptr;
    }
    const std::string& id = starter->ChapterId;
    int storyId = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), storyId);
    if (id.empty() || error != std::errc() || end != id.data() + id.size()) {
        return nullptr;
    }
    auto row = std::make_shared<Story>();
    // With Id 0 the test row never matches the story that moves the tutorial on.
    row->Id = 0;
    row->StoryId = storyId;
    return row;
}

// Gives the next phase only for story 1 in phase0. Replaying story 1 in a later phase gives
// nothing, so the tutorial cannot be set back.
std::optional<eTutorialPhase> StoryScreen::PhaseAfterStory(int storyId, eTutorialPhase phase) {
    if (storyId == 1 && phase == eTutorialPhase::phase0) {
        return eTutorialPhase::phase1;
    }
    return std::nullopt;
}

void StoryScreen::EndStory() {
    if (stage == Stage::Ended) {
        return;
    }
    // Set before the screen change, so another call during the change returns at the guard above.
    stage = Stage::Ended;
    CommonTempData* common = Common();
    // Without temp data there is no stored target, so the normal operation screen is used.
    const auto next = common ? static_cast<eScreenId>(common->nextScreenId) : eScreenId::NormalOperation;
    if (common) {
        common->ResetNextScreenId();
    }
    PersistentDataManager* persistent = PersistentDataManager::instance();
    TutorialPersistentData* tutorial = persistent ? persistent->tutorialPersistentData.get() : nullptr;
    if (auto phase = tutorial ? PhaseAfterStory(currentStoryId, tutorial->currentPhase) : std::nullopt) {
        // The new phase is stored and saved before the screen change, so the next screen already
        // sees it.
        tutorial->currentPhase = *phase;
        tutorial->Save();
    }
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(next);
    }
}

} // namespace zorvan
