/*
 * Runs a scripted exchange between the secretary and the show girl, one line per tap.
 * CheckConversation stores the id that LoadAndPlayConversation later reads, so it has to find a
 * match first. The load fills the list of lines, resets the index and plays the opening animation,
 * whose callback asks PlayConversationSub for a line. After that OnClickBlocker asks for each
 * further line, until the list runs out and the closing animation releases the blocker.
 */
#include "core/Format.h"
#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "engine/scene/Object.h"
#include "framework/AudioManager.h"
#include "framework/loader/AssetLoader.h"
#include "game/port/ShowGirlController.h"
#include "game/port/ZazudavController.h"

namespace zorvan {

namespace {

/// The lines of a conversation, by its id.
constexpr std::string_view ConversationSerifPath = "ConversationSerif/{0}";

void SetShown(const Ref<Object>& object, bool shown) {
    if (Object* target = object.Get()) {
        target->SetActive(shown);
    }
}

void StopVoices() {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->StopVoice();
    }
}

} // namespace

// The first row in table order that matches both the current secretary and the given show girl
// wins. Without a match the stored id and the button stay as they were.
bool ZazudavController::CheckConversation(int32_t showGirlId) {
    for (const auto& row : MasterDataManager::instance().masterConversationData.Table().ToList()) {
        if (row && row->ZazudavId == currentZazudavId && row->ShowgirlId == showGirlId) {
            currentConversationId = row->Id;
            SetShown(ConversationStartButton, true);
            return true;
        }
    }
    return false;
}

void ZazudavController::LoadAndPlayConversation() {
    // While this is false OnClickBlocker ignores taps, so the blocker can go up before there are
    // lines to step through.
    isPlayingConversation = false;
    SetShown(ConversationStartButton, false);
    SetShown(blocker, true);
    // Closes her current line but leaves its voice running; the voice is stopped only once the
    // lines have arrived.
    ForceEndTalking(false, false);
    // The id is copied so that the callbacks work with the conversation that was asked for, even
    // if CheckConversation stores another one during the load.
    int32_t id = currentConversationId;
    Ref<ZazudavController> self(this);
    conversationLoad.Set(J::AssetLoader::Load<ZazudavConversation>(Format(ConversationSerifPath, id))
                             .Subscribe(
                                 [self, id](const std::shared_ptr<ZazudavConversation>& lines) {
                                     ZazudavController* secretary = self.Get();
                                     if (!secretary) {
                                         return;
                                     }
                                     // A load can succeed with nothing in it. The blocker comes
                                     // down again and isPlayingConversation is still false, so
                                     // ordinary taps work as before.
                                     if (!lines) {
                                         SetShown(secretary->blocker, false);
                                         return;
                                     }
                                     secretary->conversation = lines;
                                     secretary->conversationIndex = 0;
                                     secretary->isPlayingConversation = true;
                                     StopVoices();
                                     auto row = MasterDataManager::instance().masterConversationData.Get(id);
                                     // A missing row counts as a conversation without voice: the
                                     // text still runs and PlayConversationSub skips the playback.
                                     secretary->hasConversationVoice = row && row->HasVoice;
                                     // The cue is chosen by conversation id, while
                                     // PlayConversationSub asks for each voice by line id, so this
                                     // has to come before the first line.
                                     if (AudioManager* audio = AudioManager::instance();
                                         audio && secretary->hasConversationVoice) {
                                         audio->SetConversationVoiceCue(std::to_string(id));
                                     }
                                     // The texts of both speakers are emptied before the
                                     // animation, so that no earlier line shows while it runs.
                                     if (secretary->panel) {
                                         secretary->panel->SetSerifText("");
                                     }
                                     if (Label* label = secretary->zazudavSerifText.Get()) {
                                         label->SetText("");
                                     }
                                     if (ShowGirlController* girl = ShowGirlController::instance()) {
                                         girl->SetSerifText("");
                                     }
                                     secretary->PlayZazudavSerifAnimation(
                                         true,
                                         [self] {
                                             if (self) {
                                                 self->PlayConversationSub();
                                             }
                                         },
                                         false);
                                 },
                                 [self, id](std::exception_ptr) {
                                     // Without its lines the conversation does not start; the secretary takes taps
                                     // again.
                                     Log::Warning("[Zazudav] no lines for the conversation {}", id);
                                     if (self) {
                                         SetShown(self->blocker, false);
                                     }
                                 }));
}

void ZazudavController::OnClickBlocker() {
    if (!isPlayingConversation) {
        return;
    }
    // The voice of the line on show is cut before the next line starts its own.
    StopVoices();
    PlayConversationSub();
}

// Each call shows one line and moves the index on. With three lines, calls one to three show
// entries 0, 1 and 2; the fourth finds index 3 equal to the size and closes the conversation.
void ZazudavController::PlayConversationSub() {
    if (conversation && conversationIndex < conversation->serif.size()) {
        currentPhase = conversation->serif[conversationIndex];
        ++conversationIndex;
        if (AudioManager* audio = AudioManager::instance(); audio && hasConversationVoice) {
            // The line does not wait for its voice; a tap may cut it short.
            audio->PlayVoice(std::to_string(currentPhase->id), AudioManager::eVoiceSourceType::Conversation)
                .Subscribe([](const Signal&) {}, [](std::exception_ptr) {})
                .AddTo(Lifetime());
        }
        if (currentPhase->speaker == ZazudavConversation::eSpeaker::Zazudav) {
            if (Label* label = zazudavSerifText.Get()) {
                label->SetText(currentPhase->content);
            }
        } else if (ShowGirlController* girl = ShowGirlController::instance()) {
            girl->SetSerifText(currentPhase->content);
        }
        return;
    }
    // The flag falls only after the closing animation, so OnTapZazudav keeps refusing taps until
    // the conversation is off the screen.
    Ref<ZazudavController> self(this);
    PlayZazudavSerifAnimation(
        false,
        [self] {
            if (ZazudavController* secretary = self.Get()) {
                SetShown(secretary->blocker, false);
                secretary->isPlayingConversation = false;
                if (ShowGirlController* girl = ShowGirlController::instance()) {
                    girl->SetSerifText("");
                }
            }
        },
        false);
}

} // namespace zorvan
