#pragma once

#include "core/CompositeDisposable.h"
#include "core/OrderedMap.h"
#include "core/ReactiveProperty.h"
#include "core/SerialDisposable.h"
#include "data/state/port/ZazudavSerif.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"
#include "framework/KerzoSingletonComponent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>

namespace zorvan {

class ShowGirlPersistentData;

/// The show girls of the four room menus: one owned ship beside each menu, drawn so that no two menus share one
/// and no menu gets its stored girl again, drawn anew every hour, with a spare (key -1) for a menu whose girl is
/// the secretary. A tap makes her say her line for the room.
class ShowGirlController : public Kerzo::SingletonComponent<ShowGirlController> {
public:
    enum class eStatus : int32_t { Idel = 0, Loading = 1, Talking = 2, Disabled = 3 };

    /// The menus in the order of the hourly draw, then the spare.
    static constexpr int32_t DrawOrder[] = {900, 600, 500, 800, -1};
    static constexpr int64_t DrawInterval = 3600;

    Ref<Object> showGirlGraphic;
    Ref<Image> showGirlIcon;
    Ref<Label> showGirlSerif;
    Ref<Object> serifFrame;

    std::map<int32_t, std::shared_ptr<ZazudavSerif>> serif;
    std::optional<ZazudavSerif::SerifBase> currentSerif;
    int32_t currentShowGirlId = 0;
    std::shared_ptr<ZazudavSerif> currentSerifScript;
    bool hasVoice = false;
    ReactiveProperty<eStatus> status{eStatus::Disabled};
    eStatus prevStatus = eStatus::Disabled;
    OrderedMap<int32_t, int32_t> nowShowGirlList;
    std::shared_ptr<ShowGirlPersistentData> showGirlPersistentData;

    void InitShowGirl();
    /// Keeps her out of sight while a room's guidance plays over the menu, or brings her back; leaving the room
    /// brings her back too.
    static void StandAside(bool aside);
    void OnScreenEnd();
    void OnScreenChanged(int32_t screenId);
    void OnClickShowGirl();
    /// Draws new picks; they replace the current ones once their line assets are in, and are then stored when
    /// `store` is set; `then` runs after that, or once the loads have failed.
    void PickUp(bool store, std::function<void()> then = {});
    /// Adds to `picks` a random owned ship for `screenId`: not the stored girl of that menu, not one picked already.
    void PickUpSub(int32_t screenId, OrderedMap<int32_t, int32_t>& picks);
    void DoTalk(int32_t screenId);
    void SetSerifText(const std::string& content);

    /// The draw's random source; tests seed it.
    std::mt19937 random{std::random_device{}()};

    static void Reflect(TypeBuilder<ShowGirlController>& type);

protected:
    void Init() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitShowGirlList();
    /// Whether some owned ship is no pick of `picks`.
    static bool LeavesAShipOut(const OrderedMap<int32_t, int32_t>& picks);
    void StartHourlyDraw();
    void OnStatus(eStatus next);
    void ShowGraphic(bool show);
    void Present(int32_t screenId, int32_t shipId, const std::shared_ptr<const SpriteAsset>& picture);
    /// The line assets of `shipIds` into `serif`; a failed one is ship 1's, kept under the picked ship's id.
    Observable<Signal> LoadSerifs(std::vector<int32_t> shipIds);

    CompositeDisposable listening;
    SerialDisposable statusListening;
    SerialDisposable pictureLoad;
    SerialDisposable voiceEnd;
    SerialDisposable hourly;
    CompositeDisposable draws;
};

} // namespace zorvan
