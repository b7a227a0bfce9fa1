#pragma once

#include "engine/canvas/Image.h"
#include "shell/SceneBase.h"

namespace zorvan {

namespace Kerzo {
class KerzoToggleGroup;
}

/// The admiral room: the own card, the item warehouse, the ship picture book and the story book, switched by four
/// tabs over the room's day or night picture. Loading it refreshes the own card from the server.
class AdmiralRoomScene : public SceneBase {
public:
    Ref<Kerzo::KerzoToggleGroup> toggleGroup;
    Ref<Image> background;

    void PlayButtonAnimation();
    void PlayReverseButtonAnimation();

    /// Whether `screenId` lies outside this scene, so that leaving for it takes the tabs away.
    static bool IsOutsideRoom(eScreenId screenId);
    /// The tab of a screen of the room, or -1.
    static int TabOf(eScreenId screenId);

    static void Reflect(TypeBuilder<AdmiralRoomScene>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
};

} // namespace zorvan
