/*
 * Looks up cues by id or name and finds the wave a cue plays, all from the shared read-only
 * content the constructor received.
 */
#include "engine/audio/CueSheet.h"

namespace zorvan {

CueSheet::CueSheet(std::string name, std::string acbPath, std::string awbPath,
                   std::shared_ptr<const CueSheetContent> content)
    : name(std::move(name)), acbPath(std::move(acbPath)), awbPath(std::move(awbPath)), content(std::move(content)) {}

const Cue* CueSheet::FindCue(int id) const {
    for (const Cue& cue : content->cues) {
        if (cue.id == id) {
            return &cue;
        }
    }
    return nullptr;
}

const Cue* CueSheet::FindCue(std::string_view cueName) const {
    for (const Cue& cue : content->cues) {
        if (cue.name == cueName) {
            return &cue;
        }
    }
    return nullptr;
}

std::shared_ptr<const Wave> CueSheet::WaveOf(const Cue& cue) const {
    const auto& waves = cue.store == WaveStore::Sheet ? content->sheetWaves : content->bankWaves;
    // `at` throws when the index lies outside the chosen list, as it can for a cue of another
    // sheet.
    return waves.at(cue.wave);
}

} // namespace zorvan
