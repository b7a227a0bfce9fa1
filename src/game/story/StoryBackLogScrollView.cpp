/*
 * Fills the back log's list and gives each item a height that fits its line. SetData copies the
 * entries, has the items made, measures each line on a real item label and then sets the sizes in
 * steps. UpdateHolder writes speaker and line into an item from the stored copy, so that copy must
 * be in place before items are made. OnClose empties both.
 */
#include "game/story/StoryBackLogScrollView.h"

#include "engine/scene/Object.h"
#include "engine/text/Label.h"

namespace zorvan {

BackLogViewHolder BackLogViewHolder::Of(const ListHolder* holder) {
    // A null holder or a missing root gives two null labels, so callers can pass the result of a
    // lookup straight in and test just the label.
    Object* root = holder ? holder->root.Get() : nullptr;
    if (!root) {
        return {};
    }
    Object* name = root->Child(0);
    Object* content = root->Child(1);
    return {name ? name->GetComponent<Label>() : nullptr, content ? content->GetComponent<Label>() : nullptr};
}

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
    // Every line is measured on an item's label, so at the width the items have: one in view holds its own line,
    // and the first holder in view lends its label to the lines out of view and gets its own back after.
    auto lineOf = [](ListHolder* holder) { return BackLogViewHolder::Of(holder).content; };
    ListHolder* lender = nullptr;
    for (ListHolder* holder : VisibleHolders()) {
        if (lineOf(holder)) {
            lender = holder;
            break;
        }
    }
    std::vector<float> heights(data.size(), 0);
    for (size_t i = 0; i < data.size(); ++i) {
        // HolderAt gives no holder with a label for a line out of view; the borrowed label is used
        // then.
        if (Label* own = lineOf(HolderAt(static_cast<int>(i)))) {
            heights[i] = own->PreferredHeight();
        } else if (Label* borrowed = lineOf(lender)) {
            borrowed->SetText(data[i].text);
            heights[i] = borrowed->PreferredHeight();
        }
    }
    // The lender may now show another entry's text. Binding it again restores the line of its own
    // index.
    if (lender) {
        UpdateHolder(*lender);
    }
    for (size_t i = 0; i < data.size(); ++i) {
        // A line that found no label to be measured on keeps height 0 and so gets the smallest
        // item, 140.
        SetItemSize(static_cast<int>(i), ItemHeight(heights[i], templateHeight));
    }
}

void StoryBackLogScrollView::OnClose() {
    data.clear();
    ResetItems(0);
}

void StoryBackLogScrollView::UpdateHolder(ListHolder& holder) {
    // Holders with an index outside the data keep their present text, since reading data there
    // would be out of range.
    if (holder.itemIndex < 0 || holder.itemIndex >= static_cast<int>(data.size())) {
        return;
    }
    const ScenarioBackLog::Entry& entry = data[holder.itemIndex];
    const BackLogViewHolder labels = BackLogViewHolder::Of(&holder);
    if (labels.name) {
        labels.name->SetText(entry.name);
    }
    if (labels.content) {
        labels.content->SetText(entry.text);
    }
}

} // namespace zorvan
