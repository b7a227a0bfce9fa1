/*
 * Credits the reward of a story reading, if the reply carries one, and then marks the story as
 * read in the local work data.
 */
#include "data/state/story/StoryReading.h"

#include "data/model/CommonTempData.h"
#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"

#include <google/protobuf/repeated_ptr_field.h>

namespace zorvan {

void ApplyStoryReading(const proto::ItemEntity& reply, int32_t storyId) {
    WorkDataManager* work = WorkDataManager::instance();
    if (reply.num() > 0 && work) {
        // The crediting call takes a repeated field, so the single entity is wrapped in a list of
        // one.
        google::protobuf::RepeatedPtrField<proto::ItemEntity> items;
        *items.Add() = reply;
        work->OnRecieveItemEntities(items);
        TempDataManager* temp = TempDataManager::instance();
        if (temp && temp->commonTempData) {
            temp->commonTempData->recievedStoryItems = {reply};
        }
    }
    if (work && work->storyWorkData) {
        work->storyWorkData->AddReadStory(storyId);
    }
}

} // namespace zorvan
