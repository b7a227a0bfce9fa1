#pragma once

#include "core/OrderedMap.h"
#include "data/master/ShipSkin.h"
#include "data/model/ShipData.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/render/SpriteAsset.h"
#include "shell/ScreenBase.h"

#include <map>
#include <memory>

namespace zorvan {

class Image;
class Label;
class ShipSkinPlate;
class UIAnimationProcessController;

/// The costumes of the chosen ship, one plate each: a tap previews one (her picture, her figure, its name, its
/// description and how it is obtained), and the wear button puts the previewed one on. The change stays on this
/// device, as the worn costume of her ship data, until the data comes from the server again.
class ShipSkinScreen : public ScreenBase {
public:
    static constexpr const char* DEFAULT_SKIN_NAME = "通常衣装";
    static constexpr const char* GAIN_METHOD_STRING = "入手方法:{0}";

    Ref<Image> charaImage;
    Ref<Label> skinName;
    Ref<Label> SkinDescription;
    Ref<Label> SkinGainMethod;
    Ref<Object> skeletonRoot;
    Ref<Object> skinPlateRoot;
    ItemTemplate skinPlateTemplate;
    Ref<UIAnimationProcessController> uiAnimation;

    std::shared_ptr<ShipWorkData::ShipData> shipData;
    std::map<int32_t, std::shared_ptr<const SpriteAsset>> charaImageDict;
    std::map<int32_t, std::shared_ptr<const SpriteAsset>> charaFaceIconDict;
    std::map<int32_t, std::shared_ptr<const SkeletonData>> charaSkeletonDict;
    /// The extra costumes, in the table's order.
    OrderedMap<int32_t, std::shared_ptr<const ShipSkin>> skinList;
    OrderedMap<int32_t, Ref<ShipSkinPlate>> skinPlates;
    Ref<Object> currentSkeleton;
    int32_t currentSelectSkinId = 0;

    void SetSkin(int32_t skinId);
    /// Previews `skinId` unless it is previewed already.
    void OnClickSetSkin(int32_t skinId);
    /// Puts the previewed costume on, or says why not.
    void OnClickConfirmSetSkin();

    void SetAndPlayAnimation(bool forward, std::function<void()> onFinish) override;
    void OnPressBackKey() override;

    static void Reflect(TypeBuilder<ShipSkinScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void EndScreenProccess() override;

private:
    void QueueAssets(int32_t skinId);
    void AddPlate(int32_t skinId);
    void BindPlate(int32_t skinId);
};

} // namespace zorvan
