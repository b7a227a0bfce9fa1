#pragma once

#include "engine/assets/TemplateAsset.h"
#include "game/port/MenuScreenBase.h"

#include <memory>

namespace zorvan {

class TutorialPlayer;

/// The research center's menu: equipment development and ship building.
class ResearchCenterMenuScreen : public MenuScreenBase {
public:
    Ref<TutorialPlayer> tutorialPlayer;

    void OnClickEquipmentBuild();
    void OnClickShipBuild();

    static void Reflect(TypeBuilder<ResearchCenterMenuScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void SetActionList() override;
    void SetText() override;

private:
    std::shared_ptr<TemplateAsset> tutorialTemplate;
};

/// The maintenance room's menu: the member list, the formation and the equipment list.
class MaintenanceRoomMenuScreen : public MenuScreenBase {
public:
    void OnClickButton2();
    void OnClickButton3();
    void OnClickButton4();

    static void Reflect(TypeBuilder<MaintenanceRoomMenuScreen>& type);

protected:
    void SetActionList() override;
    void SetText() override;
};

/// The communication room's menu: requests, the friend search and the friend list.
class CommunicationRoomMenuScreen : public MenuScreenBase {
public:
    Ref<TutorialPlayer> tutorialPlayer;

    void OnClickConfirmationList();
    void OnClickSearchList();
    void OnClickFriendList();

    static void Reflect(TypeBuilder<CommunicationRoomMenuScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void SetActionList() override;
    void SetText() override;

private:
    std::shared_ptr<TemplateAsset> tutorialTemplate;
};

} // namespace zorvan
