#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <string>

namespace zorvan {

class Label;

/// Hears the signal lane's clip events by name and writes each one's text into its label.
class SignalLog : public Component {
public:
    Ref<Label> log;

    void Note(std::string text);

    static void Reflect(TypeBuilder<SignalLog>& type);
};

} // namespace zorvan
