#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "game/story/StoryBookChapters.h"

#include <memory>

namespace zorvan {

class Image;
class Label;
class StoryBookScreen;
struct SpriteAsset;

/// One chapter of a book page: its icon (a ship's face on the character page), title, number of stories and a
/// new mark, drawn selected or not. A tap shows its stories.
class StoryChapterPlate : public Component {
public:
    Ref<Image> commonIcon;
    Ref<Image> faceIcon;
    Ref<Image> frame;
    std::shared_ptr<const SpriteAsset> defaultIcon;
    std::shared_ptr<const SpriteAsset> selectedIcon;
    std::shared_ptr<const SpriteAsset> defaultFrame;
    std::shared_ptr<const SpriteAsset> selectedFrame;
    Ref<Label> titleLabel;
    Ref<Label> StoryCountLabel;
    Ref<Object> newMark;
    StoryChapterEntry chapterId{0, false};

    void SetData(StoryChapterEntry chapter, bool isSelected, StoryBookScreen* owner);
    void SetSelect(bool isSelected);
    void OnClick();

    static void Reflect(TypeBuilder<StoryChapterPlate>& type);

private:
    Ref<StoryBookScreen> screen;
};

} // namespace zorvan
