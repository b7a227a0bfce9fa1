#pragma once

#include "core/Observable.h"
#include "core/Signal.h"
#include "engine/render/SpriteAsset.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class Canvas;

/// The persistent base UI layer as navigation drives it: fades, the loading plate, the resources bar, the level and
/// bottom frames, the back panel, the screen tutorial pages and the popups the back key closes. The layer lives in
/// the interface library and installs itself here while it exists. With none installed the layer counts as absent:
/// screens then change without fades, frames or back panel, and the back key goes straight to the scene.
class BaseUIBridge {
public:
    virtual ~BaseUIBridge() = default;

    /// The installed layer, or null.
    static BaseUIBridge* Current();
    /// Installs `layer`; null removes it. A layer removes itself before it goes.
    static void Set(BaseUIBridge* layer);

    /// Sets up a layer that was just built from its template, and loads its sprite tables; the stream completes
    /// once they are loaded.
    virtual Observable<Signal> InitializeAndLoadAtlas() = 0;

    virtual void ShowLoadingPlate() = 0;
    virtual void ShowResourcesBar(bool show) = 0;
    virtual void ShowBottomUIFrame(bool show) = 0;
    virtual void ShowLevelFrame(bool show) = 0;
    virtual void ShowBackPanel(bool show) = 0;
    virtual void PlayBackPanelAnimation(bool forward, std::function<void()> onFinish) = 0;
    /// The back panel's button calls `onBack`; the titles come from the screen table.
    virtual void SetBackPanel(std::function<void()> onBack, const std::string& screenName,
                              const std::string& screenNameEN) = 0;
    /// The pictures of the screen's tutorial pages; none when the screen has none.
    virtual void SetScreenTutorial(const std::vector<std::shared_ptr<const SpriteAsset>>& images) = 0;
    virtual void FadeIn(std::function<void()> onFinish) = 0;
    virtual void FadeOut(std::function<void()> onFinish) = 0;
    /// Makes `canvas` draw through the layer's interface camera.
    virtual void UseUICamera(Canvas& canvas) = 0;

    /// Closes the open item detail popup; false when none was open.
    virtual bool CloseItemDetailPopup() = 0;
    /// Closes the open popup of the game root's popup manager; false when none was open.
    virtual bool CloseRootPopup() = 0;
    /// Closes the screen's help pages; false when they were not open.
    virtual bool CloseScreenTutorialPopup() = 0;
    /// Takes a confirmation still asked off the screen, with no answer, as the screen it was asked on goes.
    virtual void DismissQuestion() {}
};

} // namespace zorvan
