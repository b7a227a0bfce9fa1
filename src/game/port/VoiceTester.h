#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <string>

namespace zorvan {

/// A tool view's check of a voice file pair: `Load` registers the sheet `cueSheetName` from its ".acb" and ".awb"
/// under the device's "Sound" folder and hands it to `player`, `Play` plays the cue `cueId` there. Two buttons of
/// the view call them.
class VoiceTester : public Component {
public:
    std::string cueSheetName;
    std::string cueId;
    /// The source heard; the tester's own object gets one when none is given.
    Ref<SoundSource> player;

    static void Reflect(TypeBuilder<VoiceTester>& type);

    /// Leaves `player` as it was, with a warning naming the files, when the pair is missing, cannot be read or
    /// would lie outside the folder.
    void Load();
    void Play();

protected:
    void Awake() override;
};

} // namespace zorvan
