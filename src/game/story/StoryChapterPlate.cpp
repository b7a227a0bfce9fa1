/*
 * Fills one chapter plate from an entry and the book that owns it, and hands taps back to that
 * book. SetData stores the entry and OnClick passes the same entry to OnClickChapter, so a plate
 * has no screen to tell before its first SetData. The book's current page decides between the face
 * and the common icon, and its chapter lookup supplies the stories behind the title and the count.
 * SetSelect changes only sprites and text colours, so the selection can be redrawn without loading
 * a face again.
 */
#include "game/story/StoryChapterPlate.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "game/story/StoryBookScreen.h"

namespace zorvan {

namespace {

// Channels run from 0 to 1, so each byte is divided by 255: 0x64 is 100, which gives about 0.39.
constexpr Color SelectedText{0x00 / 255.0f, 0x3C / 255.0f, 0x64 / 255.0f, 1};
constexpr Color DefaultText{0xFF / 255.0f, 0xE6 / 255.0f, 0x96 / 255.0f, 1};

} // namespace

void StoryChapterPlate::Reflect(TypeBuilder<StoryChapterPlate>& type) {
    type.Field("commonIcon", &StoryChapterPlate::commonIcon)
        .Field("faceIcon", &StoryChapterPlate::faceIcon)
        .Field("frame", &StoryChapterPlate::frame)
        .Field("defaultIcon", &StoryChapterPlate::defaultIcon)
        .Field("selectedIcon", &StoryChapterPlate::selectedIcon)
        .Field("defaultFrame", &StoryChapterPlate::defaultFrame)
        .Field("selectedFrame", &StoryChapterPlate::selectedFrame)
        .Field("titleLabel", &StoryChapterPlate::titleLabel)
        .Field("StoryCountLabel", &StoryChapterPlate::StoryCountLabel)
        .Field("newMark", &StoryChapterPlate::newMark)
        .Method("OnClick", &StoryChapterPlate::OnClick);
}

void StoryChapterPlate::SetData(StoryChapterEntry chapter, bool isSelected, StoryBookScreen* owner) {
    // Once an owner is held, the one passed by later calls is ignored.
    if (!screen) {
        screen = owner;
    }
    chapterId = chapter;
    SetSelect(isSelected);
    if (Object* mark = newMark.Get()) {
        mark->SetActive(chapter.second);
    }
    StoryBookScreen* book = screen.Get();
    const bool character = book && book->currentPageIndex == StoryBookScreen::ePageIndex::CharaStory;
    if (Image* face = faceIcon.Get()) {
        face->GetObject().SetActive(character);
        if (character) {
            // Alpha 0 hides whatever face the plate showed before; only a sprite that arrives
            // turns it opaque, so a failed load leaves the face blank.
            face->color = Color{1, 1, 1, 0};
            Ref<Image> target(face);
            // On the character page the chapter number is a ship's id and goes into the icon path.
            J::AssetLoader::Load<SpriteAsset>(Format(GameDefine::SHIP_FACE_ICON_PATH, chapter.first, 0))
                .Subscribe(
                    [target](const std::shared_ptr<SpriteAsset>& sprite) {
                        if (Image* image = target.Get(); image && sprite) {
                            image->sprite = sprite;
                            image->color = Color{1, 1, 1, 1};
                        }
                    },
                    [id = chapter.first](std::exception_ptr) {
                        Log::Warning("[StoryBook] the face of ship {} is not there", id);
                    })
                .AddTo(Lifetime());
        }
    }
    if (Image* icon = commonIcon.Get()) {
        icon->GetObject().SetActive(!character);
    }
    const StoryWorkData::Chapter* stories = book ? book->CurrentChapter(chapter.first) : nullptr;
    // An unknown chapter becomes an empty list, which gives a blank title and a count of 0 and
    // keeps front() from being called on nothing.
    const auto list =
        stories ? StoryBookChapters::Stories(*stories) : std::vector<std::shared_ptr<StoryWorkData::Data>>{};
    if (Label* title = titleLabel.Get()) {
        title->SetText(list.empty() ? std::string() : list.front()->masterData->ChapterName);
    }
    if (Label* count = StoryCountLabel.Get()) {
        count->SetText(Format(TextLookup::Get("admiralroom0010"), list.size()));
    }
}

void StoryChapterPlate::SetSelect(bool isSelected) {
    if (Image* image = frame.Get()) {
        // With no sprite set for the wanted state, the image keeps the one it has.
        if (auto sprite = isSelected ? selectedFrame : defaultFrame) {
            image->sprite = sprite;
        }
    }
    if (Image* icon = commonIcon.Get()) {
        if (auto sprite = isSelected ? selectedIcon : defaultIcon) {
            icon->sprite = sprite;
        }
    }
    for (Label* label : {titleLabel.Get(), StoryCountLabel.Get()}) {
        if (label) {
            label->color = isSelected ? SelectedText : DefaultText;
        }
    }
}

void StoryChapterPlate::OnClick() {
    if (StoryBookScreen* book = screen.Get()) {
        book->OnClickChapter(chapterId);
    }
}

} // namespace zorvan
