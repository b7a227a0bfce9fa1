#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <string>
#include <vector>

namespace zorvan {

class GridView;
class Image;
class InputField;
class Label;
class ListView;
class Renderer;
class Slider;
class SoundSource;
class Toggle;
class Typewriter;

/// The gallery screen's behaviour: it fills the roster of 2,000 ships and the supply grid, types the report,
/// runs the tweens, plays the interface sounds and the briefing clip. Its layout is the "Gallery" template.
class Gallery : public Component {
public:
    Ref<ListView> roster;
    Ref<Label> rosterCount;
    Ref<Object> rosterEmpty;
    Ref<Label> rosterToggleLabel;
    Ref<GridView> supplies;
    Ref<Typewriter> report;
    std::vector<Ref<Toggle>> tabs;
    Ref<InputField> nameField;
    Ref<Slider> volume;
    Ref<Label> volumeValue;
    Ref<Label> fuel;
    Ref<Image> gauge;
    Ref<Object> sonar;
    Ref<Image> clip;
    Ref<Label> clipStatus;
    Ref<Label> status;

    /// What the template cannot hold: the renderer for the clip's pictures and where the built clip is.
    void Setup(Renderer& renderer, const std::string& videoFile);

    void OnClickSortie();
    void OnClickFleet();
    void OnTab(int index);
    void OnCheck(int index);
    void OnVolumeChanged();
    void OnClickSkip();
    void OnClickReplay();
    void OnClickEmpty();
    void OnNameEdited();

    static void Reflect(TypeBuilder<Gallery>& type);

protected:
    void Start() override;

private:
    struct Ship {
        std::string name;
        std::string type;
        int level;
        int rarity;
    };
    void FillRoster();
    void StartTweens();
    void StartClip();
    void Play(const char* cue);
    void Say(const std::string& text);

    void ShowRoster();

    std::vector<Ship> ships;
    /// The ships the chosen tab lists, by index into `ships`.
    std::vector<int> shown;
    int selected = -1;
    bool empty = false;
    Renderer* renderer = nullptr;
    std::string videoFile;
    SoundSource* sound = nullptr;
};

} // namespace zorvan
