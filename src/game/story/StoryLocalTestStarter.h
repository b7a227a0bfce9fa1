#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <string>

namespace zorvan {

/// Lets a scene play one chapter with no caller: the story screen plays `ChapterId` when `isTest` is set.
class StoryLocalTestStarter : public Component {
public:
    std::string ChapterId;
    bool isTest = false;

    static void Reflect(TypeBuilder<StoryLocalTestStarter>& type) {
        type.Field("ChapterId", &StoryLocalTestStarter::ChapterId).Field("isTest", &StoryLocalTestStarter::isTest);
    }
};

} // namespace zorvan
