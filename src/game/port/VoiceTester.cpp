/*
 * Loads a typed-in voice sheet and plays a cue from it. `Load` checks the name, then the files,
 * then the registration, and stops at the first that fails, so the player keeps its former sheet.
 */
#include "game/port/VoiceTester.h"

#include "core/Log.h"
#include "core/SafePath.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Object.h"
#include "framework/GameDefine.h"

#include <filesystem>

namespace zorvan {

void VoiceTester::Reflect(TypeBuilder<VoiceTester>& type) {
    type.Field("cueSheetName", &VoiceTester::cueSheetName)
        .Field("cueId", &VoiceTester::cueId)
        .Field("player", &VoiceTester::player)
        .Method("Load", &VoiceTester::Load)
        .Method("Play", &VoiceTester::Play);
}

void VoiceTester::Awake() {
    if (!player) {
        player = Ref<SoundSource>(&GetObject().GetOrAddComponent<SoundSource>());
    }
}

void VoiceTester::Load() {
    const std::string folder = (std::filesystem::path(GameDefine::PersistentDataPath()) / "Sound").string();
    // The name is typed into a tool: it may name a subfolder ("Voice/1"), never a file outside.
    std::optional<std::string> acb = JoinUnder(folder, cueSheetName + ".acb");
    std::optional<std::string> awb = JoinUnder(folder, cueSheetName + ".awb");
    // The empty name is tested by itself: it would give `.acb` and `.awb`, which do lie inside the
    // folder.
    if (cueSheetName.empty() || !acb || !awb) {
        Log::Warning("[VoiceTester] Refused cue sheet name \"{}\"", cueSheetName);
        return;
    }
    // With an error code `exists` does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code error;
    if (!std::filesystem::exists(*acb, error) || !std::filesystem::exists(*awb, error)) {
        Log::Warning("[VoiceTester] {} or {} is missing", *acb, *awb);
        return;
    }
    if (!AudioEngine::Instance().RegisterCueSheet(cueSheetName, *acb, *awb)) {
        return;
    }
    if (SoundSource* source = player.Get()) {
        source->SetCueSheet(cueSheetName);
    }
}

void VoiceTester::Play() {
    if (SoundSource* source = player.Get()) {
        // Set on each play, so a loop left on the source does not repeat the cue.
        source->loop = false;
        source->Play(std::string_view(cueId));
    }
}

} // namespace zorvan
