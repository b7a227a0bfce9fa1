#pragma once

#include "engine/canvas/CanvasTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Template.h"
#include "engine/text/TextTypes.h"
#include "ui/UITypes.h"
#include "ui/animation/UIAnimationTypes.h"
#include "ui/items/UIItemTypes.h"
#include "ui/widgets/UIWidgetTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

namespace zorvan {

/// Any picture name finds a plain 128-pixel picture, so that the real templates build without packages; a list of
/// names is no picture, as in the game.
struct AnyPicture final : SpriteSource {
    std::map<std::string, std::shared_ptr<SpriteAsset>> made;
    std::shared_ptr<const SpriteAsset> FindSprite(const std::string& name) override {
        if (name.find(';') != std::string::npos) {
            return nullptr;
        }
        auto& sprite = made[name];
        if (!sprite) {
            sprite = std::make_shared<SpriteAsset>();
            sprite->name = name;
            sprite->pixelSize = {128, 128};
        }
        return sprite;
    }
};

/// The types that every screen's templates are built of: canvas, input, text and the interface's own.
inline void RegisterInterfaceTypes(TypeRegistry& registry) {
    RegisterCanvasTypes(registry);
    RegisterInputTypes(registry);
    RegisterTextTypes(registry);
    RegisterUIAnimationTypes(registry);
    RegisterUIWidgetTypes(registry);
    RegisterUITypes(registry);
    RegisterUIItemTypes(registry);
}

/// Reads the content's scene files (by file name, as "UI.xml") into `templates`.
inline ::testing::AssertionResult AddSceneFiles(TemplateLibrary& templates, std::initializer_list<const char*> files) {
    const char* source = std::getenv("ZORVAN_SOURCE_DIR");
    if (!source) {
        return ::testing::AssertionFailure() << "ZORVAN_SOURCE_DIR is not set";
    }
    for (const char* file : files) {
        if (!templates.AddFile(std::string(source) + "/content/scenes/" + file)) {
            return ::testing::AssertionFailure() << file << " does not read";
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace zorvan
