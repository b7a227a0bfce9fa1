#pragma once

#include "data/state/port/ZazudavSerif.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteAsset.h"
#include "shell/SceneBase.h"

#include <map>
#include <memory>

namespace zorvan {

/// The research center: its room picture and the common one, and the caches its gacha screens fill.
class ResearchCenterScene : public SceneBase {
public:
    Ref<Image> background;
    std::map<int, std::shared_ptr<const SpriteAsset>> backgroundSprites;
    std::map<int, std::shared_ptr<const SpriteAsset>> shipSprites;
    std::map<int, std::shared_ptr<const SpriteAsset>> equipSprites;
    std::map<int, std::shared_ptr<ZazudavSerif>> serifs;

    /// Shows picture `index` when there is one.
    void ChangeBackground(int index);

    static void Reflect(TypeBuilder<ResearchCenterScene>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
};

/// The maintenance room and its picture.
class MaintenanceRoomScene : public SceneBase {
public:
    Ref<Image> background;
    std::map<int, std::shared_ptr<const SpriteAsset>> backgroundSprites;

    /// Clears the background and shows picture `index` when there is one.
    void SwitchBG(int index);

    static void Reflect(TypeBuilder<MaintenanceRoomScene>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override { SwitchBG(0); }
};

/// The communication room and its picture.
class CommunicationRoomScene : public SceneBase {
public:
    Ref<Image> background;

    static void Reflect(TypeBuilder<CommunicationRoomScene>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override {}
};

} // namespace zorvan
