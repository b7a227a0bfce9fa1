#pragma once

#include "engine/animation/common/AssetShelf.h"
#include "engine/animation/common/Ease.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/FieldCodec.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// A 2D skeleton as authored: bones, slots that hang pictures on bones, skins that say which picture each slot
/// shows, and named animations. Loading needs no drawing at all, so the battle reads durations and event times
/// from the same file as the views, with the same numbers on every device. Read from XML (".rig"):
///
///   <Skeleton name="ship1001">
///     <Bone name="root"/>
///     <Bone name="Body" parent="root" x="0" y="0.2" rotation="0" scale="1,1"/>
///     <Slot name="hull" bone="Body" attachment="hull" color="#FFFFFF"/>
///     <Skin name="default">
///       <Attachment slot="hull" name="hull" sprite="ship/1001/hull" x="0" y="0" rotation="0" scale="1,1" size="2,1"/>
///     </Skin>
///     <Animation name="attack">                          an optional duration="..." makes it longer
///       <Rotate bone="Body"><Key time="0" angle="0" curve="OutSine"/><Key time="0.3" angle="-5"/></Rotate>
///       <Translate bone="Body"><Key time="0" x="0" y="0"/></Translate>
///       <Scale bone="Body"><Key time="0" x="1" y="1"/></Scale>
///       <Attachment slot="hull"><Key time="0.2" name="hull"/></Attachment>
///       <Color slot="hull"><Key time="0" color="#FFFFFF"/></Color>
///       <Events><Key time="0.4" name="shoot"/></Events>
///     </Animation>
///   </Skeleton>
///
/// Bones come parent first. Rotations are degrees counter-clockwise. Bone timelines offset the setup pose: angles
/// and positions add to it, scales multiply it. A key's `curve` shapes the way to the next key: "linear" (the
/// default), "stepped", or an ease name. The skin "default" supplies what another skin leaves out.
class SkeletonData {
public:
    struct Bone {
        std::string name;
        int parent = -1;
        float x = 0;
        float y = 0;
        float rotation = 0;
        glm::vec2 scale{1};
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment;
        glm::vec4 color{1};
    };
    struct Attachment {
        std::string name;
        std::string sprite;
        float x = 0;
        float y = 0;
        float rotation = 0;
        glm::vec2 scale{1};
        glm::vec2 size{1};
        glm::vec4 color{1};
    };
    struct Skin {
        std::string name;
        /// Per slot: the attachments the slot may show.
        std::vector<std::vector<Attachment>> slots;
        const Attachment* Find(int slot, std::string_view attachment) const;
    };
    enum class Interpolation { Linear, Stepped, Eased };
    struct Key {
        float time = 0;
        glm::vec4 value{0};
        std::string name;
        Interpolation interpolation = Interpolation::Linear;
        Ease ease = Ease::Linear;
    };
    struct Event {
        float time = 0;
        std::string name;
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
    };
    enum class TimelineKind { Rotate, Translate, Scale, Attachment, Color, Events };
    struct Timeline {
        TimelineKind kind = TimelineKind::Rotate;
        /// The bone or slot it moves; unused for events.
        int target = 0;
        std::vector<Key> keys;
        std::vector<Event> events;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines;

        /// The time of the first event of the first event timeline, in file order.
        std::optional<float> FirstEventTime() const;
    };

    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;

    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Skin* DefaultSkin() const { return FindSkin("default"); }
    const Animation* FindAnimation(std::string_view animationName) const;

    /// Reads and checks a skeleton; null with file and line in `errors` when it is broken.
    static std::shared_ptr<const SkeletonData> Read(const std::string& text, const std::string& source,
                                                    std::vector<Diagnostic>& errors);
    static std::shared_ptr<const SkeletonData> ReadFile(const std::string& path, std::vector<Diagnostic>& errors);
};

using SkeletonShelf = AssetShelf<SkeletonData>;

/// A skeleton field of a component names a skeleton on the shelf.
template <>
struct FieldCodec<std::shared_ptr<const SkeletonData>> {
    static std::string Parse(std::string_view text, std::shared_ptr<const SkeletonData>& out, BuildContext&);
};

} // namespace zorvan
