/*
 * Shows an admiral's card, either the player's own, which can be edited, or a friend's, which can
 * only be viewed. OnFinishLoadProcess decides between them from the screen id, copies the card
 * into _profileCard and fills the widgets; SetAndPlayAnimation then shows the screen and fills the
 * emblem strip one frame later. Since _profileCard is a copy, ChangePlayerName and ResetEmblemList
 * update both it and the card in the work data, or the next visit would show old values. The
 * widgets are optional, and the helpers skip those that are not set.
 */
#include "game/admiral/AdmiralRoomScreen.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/model/CommonTempData.h"
#include "data/model/ZorvanUtility.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/title/AccountPersistentData.h"
#include "data/state/title/FriendTempData.h"
#include "data/state/title/PlayerWorkData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "framework/rpc/RpcManager.h"
#include "game/admiral/AdmiralRoomScene.h"
#include "game/admiral/EmblemLists.h"
#include "game/admiral/EmblemRules.h"
#include "game/admiral/PlayerInfoPopupManager.h"
#include "protocol/player/profile.grpc.pb.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"
#include "ui/animation/UITweenSequence.h"
#include "ui/items/ShipSprites.h"
#include "ui/widgets/FilledBarHelper.h"

namespace zorvan {

namespace {

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

void ShowMessage(const std::string& text) {
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowMessageBox(text);
    }
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* shown = label.Get()) {
        shown->SetText(text);
    }
}

void SetShown(const Ref<Object>& part, bool shown) {
    if (Object* object = part.Get()) {
        object->SetActive(shown);
    }
}

void SetBar(const Ref<FilledBarHelper>& bar, float value) {
    if (FilledBarHelper* shown = bar.Get()) {
        shown->SetValue(value);
    }
}

// Null before the manager or the player's data exists, so callers test it at each use.
PlayerWorkData* OwnPlayer() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->playerWorkData.get() : nullptr;
}

// Searches the table row by row, as the level is an ordinary column here; null when no row has it.
std::shared_ptr<const Player> LevelRow(int32_t level) {
    for (const auto& row : MasterDataManager::instance().masterPlayerData.Table().ToList()) {
        if (row && row->Level == level) {
            return row;
        }
    }
    return nullptr;
}

} // namespace

void AdmiralRoomScreen::Reflect(TypeBuilder<AdmiralRoomScreen>& type) {
    type.Base<ScreenBase>()
        .Field("_animationSeq", &AdmiralRoomScreen::_animationSeq)
        .Field("_popupManager", &AdmiralRoomScreen::_popupManager)
        .Field("_supportShipImage", &AdmiralRoomScreen::_supportShipImage)
        .Field("_playerName", &AdmiralRoomScreen::_playerName)
        .Field("_playerId", &AdmiralRoomScreen::_playerId)
        .Field("_playerLevel", &AdmiralRoomScreen::_playerLevel)
        .Field("_playerExp", &AdmiralRoomScreen::_playerExp)
        .Field("_nextLevelExp", &AdmiralRoomScreen::_nextLevelExp)
        .Field("_nextLevelLabel", &AdmiralRoomScreen::_nextLevelLabel)
        .Field("_normalProgress", &AdmiralRoomScreen::_normalProgress)
        .Field("_hardProgress", &AdmiralRoomScreen::_hardProgress)
        .Field("_normalProgressText", &AdmiralRoomScreen::_normalProgressText)
        .Field("_hardProgressText", &AdmiralRoomScreen::_hardProgressText)
        .Field("_storyProgress", &AdmiralRoomScreen::_storyProgress)
        .Field("_shipNum", &AdmiralRoomScreen::_shipNum)
        .Field("_expeditionNum", &AdmiralRoomScreen::_expeditionNum)
        .Field("_battleNum", &AdmiralRoomScreen::_battleNum)
        .Field("_adapter", &AdmiralRoomScreen::_adapter)
        .Field("_supportSelectButton", &AdmiralRoomScreen::_supportSelectButton)
        .Field("_changeNameButton", &AdmiralRoomScreen::_changeNameButton)
        .Field("_emblemHint", &AdmiralRoomScreen::_emblemHint)
        .Method("OnClickSupportChange", &AdmiralRoomScreen::OnClickSupportChange)
        .Method("OnClickChangeName", &AdmiralRoomScreen::OnClickChangeName)
        .Method("OnClickEmblemGroup", &AdmiralRoomScreen::OnClickEmblemGroup);
}

void AdmiralRoomScreen::OnFinishLoadProcess() {
    // Hidden until SetAndPlayAnimation opens it, so the card is filled out of sight.
    GetObject().SetActive(false);
    // The same screen class serves two screen ids; any id but the room's own means a friend's
    // card, and the editing parts are switched off.
    isSupport = screenId() != eScreenId::AdmiralRoom;
    if (!isSupport) {
        if (PlayerWorkData* player = OwnPlayer()) {
            _profileCard = player->profileCard;
        }
    } else {
        TempDataManager* temp = TempDataManager::instance();
        auto selected = temp && temp->friendTempData ? temp->friendTempData->selectedFriend : nullptr;
        if (selected && selected->profileCard) {
            _profileCard = *selected->profileCard;
        } else {
            Log::Warning("[AdmiralRoom] no friend's card to show");
            // An empty card clears whatever was held before, so a missing friend never shows
            // another admiral's data.
            _profileCard = ProfileCard();
        }
    }
    // An empty pid marks a card that was never filled. Only the own card has a local substitute,
    // and only the name, level, id and ship count are filled in; the other values stay as they
    // are.
    if (!isSupport && _profileCard.pid.empty()) {
        // No card came (the refresh failed before any other did): show what the device and the work data hold.
        Log::Warning("[AdmiralRoom] the own card is empty; showing the player's name and level");
        if (PlayerWorkData* player = OwnPlayer()) {
            _profileCard.name = player->name;
            _profileCard.pLevel = player->level.Value();
        }
        if (PersistentDataManager* persistent = PersistentDataManager::instance();
            persistent && persistent->accountPersistentData) {
            _profileCard.pid = persistent->accountPersistentData->id;
        }
        if (WorkDataManager* work = WorkDataManager::instance(); work && work->shipWorkData) {
            // Counts the ships the player holds now, by the entries of the dictionary.
            _profileCard.shipNum = static_cast<int32_t>(work->shipWorkData->shipDic.size());
        }
    }
    if (EmblemScrollAdapter* strip = _adapter.Get()) {
        // The strip must know the mode and the popups before SetAndPlayAnimation gives it its
        // emblems.
        strip->isSupport = isSupport;
        strip->popupManager = _popupManager;
    }
    if (PlayerInfoPopupManager* popups = _popupManager.Get()) {
        // Gives the popups the way back to this screen, whose ChangePlayerName and ResetEmblemList
        // apply a change to the card.
        popups->screen = Ref<AdmiralRoomScreen>(this);
    }
    // Comes last, as it reads both isSupport and the finished _profileCard.
    FillCard();
}

// Writes _profileCard into the widgets. The level progress is the exception: it comes from the
// live work data and the master table, so it exists only for the own card.
void AdmiralRoomScreen::FillCard() {
    if (Image* picture = _supportShipImage.Get()) {
        // Hidden first, so that a card without a support ship, whose id is 0, shows no picture.
        picture->color = Color{1, 1, 1, 0};
        if (_profileCard.supportShipId != 0) {
            Ref<Image> target(picture);
            // Copied for the callback, so that the position chosen later belongs to the ship whose
            // picture was asked for, even if the card has changed.
            int32_t shipId = _profileCard.supportShipId;
            pictureLoad.Set(J::AssetLoader::Load<SpriteAsset>(Format(GameDefine::SHIP_IMAGE_PATH, shipId))
                                .Subscribe(
                                    [target, shipId](const std::shared_ptr<SpriteAsset>& sprite) {
                                        Image* image = target.Get();
                                        // The image may be gone or the sprite empty; then nothing
                                        // is drawn.
                                        if (!image || !sprite) {
                                            return;
                                        }
                                        ZorvanUtility::SetShipImage(image, sprite);
                                        ZorvanUtility::SetShipImagePos(
                                            shipId, image, ZorvanUtility::eShipImagePosType::AdmiralSupport);
                                    },
                                    [](std::exception_ptr) {}));
        }
    }
    SetText(_playerName, _profileCard.name);
    SetText(_playerId, _profileCard.pid);
    SetText(_playerLevel, std::to_string(_profileCard.pLevel));
    // These three parts belong to editing, so a friend's card hides them.
    SetShown(_supportSelectButton, !isSupport);
    SetShown(_changeNameButton, !isSupport);
    SetShown(_emblemHint, !isSupport);
    // The experience still needed is not known for a friend, so the number and its caption go
    // together.
    if (Label* needed = _nextLevelExp.Get()) {
        needed->GetObject().SetActive(!isSupport);
    }
    if (Label* caption = _nextLevelLabel.Get()) {
        caption->GetObject().SetActive(!isSupport);
    }
    // Emptied first, because a friend's card, or a level without a row in the table, sets no other
    // value.
    SetBar(_playerExp, 0);
    if (!isSupport) {
        PlayerWorkData* player = OwnPlayer();
        std::shared_ptr<const Player> row = player ? LevelRow(player->level.Value()) : nullptr;
        if (row) {
            // The row gives the experience at which the level starts and ends; from these and the
            // present total come the amount still needed and the share of the bar to fill.
            EmblemRules::LevelProgress progress =
                EmblemRules::Progress(player->exp.Value(), row->StartExp, row->EndExp);
            SetText(_nextLevelExp, std::to_string(progress.needed));
            SetBar(_playerExp, progress.fill);
        }
    }
    // The card holds whole percentages while the bar takes a fraction: 45 fills 0.45 and is
    // written as "45%".
    SetBar(_normalProgress, static_cast<float>(_profileCard.normalProgress) / 100.0f);
    SetBar(_hardProgress, static_cast<float>(_profileCard.hardProgress) / 100.0f);
    SetText(_normalProgressText, std::to_string(_profileCard.normalProgress) + "%");
    SetText(_hardProgressText, std::to_string(_profileCard.hardProgress) + "%");
    SetText(_storyProgress, std::to_string(_profileCard.storyProgress));
    SetText(_shipNum, std::to_string(_profileCard.shipNum));
    SetText(_expeditionNum, std::to_string(_profileCard.expeditionNum));
    SetText(_battleNum, std::to_string(_profileCard.battleNum));
}

// Opening shows the screen, plays the sequence and fills the strip; closing plays the sequence
// backwards and may take the tabs away. The callback goes to the base class alone, so it is not
// tied to the end of the sequence started here.
void AdmiralRoomScreen::SetAndPlayAnimation(bool forward, std::function<void()> onFinish) {
    if (forward) {
        PlaySE(SoundDefine::eSE::UIOpen);
        // Comes before the animation, which is then played on an active object.
        GetObject().SetActive(true);
        if (UITweenSequence* animation = _animationSeq.Get()) {
            animation->Play({}, false);
        }
        Ref<AdmiralRoomScreen> self(this);
        // The strip lays its cells out once the screen is shown.
        Rx::NextFrame()
            .Subscribe([self](int64_t) {
                // The screen may be destroyed within that frame, so it is looked up again, and the
                // card is read as it stands then.
                if (AdmiralRoomScreen* screen = self.Get()) {
                    if (EmblemScrollAdapter* strip = screen->_adapter.Get()) {
                        strip->UpdateList(screen->_profileCard.emblems);
                    }
                }
            })
            .AddTo(Lifetime());
    } else {
        SceneManager* manager = SceneManager::instance();
        SceneBase* scene = manager ? manager->currentScene->Value().Get() : nullptr;
        // The tabs belong to the scene and outlast a change between its screens. They leave only
        // when the next screen lies outside, and the cast fails harmlessly to null if another
        // scene is current.
        if (auto* room = dynamic_cast<AdmiralRoomScene*>(scene);
            room && AdmiralRoomScene::IsOutsideRoom(manager->nextScreenId)) {
            room->PlayReverseButtonAnimation();
        }
        if (UITweenSequence* animation = _animationSeq.Get()) {
            animation->PlayReverse({}, false);
        }
    }
    ScreenBase::SetAndPlayAnimation(forward, std::move(onFinish));
}

void AdmiralRoomScreen::OnPressBackKey() {
    // An open popup takes the key first: ClosePopup returning true means the press is used up and
    // the screen stays.
    if (PlayerInfoPopupManager* popups = _popupManager.Get(); popups && popups->ClosePopup()) {
        return;
    }
    // A friend's card is reached from elsewhere, so the base class decides where back leads; the
    // own room goes to the port.
    if (isSupport) {
        ScreenBase::OnPressBackKey();
        return;
    }
    PlaySE(SoundDefine::eSE::UIClose);
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::Port);
    }
}

void AdmiralRoomScreen::OnClickSupportChange() {
    // The button is hidden on a friend's card, but the handler refuses it as well, along with
    // presses while the interface is blocked.
    if (isSupport || !BaseUI::IsInteractable()) {
        return;
    }
    TempDataManager* temp = TempDataManager::instance();
    if (temp && temp->commonTempData) {
        // Marks the purpose of the visit before the ship list opens, so the flag is already set
        // when that screen reads the shared data.
        temp->commonTempData->isSelectSupport = true;
    }
    PlaySE(SoundDefine::eSE::UIClose);
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(eScreenId::ShipList);
    }
}

void AdmiralRoomScreen::OnClickChangeName() {
    if (isSupport || !BaseUI::IsInteractable()) {
        return;
    }
    if (PlayerInfoPopupManager* popups = _popupManager.Get()) {
        popups->OpenChangeNamePopup();
    }
}

void AdmiralRoomScreen::OnClickEmblemGroup() {
    EmblemScrollAdapter* strip = _adapter.Get();
    // Letting go after a drag over the strip can also arrive as a click; this keeps scrolling from
    // opening the popup.
    if (isSupport || (strip && strip->IsDragging()) || !BaseUI::IsInteractable()) {
        return;
    }
    WorkDataManager* work = WorkDataManager::instance();
    // Missing work data is treated like owning no emblem, and both end in the message below.
    auto owned = work && work->itemWorkData ? EmblemRules::OwnedEmblems(*work->itemWorkData)
                                            : std::vector<std::shared_ptr<ItemWorkData::ItemData>>{};
    if (owned.empty()) {
        ShowMessage(TextLookup::Get("admiralroom0041"));
        return;
    }
    if (PlayerInfoPopupManager* popups = _popupManager.Get()) {
        // Opens on the first owned emblem, together with the ids now on the card. The list was
        // found not to be empty above, which front() requires.
        popups->OpenEmblemPopup(owned.front(), _profileCard.emblems);
    }
    PlaySE(SoundDefine::eSE::ClickOK);
}

// Asks the server first and changes nothing here until it agrees, so a refused name never appears
// on the card.
void AdmiralRoomScreen::ChangePlayerName(const std::string& name) {
    proto::ChangeNameReq request;
    request.set_newname(name);
    Ref<AdmiralRoomScreen> self(this);
    RpcManager::Send(RpcManager::Factory(&proto::Profile::Stub::PrepareAsyncChangeUserName, request), true)
        .Subscribe(
            [self, name](const proto::EmptyMessage&) {
                // The reply is not bound to the screen's lifetime: the work data takes the new
                // name and the message is shown even when the screen has been left.
                if (PlayerWorkData* player = OwnPlayer()) {
                    player->name = name;
                    player->profileCard.name = name;
                }
                ShowMessage(TextLookup::Get("admiralroom0042"));
                // Only this part needs the living screen, whose own copy of the card and label are
                // brought into line.
                if (AdmiralRoomScreen* screen = self.Get()) {
                    screen->_profileCard.name = name;
                    SetText(screen->_playerName, name);
                }
            },
            // The call has shown its own error; the name stays.
            [](std::exception_ptr) {});
}

// Takes over a new choice of emblems. It sends nothing to the server; it changes the card shown,
// the stored own card and the strip.
void AdmiralRoomScreen::ResetEmblemList(const std::vector<int32_t>& ids) {
    _profileCard.emblems = ids;
    // While a friend's card is shown, the player's stored card must not receive these ids.
    if (PlayerWorkData* player = OwnPlayer(); player && !isSupport) {
        player->profileCard.emblems = ids;
    }
    if (EmblemScrollAdapter* strip = _adapter.Get()) {
        // Only the strip gets the order made by StripOrder; both cards keep the ids in the order
        // given.
        strip->UpdateList(EmblemRules::StripOrder(ids));
    }
}

} // namespace zorvan
