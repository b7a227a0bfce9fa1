#pragma once

#include "engine/canvas/ListView.h"
#include "engine/scenario/ScenarioBackLog.h"

#include <vector>

namespace zorvan {

class Label;

/// The two labels of a log item, its first and second child: the speaker and the line. Either may be missing.
struct BackLogViewHolder {
    Label* name = nullptr;
    Label* content = nullptr;

    static BackLogViewHolder Of(const ListHolder* holder);
};

/// The back log's list: each item shows a speaker and a line (the first and second label of the item) and is as
/// tall as its line needs.
class StoryBackLogScrollView : public ListView {
public:
    /// The height of an item whose line is `textHeight` tall: 140, 200 or 260 below 60, 120 and 180; from 180 on,
    /// `templateHeight`.
    static float ItemHeight(float textHeight, float templateHeight);

    void SetData(const std::vector<ScenarioBackLog::Entry>& entries);
    void OnClose();
    const std::vector<ScenarioBackLog::Entry>& Data() const { return data; }

    static void Reflect(TypeBuilder<StoryBackLogScrollView>& type);

protected:
    void UpdateHolder(ListHolder& holder) override;

private:
    std::vector<ScenarioBackLog::Entry> data;
    bool initialized = false;
};

} // namespace zorvan
