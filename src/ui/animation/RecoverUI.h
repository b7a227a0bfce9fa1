#pragma once

#include "core/OrderedMap.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <vector>

namespace zorvan {

class UIAnimationBase;

/// Records the laid-out state of every rect that an element's out animation changes, and puts it back before the
/// in animation plays again. Pieces under a nested process controller are that controller's to record.
class RecoverUI : public Component {
public:
    struct RectInfo {
        glm::vec2 anchoredPos{0};
        glm::vec2 size{0};
        /// Of the rect's canvas group when it has one, else of its graphic, else 1.
        float a = 1;
    };
    struct Record {
        Ref<RectTransform> rect;
        RectInfo info;
    };

    /// The out-animation pieces whose rects are recorded.
    std::vector<Ref<UIAnimationBase>> list;
    /// The recorded states, in the order the rects were first recorded; added or updated, never removed.
    OrderedMap<const RectTransform*, Record> objDic;

    /// Records the present state of the rects of the out-animation pieces of `targetList`.
    void Collect(const std::vector<Ref<UIAnimationBase>>& targetList);
    /// Writes every recorded state back.
    void Recover();
    void RecoverUIObjects() { Recover(); }

    static void Reflect(TypeBuilder<RecoverUI>& type);
};

} // namespace zorvan
