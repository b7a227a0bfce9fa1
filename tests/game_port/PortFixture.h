#pragma once

#include "core/Rx.h"
#include "data/state/StateFixture.h"
#include "data/state/StateTypes.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "framework/TextLookup.h"
#include "game/port/PortTypes.h"
#include "game/port/SerifAssets.h"
#include "platform/Database.h"
#include "shell/GameTemplates.h"
#include "shell/SceneManager.h"
#include "shell/ShellTypes.h"
#include "support/SceneTemplates.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace zorvan {

/// The state fixture with a scene manager, the event table, the home port's templates (and the interface's, which
/// they build on), the first-play tutorial finished, texts that read as their keys, and line assets served from
/// memory.
class PortFixture : public StateFixture {
protected:
    /// The state tests' master file, with the (empty) event table that the port and the operation menu read.
    static void SetUpTestSuite() {
        StateFixture::SetUpTestSuite();
        Database db(MasterDataManager::DatabasePath(), Database::Mode::Create);
        db.Execute("CREATE TABLE IF NOT EXISTS Event (Id INTEGER PRIMARY KEY, IsAvailable INTEGER, EventId INTEGER, "
                   "EventType INTEGER, StartTime TEXT, EndTime TEXT, EventName TEXT, EventItemId INTEGER, "
                   "ShopTypeId INTEGER);");
    }

    void SetUp() override {
        StateFixture::SetUp();
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterInterfaceTypes(registry);
        RegisterShellTypes(registry);
        RegisterStateTypes(registry);
        RegisterPortTypes(registry);
        templates.Provide<SpriteSource>(&pictures);
        ASSERT_TRUE(AddSceneFiles(templates, {"UI.xml", "Port.xml"}));
        GameTemplates::Set(&templates);
        TextLookup::SetSource([](std::string_view key) { return std::string(key); });
        manager = &world->CreateObject("SceneManager").AddComponent<SceneManager>();
        persistent->tutorialPersistentData->currentPhase = eTutorialPhase::End;
        SerifAssets::SetSource([this](int32_t shipId) -> Observable<std::shared_ptr<ZazudavSerif>> {
            auto found = lines.find(shipId);
            if (found == lines.end()) {
                return Rx::Throw<std::shared_ptr<ZazudavSerif>>(std::runtime_error("no lines"));
            }
            return Rx::Return(std::make_shared<ZazudavSerif>(found->second));
        });
    }

    void TearDown() override {
        SerifAssets::SetSource({});
        TextLookup::SetSource({});
        GameTemplates::Set(nullptr);
        StateFixture::TearDown();
    }

    template <typename T>
    T& Build(const std::string& name) {
        Object* built = templates.Instantiate(*world, name);
        EXPECT_TRUE(built) << name;
        T* component = built ? built->GetComponentInChildren<T>(true) : nullptr;
        EXPECT_TRUE(component) << name;
        return *component;
    }

    static ZazudavSerif::CommonSerif
    Common(std::string content, ZazudavSerif::eCommonSerifType type = ZazudavSerif::eCommonSerifType::Common) {
        ZazudavSerif::CommonSerif line;
        line.content = std::move(content);
        line.type = type;
        return line;
    }

    AnyPicture pictures;
    TemplateLibrary templates{TypeRegistry::Instance()};
    SceneManager* manager = nullptr;
    /// The line assets by ship id.
    std::map<int32_t, ZazudavSerif> lines;
};

} // namespace zorvan
