/*
 * Sets up the world in which ship tests run and lets them decide when pictures arrive. The suite
 * set-up widens the master database once; each test's set-up then registers types, loads templates
 * that name them, and installs a loader that files every request in `loads`. From there a test
 * calls `Own` for its ships, `Build` for the component it wants and `Deliver` to answer a request.
 * Static hooks point into the fixture, so `TearDown` clears them before the base class finishes.
 */
#pragma once

#include "core/Subject.h"
#include "data/DataTypes.h"
#include "data/state/StateFixture.h"
#include "data/state/StateTypes.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/assets/AssetObject.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoaderInstance.h"
#include "game/friends/FriendsTypes.h"
#include "shell/GameTemplates.h"
#include "shell/SceneManager.h"
#include "shell/ShellTypes.h"
#include "support/SceneTemplates.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// The state fixture with a scene manager, the interface's and the ship and friend templates, texts that read as
/// their keys, the first-play tutorial finished, and picture loads that wait until the test answers them. The
/// master data gains ships 100 to 129 and three skills (ship 1 has all three, ship 3 no first passive).
class ShipsFixture : public StateFixture {
protected:
    static void SetUpTestSuite() {
        StateFixture::SetUpTestSuite();
        // GoogleTest runs this for each suite built on the fixture, but the columns can be added
        // to a database just once: a second ALTER TABLE would fail on the duplicate name. The
        // guard relies on the database staying the same throughout the process.
        static bool extended = false;
        if (extended) {
            return;
        }
        extended = true;
        Database db(MasterDataManager::DatabasePath(), Database::Mode::ReadWrite);
        // Rows already present take the defaults, so 0 stands for no skill. Ship 3 keeps 0 as its
        // first passive because its UPDATE leaves that column out, and the ships inserted below
        // have no skills at all.
        db.Execute(R"(
            ALTER TABLE Ship ADD COLUMN ActiveSkill INTEGER DEFAULT 0;
            ALTER TABLE Ship ADD COLUMN PassiveSkill1 INTEGER DEFAULT 0;
            ALTER TABLE Ship ADD COLUMN PassiveSkill2 INTEGER DEFAULT 0;
            ALTER TABLE ShipSkill ADD COLUMN Name TEXT DEFAULT '';
            ALTER TABLE ShipSkill ADD COLUMN Icon TEXT DEFAULT '';
            INSERT INTO ShipSkill (Id, RequirePoint, MaxLevel, Name, Icon) VALUES
                (11, 0, 10, 'salvo', 'a11'), (12, 0, 10, 'screen', 'p12'), (13, 5, 10, 'guard', 'p13');
            UPDATE Ship SET ActiveSkill = 11, PassiveSkill1 = 12, PassiveSkill2 = 13 WHERE Id = 1;
            UPDATE Ship SET ActiveSkill = 11, PassiveSkill2 = 13 WHERE Id = 3;
        )");
        // Rarity is 1 + id % 5, so it runs 1 to 5 and starts over: ship 100 has 1, ship 104 has 5,
        // ship 105 has 1 again. That makes six ships of each rarity.
        for (int id = 100; id < 130; ++id) {
            db.Execute("INSERT INTO Ship (Id, ShipName, Rarity, ShipType, Fleet, MaxLevel, InitialHp, MaxHp, "
                       "GrowthLine, Cost, AttrPosition, EquipmentSlot1, EquipmentSlot2, EquipmentSlot3, "
                       "EquipmentSlot4, EquipmentSlot5) VALUES (" +
                       std::to_string(id) + ", 'S" + std::to_string(id) + "', " + std::to_string(1 + id % 5) +
                       ", 1, 0, 100, 100, 100, 1, 3, '', 2, 0, 0, 0, 0)");
        }
    }

    void SetUp() override {
        StateFixture::SetUp();
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterDataTypes(registry);
        RegisterInterfaceTypes(registry);
        RegisterShellTypes(registry);
        RegisterStateTypes(registry);
        RegisterFriendsTypes(registry);
        templates.Provide<SpriteSource>(&pictures);
        ASSERT_TRUE(AddSceneFiles(templates, {"UI.xml", "UIItems.xml", "Ships.xml", "Friends.xml"}));
        // Screen changes pass through the blank scene into scenes that show nothing here.
        ASSERT_TRUE(templates.AddText(R"(<Templates>
            <Template name="_blank"><Object name="Blank"><BlankScene/></Object></Template>
            <Template name="Map"><Object name="MapScene"/></Template>
            <Template name="MaintenanceRoom"><Object name="MaintenanceRoomScene"/></Template>
            <Template name="AdmiralRoom"><Object name="AdmiralRoomScene"/></Template>
        </Templates>)",
                                      "test scenes"));
        // Keeps the address of a member, so it has to be set back to null before the fixture is
        // destroyed.
        GameTemplates::Set(&templates);
        GameTemplates::RegisterScenes(*world, templates);
        TextLookup::SetSource([](std::string_view key) { return std::string(key); });
        manager = &world->CreateObject("SceneManager").AddComponent<SceneManager>();
        persistent->tutorialPersistentData->currentPhase = eTutorialPhase::End;
        auto& loader = world->CreateObject("AssetLoader").AddComponent<J::AssetLoaderInstance>();
        // Returns a stream that has no value yet and keeps its other end in `loads` under the
        // bundle name. Nothing arrives until `Deliver` is called, which lets a test rebind or
        // destroy a view while its picture is still on the way.
        loader.Load = [this](const J::AssetEntry& entry) {
            auto load = std::make_shared<Subject<std::shared_ptr<AssetObject>>>();
            loads.push_back({entry.NormBundleName(), load});
            return Observable<std::shared_ptr<AssetObject>>(*load);
        };
    }

    void TearDown() override {
        TextLookup::SetSource({});
        GameTemplates::Set(nullptr);
        StateFixture::TearDown();
    }

    // Each call instantiates another copy of the template, so two cells of the same kind can stand
    // side by side. The reference is to a component inside the world's object and is valid as long
    // as that object lives.
    template <typename T>
    T& Build(const std::string& name) {
        Object* built = templates.Instantiate(*world, name);
        EXPECT_TRUE(built) << name;
        T* component = built ? built->GetComponentInChildren<T>(true) : nullptr;
        EXPECT_TRUE(component) << name;
        return *component;
    }

    /// Answers every pending load of `bundle` with a picture named after it.
    std::shared_ptr<SpriteAsset> Deliver(const std::string& bundle) {
        auto sprite = std::make_shared<SpriteAsset>();
        sprite->name = bundle;
        // Just the requests made so far are answered, so a view must have asked before this is
        // called. Entries stay in the list afterwards, and a test can still look up what was
        // requested.
        for (auto& [name, load] : loads) {
            if (name == bundle) {
                load->OnNext(AssetObject::Make<SpriteAsset>(bundle, sprite));
                load->OnCompleted();
            }
        }
        return sprite;
    }

    void Own(int shipId, int level = 1) { work->shipWorkData->AddShip(Ship(shipId, level)); }

    // Declared before `templates`, which is given its address: members are destroyed in reverse
    // order, so the pictures outlast the library.
    AnyPicture pictures;
    TemplateLibrary templates{TypeRegistry::Instance()};
    SceneManager* manager = nullptr;
    // Bundle names with their open streams, in the order of the requests. The same bundle appears
    // once per request, not once per name.
    std::vector<std::pair<std::string, std::shared_ptr<Subject<std::shared_ptr<AssetObject>>>>> loads;
};

} // namespace zorvan
