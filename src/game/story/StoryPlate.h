#pragma once

#include "data/state/story/StoryWorkData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

class Label;

/// One story of the book: its title and a new mark when open, a lock when closed. A tap plays an open story,
/// reading it on the server first when it is still unread.
class StoryPlate : public Component {
public:
    Ref<Label> storyName;
    Ref<Object> Lock;
    Ref<Object> newMark;
    std::shared_ptr<StoryWorkData::Data> data;

    void SetData(std::shared_ptr<StoryWorkData::Data> story);
    void OnClick();

    static void Reflect(TypeBuilder<StoryPlate>& type);
};

/// A line of the book's story list: two plates, the second hidden when the line has one story.
class StoryPlateLine : public Component {
public:
    std::vector<Ref<StoryPlate>> plates;

    void SetData(const std::vector<std::shared_ptr<StoryWorkData::Data>>& list);

    static void Reflect(TypeBuilder<StoryPlateLine>& type);
};

} // namespace zorvan
