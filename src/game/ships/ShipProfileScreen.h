#pragma once

#include "core/SerialDisposable.h"
#include "data/model/ShipData.h"
#include "engine/render/SpriteAsset.h"
#include "shell/ScreenBase.h"

#include <glm/vec2.hpp>

#include <memory>

namespace zorvan {

class Image;
class RectTransform;
class ShipMessagePage;
class ShipProfile;
class UITweenSequence;

namespace Kerzo {
class KerzoToggleGroup;
}

/// One owned ship, from the picture book: her profile page (record, lines, costumes) and her messages, beside her
/// picture. A tap on the picture shows her alone, with the damaged twin and a screenshot mode; a costume plate
/// previews that costume's figure while her picture stays the one she wears. Nothing here is sent to the server.
class ShipProfileScreen : public ScreenBase {
public:
    enum class ePageIndex : int32_t { Profile = 0, Message = 1 };

    ePageIndex currentPageIndex = ePageIndex::Profile;
    Ref<ShipProfile> profilePage;
    Ref<ShipMessagePage> messagePage;
    Ref<Kerzo::KerzoToggleGroup> toggleGroup;
    Ref<Image> unitImage;
    std::shared_ptr<const SpriteAsset> normalSprite;
    std::shared_ptr<const SpriteAsset> damagedSprite;
    Ref<Object> skeletonRoot;
    Ref<Object> skeletonView;
    Ref<UITweenSequence> uiAnimation;
    std::shared_ptr<const SpriteAsset> cachedSprite;
    std::shared_ptr<ShipWorkData::ShipData> shipData;
    Ref<RectTransform> canvasRect;
    Ref<RectTransform> charaImageDocker;
    Ref<UITweenSequence> profileFadeTweener;
    Ref<UITweenSequence> messageFadeTweener;
    Ref<Object> imageControllButtons;
    Ref<Object> blocker;
    bool isShowingChara = false;
    glm::vec2 dockDefualtPos{480, 0};
    bool isShowingNormal = true;

    /// Shows the figure of `skinId`; her picture reloads as the costume she wears.
    void ChangeSkin(int32_t skinId);
    /// Back to the figure and picture of the costume she wears.
    void ResetSkin();

    void OnTapChara();
    void OnClickChangeButton();
    void OnClickScreenShotButton(bool forward);

    bool IsScreenShotMode() const;

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    static void Reflect(TypeBuilder<ShipProfileScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override;

private:
    void CurrentPageOut(ePageIndex nextPage);
    void NextPageIn(ePageIndex nextPage);
    void LoadPictures(int32_t skinId, bool keepAsCached);
    void PutFigure(int32_t skinId);
    void SetPicture(const std::shared_ptr<const SpriteAsset>& sprite);

    SerialDisposable tabChoice;
    SerialDisposable pictureLoad;
    SerialDisposable damagedLoad;
    SerialDisposable figureLoad;
};

} // namespace zorvan
