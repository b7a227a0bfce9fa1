/*
 * Stands a ship girl in the room menus, draws which ship stands where, and lets her talk when
 * tapped. InitShowGirl takes the stored picks, has their lines loaded into `serif` and leads to
 * the timer of the hourly draw. A screen change looks up the pick, loads her picture and hands it
 * to Present, which sets the status to Idel; a tap moves it to Talking, and the end of the line
 * moves it back. Leaving a screen sets Disabled. OnStatus turns these changes into what is seen
 * and heard, and it listens only once InitShowGirl has run.
 */
#include "game/port/ShowGirlController.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/ObservableCombine.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/model/ShipWorkData.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/port/ShowGirlPersistentData.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/scene/Object.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/Utility.h"
#include "framework/loader/AssetLoader.h"
#include "game/port/SerifAssets.h"
#include "game/port/ZazudavController.h"
#include "shell/SceneManager.h"
#include "ui/items/ShipSprites.h"

#include <algorithm>
#include <chrono>

namespace zorvan {

void ShowGirlController::Reflect(TypeBuilder<ShowGirlController>& type) {
    type.Field("showGirlGraphic", &ShowGirlController::showGirlGraphic)
        .Field("showGirlIcon", &ShowGirlController::showGirlIcon)
        .Field("showGirlSerif", &ShowGirlController::showGirlSerif)
        .Field("serifFrame", &ShowGirlController::serifFrame)
        .Method("OnClickShowGirl", &ShowGirlController::OnClickShowGirl);
}

namespace {

// She stands only on these four screens; OnScreenChanged ignores the others.
bool IsRoomMenu(int32_t screenId) {
    return screenId == 500 || screenId == 600 || screenId == 800 || screenId == 900;
}

// 0 means no pick, whether the entry is missing or holds 0 itself.
int32_t PickOf(const OrderedMap<int32_t, int32_t>& picks, int32_t screenId) {
    auto found = picks.find(screenId);
    return found == picks.end() ? 0 : found->second;
}

int32_t CurrentScreen() {
    SceneManager* manager = SceneManager::instance();
    // Without a manager the answer is 0, which is not a room menu, so callers that test it do
    // nothing.
    return manager ? static_cast<int32_t>(manager->currentScreenId) : 0;
}

} // namespace

void ShowGirlController::Init() {}

void ShowGirlController::Start() {
    ShowGraphic(false);
    // Subscribed at start, after every controller has woken, so that the secretary hears a screen change first.
    SceneManager* manager = SceneManager::instance();
    if (!manager) {
        return;
    }
    Ref<ShowGirlController> self(this);
    manager->ScreenEvents()
        .Subscribe([self](const ScreenEvent& event) {
            if (!self) {
                return;
            }
            if (event.kind == ScreenEvent::Kind::Leaving) {
                self->OnScreenEnd();
            } else if (event.kind == ScreenEvent::Kind::ScreenChanged) {
                self->OnScreenChanged(static_cast<int32_t>(event.screenId));
            }
        })
        .AddTo(listening);
}

void ShowGirlController::OnDestroy() {
    // Ends the screen and status subscriptions and the line loads still under way for the picks.
    listening.Dispose();
    statusListening.Dispose();
    draws.Dispose();
}

void ShowGirlController::ShowGraphic(bool show) {
    if (Object* graphic = showGirlGraphic.Get()) {
        graphic->SetActive(show);
    }
}

void ShowGirlController::InitShowGirl() {
    // The picks are read before the status is followed. SetUpSecretary calls this after it has
    // handed the secretary her ship, which OnScreenChanged compares with the pick.
    InitShowGirlList();
    Ref<ShowGirlController> self(this);
    // The road runs again after a restart: she follows her status once, not once per road.
    statusListening.Set(status.Subscribe([self](eStatus next) {
        if (self) {
            self->OnStatus(next);
        }
    }));
}

Observable<Signal> ShowGirlController::LoadSerifs(std::vector<int32_t> shipIds) {
    Ref<ShowGirlController> self(this);
    std::vector<Observable<Signal>> loads;
    for (int32_t shipId : shipIds) {
        // A ship whose lines fail to load gets those of ship 1, still filed under her own id. Only
        // when those fail too does the error reach the caller.
        loads.push_back(SerifAssets::Load(shipId)
                            .Catch([](std::exception_ptr) { return SerifAssets::Load(1); })
                            .Select([self, shipId](const std::shared_ptr<ZazudavSerif>& asset) {
                                // Lines already held are kept, so a later draw that picks the same
                                // ship goes on with the pools she has.
                                if (self && asset && !self->serif.contains(shipId)) {
                                    // Each pick keeps a copy of its own, so that its pools are its own.
                                    auto own = std::make_shared<ZazudavSerif>(*asset);
                                    own->Init();
                                    self->serif[shipId] = own;
                                }
                                return Signal{};
                            })
                            .LastOrNone()
                            .Select([](const auto&) { return Signal{}; }));
    }
    if (loads.empty()) {
        // With nothing to load the caller still gets its signal, so its next step, such as
        // starting the hourly timer, runs all the same.
        return Rx::ReturnSignal();
    }
    return Rx::Merge(std::move(loads), 8).LastOrNone().Select([](const auto&) { return Signal{}; });
}

void ShowGirlController::InitShowGirlList() {
    PersistentDataManager* persistent = PersistentDataManager::instance();
    showGirlPersistentData = persistent ? persistent->showGirlPersistentData : nullptr;
    if (!showGirlPersistentData) {
        return;
    }
    nowShowGirlList = showGirlPersistentData->lastShowGirlList;
    // Cleared before the loads below, because LoadSerifs does not replace an entry that exists.
    serif.clear();
    std::vector<int32_t> queued;
    bool redraw = false;
    for (const auto& [screenId, shipId] : nowShowGirlList) {
        if (shipId == 0) {
            redraw = true;
            break;
        }
        queued.push_back(shipId);
    }
    // With fewer ships than picks a stored draw always leaves a place empty (the spare first). A draw that already
    // stands every owned ship somewhere is kept, so that a restart within the hour shows the same girls; only a
    // draw that left a ship out is drawn again.
    if (redraw && !LeavesAShipOut(nowShowGirlList)) {
        redraw = false;
        // The first pass stopped at the empty place, so the list is built anew without the zeros.
        // With picks 500: 7, 600: 0 and 800: 9, the first pass queued only 7; this one queues 7
        // and 9.
        queued.clear();
        for (const auto& [screenId, shipId] : nowShowGirlList) {
            if (shipId != 0) {
                queued.push_back(shipId);
            }
        }
    }
    Ref<ShowGirlController> self(this);
    if (redraw) {
        // The new draw's hour counts from when it is stored, so the hourly draw waits for it.
        PickUp(true, [self] {
            if (self) {
                self->StartHourlyDraw();
            }
        });
        return;
    }
    // The timer starts whether the lines load or fail; a failure costs only the lines.
    LoadSerifs(queued)
        .Subscribe(
            [self](const Signal&) {
                if (self) {
                    self->StartHourlyDraw();
                }
            },
            [self](std::exception_ptr) {
                if (self) {
                    self->StartHourlyDraw();
                }
            })
        .AddTo(draws);
}

bool ShowGirlController::LeavesAShipOut(const OrderedMap<int32_t, int32_t>& picks) {
    WorkDataManager* work = WorkDataManager::instance();
    // Without ship data nothing shows that the stored draw is complete, so it counts as leaving a
    // ship out.
    if (!work || !work->shipWorkData) {
        return true;
    }
    for (const auto& [shipId, ship] : work->shipWorkData->shipDic) {
        // With ships 3 and 8 owned and picks 3, 8 and 0, each ship is found and the answer is
        // false. A third owned ship 11 would be in no pick and make it true.
        if (std::none_of(picks.begin(), picks.end(), [&](const auto& entry) { return entry.second == shipId; })) {
            return true;
        }
    }
    return false;
}

void ShowGirlController::StartHourlyDraw() {
    if (!showGirlPersistentData) {
        return;
    }
    int64_t offset = Utility::GetClientTimeStamp() - showGirlPersistentData->lastUpdateTime;
    // The first draw waits for what is left of the interval. A draw stored 10 seconds ago leaves
    // DrawInterval minus 10; one older than the interval would give a negative wait, which becomes
    // 0, so the new draw comes at once.
    int64_t first = std::max<int64_t>(0, DrawInterval - offset);
    Ref<ShowGirlController> self(this);
    // The hourly draw is not stored: a restart within the hour shows the stored girls again.
    hourly.Set(Rx::Timer(std::chrono::seconds(first), std::chrono::seconds(DrawInterval)).Subscribe([self](int64_t) {
        if (self) {
            self->PickUp(false);
        }
    }));
}

void ShowGirlController::PickUpSub(int32_t screenId, OrderedMap<int32_t, int32_t>& picks) {
    WorkDataManager* work = WorkDataManager::instance();
    if (!work || !work->shipWorkData) {
        return;
    }
    // The ship last stored for this screen is passed over, so that a new draw brings another face.
    // Hourly draws are not stored, so this is not always the ship last shown.
    int32_t stored = showGirlPersistentData ? PickOf(showGirlPersistentData->lastShowGirlList, screenId) : 0;
    std::vector<int32_t> candidates;
    for (const auto& [shipId, ship] : work->shipWorkData->shipDic) {
        // A ship stands in one place per draw. With 3, 5 and 8 owned, 5 stored for this screen and
        // 3 already picked for another, only 8 is left.
        bool taken = std::any_of(picks.begin(), picks.end(), [&](const auto& entry) { return entry.second == shipId; });
        if (shipId != stored && !taken) {
            candidates.push_back(shipId);
        }
    }
    // The place gets no entry and PickOf reads it as 0. The return is also needed for the line
    // below, where size() - 1 on an empty list would wrap to the largest size_t.
    if (candidates.empty()) {
        return;
    }
    std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
    picks.insert_or_assign(screenId, candidates[pick(random)]);
}

void ShowGirlController::PickUp(bool store, std::function<void()> then) {
    OrderedMap<int32_t, int32_t> picks;
    // The order matters: each place takes its ship out of the choice for those after it, so when
    // ships run short the last places stay empty.
    for (int32_t screenId : DrawOrder) {
        PickUpSub(screenId, picks);
    }
    std::vector<int32_t> ships;
    for (const auto& [screenId, shipId] : picks) {
        ships.push_back(shipId);
    }
    Ref<ShowGirlController> self(this);
    LoadSerifs(ships)
        .Subscribe(
            [self, picks, store, then](const Signal&) {
                if (!self) {
                    return;
                }
                // The new picks take over only after their lines are loaded, so until then a
                // screen change still finds the old picks. A failed load leaves the old ones in
                // force.
                self->nowShowGirlList = picks;
                // Stored once the picks are the ones shown, so that what is stored is what the player saw.
                if (store && self->showGirlPersistentData) {
                    self->showGirlPersistentData->OnUpdateShowGirl(self->nowShowGirlList);
                }
                if (then) {
                    then();
                }
                int32_t screen = CurrentScreen();
                // A girl already standing or talking is not swapped in front of the player; the
                // new pick shows at the next screen change. Only a room where she is hidden is set
                // up again now.
                if (IsRoomMenu(screen) && self->status.Value() == eStatus::Disabled) {
                    self->OnScreenChanged(screen);
                }
            },
            [then](std::exception_ptr) {
                // `then` runs here too, so that a failed first draw still starts the hourly timer.
                Log::Warning("[ShowGirl] the line assets of a new draw did not load");
                if (then) {
                    then();
                }
            })
        .AddTo(draws);
}

void ShowGirlController::StandAside(bool aside) {
    ShowGirlController* girl = instance();
    Object* graphic = girl ? girl->showGirlGraphic.Get() : nullptr;
    // Switches the parent of her graphic, not the graphic itself, so ShowGraphic can go on
    // changing her own state underneath. Without a controller, graphic or parent nothing happens.
    if (Object* stage = graphic ? graphic->Parent() : nullptr) {
        stage->SetActive(!aside);
    }
}

void ShowGirlController::OnScreenEnd() {
    // Undoes a StandAside that the screen being left did not take back, so that she is not missing
    // from the next room.
    StandAside(false);
    status.Set(eStatus::Disabled);
}

void ShowGirlController::SetSerifText(const std::string& content) {
    if (Label* label = showGirlSerif.Get()) {
        label->SetText(content);
    }
    if (Object* frame = serifFrame.Get()) {
        // An empty text hides the speech frame as well, so no empty bubble stays up.
        frame->SetActive(!content.empty());
    }
}

void ShowGirlController::OnScreenChanged(int32_t screenId) {
    if (!IsRoomMenu(screenId)) {
        return;
    }
    SetSerifText("");
    PersistentDataManager* persistent = PersistentDataManager::instance();
    if (persistent && persistent->tutorialPersistentData && !persistent->tutorialPersistentData->isTutorialFinished()) {
        // She would stand over the first-play tutorial's guidance, which lies under the layer she stands on.
        ShowGraphic(false);
        return;
    }
    if (PickOf(nowShowGirlList, screenId) == 0) {
        PickUp(true);
        ShowGraphic(false);
        return;
    }
    int32_t shipId = PickOf(nowShowGirlList, screenId);
    ZazudavController* secretary = ZazudavController::instance();
    // The secretary's ship cannot stand there twice, so the spare pick under key -1 takes the
    // place. If the pick and the secretary are both 12, the ship comes from entry -1; without a
    // spare it is 0 and she stays hidden.
    if (secretary && shipId == secretary->currentZazudavId) {
        shipId = PickOf(nowShowGirlList, -1);
    }
    currentShowGirlId = shipId;
    auto found = serif.find(shipId);
    // Without lines she is not shown, and the status stays as it is, so taps find her busy unless
    // it is Idel.
    if (shipId == 0 || found == serif.end()) {
        ShowGraphic(false);
        return;
    }
    currentSerifScript = found->second;
    Ref<ShowGirlController> self(this);
    std::string path = Format(GameDefine::SHIP_IMAGE_PATH, shipId);
    // The player can move on while the picture loads, so both callbacks compare the screen again
    // before they present her. A failed picture still presents her, with null.
    pictureLoad.Set(J::AssetLoader::Load<SpriteAsset>(path).Subscribe(
        [self, screenId, shipId](const std::shared_ptr<SpriteAsset>& picture) {
            if (self && CurrentScreen() == screenId) {
                self->Present(screenId, shipId, picture);
            }
        },
        [self, screenId, shipId](std::exception_ptr) {
            if (self && CurrentScreen() == screenId) {
                self->Present(screenId, shipId, nullptr);
            }
        }));
}

void ShowGirlController::Present(int32_t screenId, int32_t shipId, const std::shared_ptr<const SpriteAsset>& picture) {
    (void)screenId;
    if (Image* icon = showGirlIcon.Get()) {
        icon->sprite = picture;
        // Without its picture she still talks, from a clear image.
        icon->color = {1, 1, 1, picture ? 1.0f : 0.0f};
        if (picture) {
            // The native size comes from the new sprite, so the sprite is set first; the ship's
            // own position is applied after it.
            icon->SetNativeSize();
            ZorvanUtility::SetShipImagePos(shipId, icon, ZorvanUtility::eShipImagePosType::Normal);
        }
    }
    std::shared_ptr<const ShipExtra> extra = MasterDataManager::instance().masterShipExtraData.Get(shipId);
    // Worked out anew for each ship. It decides in OnStatus whether a line is spoken or only
    // written.
    hasVoice = extra && extra->HasVoice;
    if (hasVoice && currentSerifScript && !currentSerifScript->cueSheetName.empty()) {
        if (AudioManager* audio = AudioManager::instance()) {
            // The cue sheet is named here, ahead of the first tap, because PlayVoice later passes
            // only the line's id.
            audio->SetShowGirlVoiceCue(currentSerifScript->cueSheetName);
        }
    }
    ShowGraphic(true);
    status.Set(eStatus::Idel);
    // With her picture up, the secretary may offer a conversation with her.
    if (ZazudavController* secretary = ZazudavController::instance()) {
        secretary->CheckConversation(shipId);
    }
}

void ShowGirlController::OnClickShowGirl() {
    AudioManager* audio = AudioManager::instance();
    ZazudavController* secretary = ZazudavController::instance();
    // She answers only from Idel, and not while the secretary talks or plays a conversation, so
    // that their voices do not overlap. A refused tap gets the error sound.
    bool busy = status.Value() != eStatus::Idel ||
                (secretary &&
                 (secretary->status.Value() == ZazudavController::eState::Talking || secretary->isPlayingConversation));
    if (audio) {
        audio->PlaySE(busy ? SoundDefine::eSE::ClickError : SoundDefine::eSE::ClickOK);
    }
    if (!busy) {
        DoTalk(CurrentScreen());
    }
}

void ShowGirlController::DoTalk(int32_t screenId) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->StopVoice();
    }
    // Chosen before the status changes, because OnStatus reads `currentSerif` when it hears
    // Talking.
    currentSerif = currentSerifScript ? currentSerifScript->TakeOneShowGirlSerif(screenId) : std::nullopt;
    if (!currentSerif) {
        // When no line is left for this screen she shows a fixed text. No id is set on it, so
        // OnStatus takes the way without voice.
        ZazudavSerif::SerifBase working;
        working.expression = eZazudavExpression::Idel;
        working.content = "(仕事中…)";
        currentSerif = working;
    }
    status.Set(eStatus::Talking);
}

void ShowGirlController::OnStatus(eStatus next) {
    switch (next) {
    case eStatus::Idel:
        // Only coming from Disabled does she need showing; after Talking she is already up.
        if (prevStatus == eStatus::Disabled) {
            ShowGraphic(true);
        }
        break;
    case eStatus::Disabled:
        // The wait for the voice's end is dropped before the voice stops, so that this stop is not
        // taken for the end of a line.
        voiceEnd.Set(Disposable());
        if (AudioManager* audio = AudioManager::instance()) {
            audio->StopVoice();
        }
        ShowGraphic(false);
        break;
    case eStatus::Talking: {
        if (!currentSerif) {
            SetSerifText("");
            break;
        }
        SetSerifText(currentSerif->content);
        AudioManager* audio = AudioManager::instance();
        Ref<ShowGirlController> self(this);
        auto back = [self] {
            // Only Talking goes back to Idel. A voice that ends after the screen was left must not
            // lift her out of Disabled.
            if (self && self->status.Value() == eStatus::Talking) {
                self->status.Set(eStatus::Idel);
            }
        };
        if (hasVoice && audio && !currentSerif->id.empty()) {
            // A voice that fails ends the line like one that plays out, so she does not hang in
            // Talking.
            voiceEnd.Set(audio->PlayVoice(currentSerif->id, AudioManager::eVoiceSourceType::ShowGirl)
                             .Subscribe([](const Signal&) {}, [back](std::exception_ptr) { back(); }, back));
        } else {
            // Without voice the text stays and she can be tapped again at once.
            prevStatus = next;
            status.Set(eStatus::Idel);
            // Setting Idel has already run OnStatus again and left `prevStatus` at Idel. Going on
            // to the end of this call would write Talking over it.
            return;
        }
        break;
    }
    case eStatus::Loading:
        break;
    }
    prevStatus = next;
}

} // namespace zorvan
