#pragma once

#include "core/SerialDisposable.h"
#include "data/model/ShipData.h"
#include "data/state/port/ZazudavSerif.h"
#include "data/state/ships/ShipProfileLines.h"
#include "engine/canvas/ItemTemplate.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "ui/widgets/InputGate.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class DropList;
class Image;
class Label;
class SoundSource;
class UITweenSequence;

/// The profile page of the ship profile: her record (name, rarity, number, type, class, voice actor and fleet), her
/// costumes as plates, and her lines by kind, each kind's button saying the next of its lines in its bubble and in
/// her voice. The page is filled once per screen and keeps each kind's place while it lives.
class ShipProfile : public Component {
public:
    using eSerifType = ShipProfileLines::eSerifType;

    Ref<UITweenSequence> uiAnimation;
    Ref<DropList> dropList;
    Ref<Object> profilePanel;
    Ref<Object> voicePanel;
    Ref<Label> shipName;
    std::vector<Ref<Object>> rarity;
    Ref<Label> shipNO;
    Ref<Label> shipType;
    Ref<Label> cv;
    Ref<Label> shipClass;
    Ref<Image> fleetIcon;
    /// By the ship's fleet value.
    std::vector<std::shared_ptr<const SpriteAsset>> fleetSprites;
    ItemTemplate skinPlateTemplate;
    Ref<Object> skinPlateRoot;
    std::vector<Ref<Object>> plates;
    Ref<SoundSource> audioSource;
    std::shared_ptr<ZazudavSerif> serifFile;
    std::shared_ptr<ShipWorkData::ShipData> shipData;
    Ref<Label> serifText;
    Ref<UITweenSequence> serifAnimation;
    ShipProfileLines lines;
    std::string normalCueSheetName;
    std::string battleCueSheetName;
    bool isInitialized = false;
    bool hasVoice = false;

    bool isShowingSerif() const { return showingSerif; }

    /// Fills the page for `ship`; once filled, it stays as it is.
    void SetData(std::shared_ptr<ShipWorkData::ShipData> ship);
    /// Says the next line of a kind (an `eSerifType` value).
    void OnTapVoice(int index);
    /// The page is being left: the bubble goes and the voice stops.
    void OnTurnOffPage();
    void StopVoice();

    static void Reflect(TypeBuilder<ShipProfile>& type);

protected:
    void OnDestroy() override;

private:
    void Fill();
    void FillRecord();
    void MakePlates();
    void SetUpSerifData();
    void RegisterVoices();

    bool showingSerif = false;
    SerialDisposable serifLoad;
    /// Shuts input while the lines load.
    InputGate::Block serifBlock;
    SerialDisposable platesLater;
    SerialDisposable dropChoice;
};

} // namespace zorvan
