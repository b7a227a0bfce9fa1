#pragma once

#include "engine/canvas/ItemTemplate.h"
#include "shell/ScreenBase.h"

#include <memory>
#include <vector>

namespace zorvan {

class GachaResultEquipPlate;
class GachaResultPopupManager;
class GachaResultShipPlate;
class Label;
struct SpriteAsset;
class UITweenSequence;

/// Everything one draw brought, as plates that fly in one after another, and for a ship gacha the exchange points
/// before and after. OK draws again on the gacha of the same kind; the back key leaves for the research center.
class GachaResultScreen : public ScreenBase {
public:
    Ref<Object> _resultContents;
    ItemTemplate _resultShipPlate;
    ItemTemplate _resultEquipmentPlate;
    Ref<UITweenSequence> uiAnimation;
    Ref<GachaResultPopupManager> popupManager;
    Ref<Label> ownExchangeItemBefore;
    Ref<Label> ownExchangeItemAfter;
    std::vector<Ref<GachaResultShipPlate>> shipPlates;
    std::vector<Ref<GachaResultEquipPlate>> equipPlates;

    void GeneratePlates();
    void OnClickOK();
    void OnPressBackKey() override;
    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;

    static void Reflect(TypeBuilder<GachaResultScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override;

private:
    bool IsShipGacha() const;

    /// The materials that a ship owned already turns into, held while the screen lives so that the ship plates'
    /// template finds them.
    std::vector<std::shared_ptr<SpriteAsset>> platePictures;
};

} // namespace zorvan
