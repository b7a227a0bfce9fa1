/*
 * Shows a story as open or locked and starts it on a tap. OnClick leaves the story's row and the
 * screen to return to in the shared temp data, then changes to the story screen, which picks both
 * up there. A story already read goes there directly, while an unread one goes only after the
 * server has answered and the reading has been applied. StoryPlateLine spreads a short list of
 * stories over its plates.
 */
#include "game/story/StoryPlate.h"

#include "data/model/CommonTempData.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/story/StoryReading.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "shell/NavigationCalls.h"
#include "shell/SceneManager.h"

namespace zorvan {

void StoryPlate::Reflect(TypeBuilder<StoryPlate>& type) {
    type.Field("storyName", &StoryPlate::storyName)
        .Field("Lock", &StoryPlate::Lock)
        .Field("newMark", &StoryPlate::newMark)
        .Method("OnClick", &StoryPlate::OnClick);
}

void StoryPlate::SetData(std::shared_ptr<StoryWorkData::Data> story) {
    data = std::move(story);
    // A null story counts as closed, and this test also guards the uses of data below.
    const bool open = data && data->isOpen;
    if (Label* name = storyName.Get()) {
        name->SetText(open && data->masterData ? data->masterData->StoryName : std::string());
    }
    if (Object* lock = Lock.Get()) {
        lock->SetActive(!open);
    }
    if (Object* mark = newMark.Get()) {
        mark->SetActive(open && !data->isRead);
    }
}

void StoryPlate::OnClick() {
    if (!data || !data->isOpen || !data->masterData) {
        return;
    }
    TempDataManager* temp = TempDataManager::instance();
    CommonTempData* common = temp ? temp->commonTempData.get() : nullptr;
    if (!common) {
        return;
    }
    // Both fields are written before any screen change, because the story screen reads them while
    // it loads.
    common->registerdStoryData = data->masterData;
    common->nextScreenId = static_cast<int32_t>(ScreenDefine::eScreenId::StoryBook);
    if (data->isRead) {
        if (SceneManager* manager = SceneManager::instance()) {
            manager->ChangeScreen(ScreenDefine::eScreenId::Story);
        }
        return;
    }
    // The id is copied because the reply comes later, when the plate may already hold another
    // story.
    const int32_t id = data->masterData->Id;
    proto::StoryReq request;
    request.set_storyid(id);
    NavigationCalls::Current()
        .addReadStory(request)
        .Subscribe(
            [id](const proto::ItemEntity& reply) {
                // The reading is applied before the screen changes, so the book finds the story
                // read on return.
                ApplyStoryReading(reply, id);
                if (SceneManager* manager = SceneManager::instance()) {
                    manager->ChangeScreen(ScreenDefine::eScreenId::Story);
                }
            },
            // The call's failure has been shown; the story stays unread and unplayed.
            [](std::exception_ptr) {})
        .AddTo(Lifetime());
}

void StoryPlateLine::Reflect(TypeBuilder<StoryPlateLine>& type) {
    type.Field("plates", &StoryPlateLine::plates);
}

void StoryPlateLine::SetData(const std::vector<std::shared_ptr<StoryWorkData::Data>>& list) {
    // The loop runs over the plates, not the list: with two plates and one story the second is
    // hidden, and stories beyond the last plate are not shown.
    for (size_t i = 0; i < plates.size(); ++i) {
        StoryPlate* plate = plates[i].Get();
        if (!plate) {
            continue;
        }
        plate->GetObject().SetActive(i < list.size());
        if (i < list.size()) {
            plate->SetData(list[i]);
        }
    }
}

} // namespace zorvan
