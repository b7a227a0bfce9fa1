#pragma once

#include "core/CompositeDisposable.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"

#include <memory>
#include <vector>

namespace zorvan {

class PlayerWorkData;
class UITweenSequence;

/// The resource bar of the base UI layer: diamonds, coins, SP and AP, with two ways into the crystal shop.
class ResourcesUI : public Component {
public:
    /// Diamonds (1001), coins (1201), SP (1301), AP (1401).
    static constexpr int ItemIds[] = {1001, 1201, 1301, 1401};

    std::vector<Ref<Image>> resourcesIcon;
    std::vector<Ref<Label>> resourcesNum;

    /// Loads the icons and follows the player's counters from now on; after a new login, the new counters.
    void StartObserve();
    void OnClickDiamondShop();
    void OnClickResourceShop();
    /// Fetches the shop tables when they are stale, then opens the crystal shop on `tableType`.
    void GotoShop(int tableType);

    static void Reflect(TypeBuilder<ResourcesUI>& type);

private:
    void OnClickShop(int tableType);
    void Write(size_t slot, int value);
    /// The subscriptions to the counters of the login now followed.
    CompositeDisposable counters;
};

/// The fold-out panel of the two recovering resources, SP and AP: a bar up to the maximum, a second bar for what
/// is held above it, the rate and whether recovery runs.
class ExtraResourcesUI : public Component {
public:
    static constexpr const char* PROGRESS_LABEL_FORMAT = "{0}/{1}";
    /// What the second bar counts up to.
    static constexpr int ExtraCapacity = 100000;

    Ref<Image> frame;
    Ref<Image> SPIcon;
    Ref<Image> APIcon;
    Ref<Image> SPProgressBar1;
    Ref<Image> APProgressBar1;
    Ref<Image> SPProgressBar2;
    Ref<Image> APProgressBar2;
    Ref<Label> SPProgressLabel1;
    Ref<Label> APProgressLabel1;
    Ref<Label> SPProgressLabel2;
    Ref<Label> APProgressLabel2;
    Ref<Label> SPUpdateLabel;
    Ref<Label> APUpdateLabel;
    Ref<Label> SPDescription;
    Ref<Label> APDescription;
    Ref<UITweenSequence> uiAnimation;

    bool isOpen() const { return open; }

    /// Writes one resource's bars and labels for the value `value` and the maximum `max`.
    static void Show(int value, int max, Image* bar1, Image* bar2, Label* label1, Label* label2, Label* status);

    void StartObserve();
    void TurnOn();
    void TurnOff(bool isFast);
    void OnClickResourcesBar();

    static void Reflect(TypeBuilder<ExtraResourcesUI>& type);

protected:
    void Start() override;

private:
    /// What shows and hides: the panel's frame.
    Object& Panel();
    bool open = false;
    /// The counters followed: each login builds new ones, and the panel then follows those.
    std::weak_ptr<PlayerWorkData> observed;
    CompositeDisposable counters;
};

} // namespace zorvan
