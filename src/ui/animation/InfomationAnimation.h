#pragma once

#include "engine/animation/common/Ease.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"

#include <string>
#include <vector>

namespace zorvan {

/// Types a list of messages into one label in turn, holding each for a moment before clearing it, for as long as
/// the label lives.
class InfomationAnimation : public Component {
public:
    struct Infomation {
        std::string text;

        static void Reflect(TypeBuilder<Infomation>& type);
    };

    std::vector<Infomation> contents;
    Ref<Label> output;
    /// Seconds to type one message.
    float durationEach = 0.5f;
    /// Seconds a typed message stays.
    float delayEach = 0.2f;
    /// Kept with the settings; the typing is even.
    Ease easeType = Ease::OutCirc;

    /// Takes the label of its own element.
    void Reset();

    static void Reflect(TypeBuilder<InfomationAnimation>& type);

protected:
    void Start() override;
};

} // namespace zorvan
