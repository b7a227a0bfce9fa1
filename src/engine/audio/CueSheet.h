#pragma once

#include "engine/audio/bank/CueSheetFile.h"

#include <memory>
#include <string>
#include <string_view>

namespace zorvan {

/// A cue sheet registered with the audio engine under a name: the cues and waves of one file pair, read whole.
class CueSheet {
public:
    CueSheet(std::string name, std::string acbPath, std::string awbPath,
             std::shared_ptr<const CueSheetContent> content);

    const std::string name;
    const std::string acbPath;
    const std::string awbPath;

    const Cue* FindCue(int id) const;
    const Cue* FindCue(std::string_view cueName) const;
    bool HasCue(int id) const { return FindCue(id) != nullptr; }
    const std::vector<Cue>& Cues() const { return content->cues; }
    std::shared_ptr<const Wave> WaveOf(const Cue& cue) const;

private:
    std::shared_ptr<const CueSheetContent> content;
};

} // namespace zorvan
