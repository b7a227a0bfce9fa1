#pragma once

#include "engine/input/DragGesture.h"
#include "engine/input/GestureListeners.h"
#include "engine/input/TapGesture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec2.hpp>

namespace zorvan {

class TutorialFlickTarget;
class TutorialPlayer;
class World;

/// The secretary icon's stand-in during the drag step of the guidance: a tap goes to the guidance, and a drag drives
/// the secretary's drag guide; the step ends only when the drag chose the direction it allows.
class TutorialZazudavGesture : public Component {
public:
    Ref<TapGesture> tapGesture;
    Ref<DragGesture> transformGesture;
    /// The drag guide, a component that is a `TutorialFlickTarget`.
    Ref<Component> naviScript;
    Ref<TutorialPlayer> player;
    glm::vec2 startPosition{0};
    Ref<Object> gestureAnim;
    /// The selection the drag must end on; the guide's up (the full panel) unless set.
    int allowType = 1;

    /// The drag guide in the world, inactive objects included.
    static Ref<Component> FindNavigator(World& world);

    void OnTap();
    void OnDragStart(glm::vec2 position);
    void OnDrag(glm::vec2 position);
    void OnDragEnd();

    static void Reflect(TypeBuilder<TutorialZazudavGesture>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TutorialFlickTarget* Target() const;
    GestureListeners listeners;
};

} // namespace zorvan
