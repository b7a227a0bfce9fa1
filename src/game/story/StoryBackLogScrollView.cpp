#include "game/story/StoryBackLogScrollView.h"

#include "engine/scene/Object.h"
#include "engine/text/Label.h"

namespace zorvan {

void StoryBackLogScrollView::Reflect(TypeBuilder<StoryBackLogScrollView>& type) {
    type.Base<ListView>();
}

float StoryBackLogScrollView::ItemHeight(float textHeight, float templateHeight) {
    if (textHeight < 60) {
        return 140;
    }
    if (textHeight < 120) {
        return 200;
    }
    if (textHeight < 180) {
        return 260;
    }
    return templateHeight;
}

void StoryBackLogScrollView::SetData(const std::vector<ScenarioBackLog::Entry>& entries) {
    initialized = true;
    data = entries;
    ResetItems(0);
    const float templateHeight = DefaultItemSize();
    ResetItems(static_cast<int>(data.size()));
    // Each item takes the height its line needs, measured on the first holder's label width.
    for (int i = 0; i < static_cast<int>(data.size()); ++i) {
        float textHeight = 0;
        if (ListHolder* holder = HolderAt(i); holder && holder->root) {
            Object* line = holder->root->Child(1);
            Label* content = line ? line->GetComponent<Label>() : nullptr;
            textHeight = content ? content->PreferredHeight() : 0;
        } else {
            // Out of view: about one line per 28 characters of the panel.
            textHeight = static_cast<float>(data[i].text.size() / 84 + 1) * 48;
        }
        SetItemSize(i, ItemHeight(textHeight, templateHeight));
    }
}

void StoryBackLogScrollView::OnClose() {
    data.clear();
    ResetItems(0);
}

void StoryBackLogScrollView::UpdateHolder(ListHolder& holder) {
    Object* root = holder.root.Get();
    if (!root || holder.itemIndex < 0 || holder.itemIndex >= static_cast<int>(data.size())) {
        return;
    }
    const ScenarioBackLog::Entry& entry = data[holder.itemIndex];
    Object* name = root->Child(0);
    Object* line = root->Child(1);
    if (Label* label = name ? name->GetComponent<Label>() : nullptr) {
        label->SetText(entry.name);
    }
    if (Label* label = line ? line->GetComponent<Label>() : nullptr) {
        label->SetText(entry.text);
    }
}

} // namespace zorvan
