/*
 * Fills one day's plate and plays the effect of receiving it. SetData stores the entry and starts
 * loading the frame and icon sprites, which arrive later through callbacks. SetReceiveEffect
 * compares against the stored entry, so SetData has to come first. PlayReceiveEffect brings in
 * today's frame, the stamp and the sound, and the stamp's graph is loaded the first time it is
 * needed.
 */
#include "game/port/LoginBonusPlate.h"

#include "core/Log.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"
#include "framework/AudioManager.h"
#include "framework/loader/AssetLoader.h"

#include <fmt/format.h>

namespace zorvan {

void LoginBonusPlate::Reflect(TypeBuilder<LoginBonusPlate>& type) {
    type.Field("icon", &LoginBonusPlate::icon)
        .Field("frame", &LoginBonusPlate::frame)
        .Field("amount", &LoginBonusPlate::amount)
        .Field("_receivedMark", &LoginBonusPlate::_receivedMark)
        .Field("_todayFrame", &LoginBonusPlate::_todayFrame)
        .Field("_receivedEffect", &LoginBonusPlate::_receivedEffect)
        .Field("_dayText", &LoginBonusPlate::_dayText);
}

namespace {

// Indexed by rarity, 0 to 5, with 0 and 1 sharing white. The clamp in SetData must match the
// length of this table.
constexpr const char* FrameNames[] = {"white", "white", "green", "blue", "purple", "gold"};

// Accepts null, so callers can pass on an unset reference without a check of their own.
void Show(Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void LoginBonusPlate::SetData(const LoginBonusData& entry) {
    data = entry;
    ItemPlateLook look = GetItemPlateLook(entry);
    if (Label* label = amount.Get()) {
        label->SetText(fmt::format("×{}", entry.num));
    }
    Ref<LoginBonusPlate> self(this);
    if (Image* border = frame.Get()) {
        // Keeps the table index in range: a rarity of 7 becomes 5 and loads item_frame_gold, while
        // -1 becomes 0 and loads item_frame_white.
        int rarity = std::clamp(look.rarity, 0, 5);
        std::string name = fmt::format("item_frame_{}", FrameNames[rarity]);
        J::AssetLoader::Load<SpriteAsset>("UI/ItemFrames", name)
            .Subscribe(
                [self](const std::shared_ptr<SpriteAsset>& sprite) {
                    if (self && self->frame) {
                        self->frame->sprite = sprite;
                    }
                },
                [](std::exception_ptr) {})
            .AddTo(Lifetime());
    }
    if (Image* picture = icon.Get()) {
        // Clear until the new sprite arrives, so a refilled plate does not show its former picture
        // meanwhile; without an icon path it stays clear.
        picture->color = {1, 1, 1, 0};
        if (look.iconPath) {
            // Setting the slot disposes the load it held, so an older icon cannot arrive late over
            // the newer one.
            iconLoad.Set(J::AssetLoader::Load<SpriteAsset>(*look.iconPath)
                             .Subscribe(
                                 [self](const std::shared_ptr<SpriteAsset>& sprite) {
                                     if (self && self->icon) {
                                         self->icon->sprite = sprite;
                                         self->icon->color = {1, 1, 1, 1};
                                     }
                                 },
                                 // A reward without its picture keeps its frame and amount.
                                 [](std::exception_ptr) {}));
        }
    }
}

void LoginBonusPlate::SetReceivedMark(bool isActive) {
    Show(_receivedMark ? &_receivedMark->GetObject() : nullptr, isActive);
}

void LoginBonusPlate::SetReceiveEffect(bool isPlayed, int idToday) {
    // Before SetData there is no entry, so the plate does not count as today and both objects are
    // hidden.
    bool today = data && data->bonusId == idToday;
    Show(_todayFrame ? &_todayFrame->GetObject() : nullptr, today && isPlayed);
    Show(_receivedEffect ? &_receivedEffect->GetObject() : nullptr, today && isPlayed);
}

void LoginBonusPlate::SetDayText(int day) {
    if (Label* label = _dayText.Get()) {
        label->SetText(fmt::format("{}日目", day));
    }
}

void LoginBonusPlate::PlayReceiveEffect() {
    if (Image* today = _todayFrame.Get()) {
        today->GetObject().SetActive(true);
        // Starts from clear, so the frame fades in over half a second instead of appearing at
        // once.
        today->color.a = 0;
        Tweens::Fade(*today, 1, 0.5f);
    }
    if (Animator* effect = _receivedEffect.Get()) {
        effect->GetObject().SetActive(true);
        PlayEffectState();
    }
    if (AudioManager* audio = AudioManager::instance()) {
        // Does not wait for the graph, so on a first play the sound can come before the stamp
        // moves.
        audio->PlaySE(SoundDefine::eSE::ItemGet);
    }
}

void LoginBonusPlate::PlayEffectState() {
    Animator* effect = _receivedEffect.Get();
    if (!effect) {
        return;
    }
    // A graph loaded once stays on the animator, so later calls start the state directly.
    if (effect->graph) {
        effect->Play("Received_Ani", -1, 0);
        return;
    }
    Ref<LoginBonusPlate> self(this);
    effectLoad.Set(
        J::AssetLoader::Load<AnimatorGraph>(ReceivedEffectGraph)
            .Subscribe(
                [self](const std::shared_ptr<AnimatorGraph>& graph) {
                    // The plate or its animator may be gone by the time the load ends, so both are
                    // looked up again.
                    Animator* loaded = self ? self->_receivedEffect.Get() : nullptr;
                    if (loaded && graph) {
                        loaded->graph = graph;
                        loaded->Play("Received_Ani", -1, 0);
                    }
                },
                // Without its graph the stamp still shows, at rest.
                [](std::exception_ptr) { Log::Warning("[LoginBonus] no received effect {}", ReceivedEffectGraph); }));
}

} // namespace zorvan
