/*
 * Registers the special characters' fields for reflection, finds a character by id and passes the
 * list to the inbox, where the message checks themselves are made. Both triggers return an empty
 * result while the work data or its inbox does not exist.
 */
#include "data/state/port/SpecialCharaManager.h"

#include "data/state/WorkDataManager.h"
#include "data/state/port/MessageWorkData.h"

namespace zorvan {

void SpecialChara::Reflect(TypeBuilder<SpecialChara>& type) {
    type.Field("id", &SpecialChara::id).Field("Name", &SpecialChara::Name).Field("icon", &SpecialChara::icon);
}

void SpecialCharaManager::Reflect(TypeBuilder<SpecialCharaManager>& type) {
    type.Field("charaList", &SpecialCharaManager::charaList);
}

std::vector<proto::MessageEntity> SpecialCharaManager::CheckSpecialMessageTimeTrigger() {
    auto* work = WorkDataManager::instance();
    if (!work || !work->messageWorkData) {
        return {};
    }
    return work->messageWorkData->CheckSpecialMessages(charaList, std::nullopt);
}

std::vector<proto::MessageEntity> SpecialCharaManager::CheckSpecialMessageMapTrigger(int32_t mapId) {
    auto* work = WorkDataManager::instance();
    if (!work || !work->messageWorkData) {
        return {};
    }
    return work->messageWorkData->CheckSpecialMessages(charaList, mapId);
}

// The pointer leads into charaList, so it must not be kept across a change to that list.
const SpecialChara* SpecialCharaManager::Find(int32_t id) const {
    for (const SpecialChara& chara : charaList) {
        if (chara.id == id) {
            return &chara;
        }
    }
    return nullptr;
}

} // namespace zorvan
