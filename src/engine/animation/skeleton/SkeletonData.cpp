/*
 * Turns the XML text of a skeleton into plain data and answers lookups by name on it. Read hands
 * the parsed root to Reader, which walks the elements once in file order and swaps names for
 * indices as it goes, so bones must come before the slots on them, and slots before the skins and
 * timelines that use them. Problems are gathered with their lines while reading goes on, so one
 * load can report several. The field codec at the end does not read files: it picks a skeleton
 * that is already on the shelf.
 */
#include "engine/animation/skeleton/SkeletonData.h"

#include "core/NamedLookup.h"
#include "engine/animation/common/XmlAsset.h"
#include "engine/scene/Reflection.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

namespace zorvan {

// Looks through the attachments of one slot and returns the first with that name. An index outside
// the list gives null, so callers may pass -1 from a failed lookup. The pointer leads into the
// skin's own vectors and holds only while they stay unchanged.
const SkeletonData::Attachment* SkeletonData::Skin::Find(int slot, std::string_view attachment) const {
    if (slot < 0 || slot >= static_cast<int>(slots.size())) {
        return nullptr;
    }
    for (const Attachment& entry : slots[slot]) {
        if (entry.name == attachment) {
            return &entry;
        }
    }
    return nullptr;
}

// The first Events timeline decides alone: if it is empty the result is nullopt, even when a later
// one has events. Its front event is the earliest because the reader reports keys that are out of
// time order.
std::optional<float> SkeletonData::Animation::FirstEventTime() const {
    for (const Timeline& timeline : timelines) {
        if (timeline.kind == TimelineKind::Events) {
            if (timeline.events.empty()) {
                return std::nullopt;
            }
            return timeline.events.front().time;
        }
    }
    return std::nullopt;
}

// The result is an index into `bones`, the form in which parents, slots and bone timelines refer
// to a bone. A negative result means no such bone.
int SkeletonData::FindBone(std::string_view boneName) const {
    return IndexOfNamed(bones, boneName);
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    return IndexOfNamed(slots, slotName);
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    return FindNamed(skins, skinName);
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    return FindNamed(animations, animationName);
}

namespace {

// Fills one skeleton and reports through one build context. It keeps references to both, so it
// must not outlive them.
class Reader {
public:
    Reader(SkeletonData& skeleton, BuildContext& context) : skeleton(skeleton), context(context) {}

    void Root(const pugi::xml_node& root) {
        skeleton.name = root.attribute("name").value();
        for (pugi::xml_node node : root.children()) {
            if (node.type() != pugi::node_element) {
                continue;
            }
            // Moves the error position to this element. The Read methods below count on it, and
            // ReadSlot stores the line it sets.
            context.At(node);
            std::string_view element = node.name();
            if (element == "Bone") {
                ReadBone(node);
            } else if (element == "Slot") {
                ReadSlot(node);
            } else if (element == "Skin") {
                ReadSkin(node);
            } else if (element == "Animation") {
                ReadAnimation(node);
            } else {
                context.Error("unknown element '" + std::string(element) + "' in a skeleton");
            }
        }
        if (skeleton.bones.empty()) {
            context.At(root);
            context.Error("a skeleton needs at least one bone");
        }
        // This check waits until every element is read, because a slot comes before the skins that
        // hold its attachments. By then the context points elsewhere, so the line saved for the
        // slot is put back before reporting. A slot with no attachment named is left out.
        for (size_t slot = 0; slot < skeleton.slots.size(); ++slot) {
            const std::string& attachment = skeleton.slots[slot].attachment;
            if (!attachment.empty() && !HasAttachment(static_cast<int>(slot), attachment)) {
                context.line = slotLines[slot];
                context.Error("no skin has the attachment '" + attachment + "' of slot '" + skeleton.slots[slot].name +
                              "'");
            }
        }
    }

private:
    // One skin with the attachment is enough, so a slot may start with a picture that only a skin
    // other than "default" has.
    bool HasAttachment(int slot, std::string_view attachment) const {
        return std::any_of(skeleton.skins.begin(), skeleton.skins.end(),
                           [&](const SkeletonData::Skin& skin) { return skin.Find(slot, attachment) != nullptr; });
    }

    // A missing attribute quietly gives the fallback, while a malformed one gives it with an
    // error.
    float Number(const pugi::xml_node& node, const char* attribute, float fallback) {
        pugi::xml_attribute found = node.attribute(attribute);
        if (!found) {
            return fallback;
        }
        std::string_view text = TrimText(found.value());
        float value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use, so the end has to be compared
        // too: "1.5x" parses as 1.5 but stops at the x and is reported.
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            context.Error(std::string(attribute) + ": '" + found.value() + "' is not a number");
            return fallback;
        }
        return value;
    }

    glm::vec2 Pair(const pugi::xml_node& node, const char* attribute, glm::vec2 fallback) {
        pugi::xml_attribute found = node.attribute(attribute);
        if (!found) {
            return fallback;
        }
        glm::vec2 value = fallback;
        // The two floats of a vec2 lie side by side, so the parser can fill them as an array of
        // two.
        if (auto error = ParseNumbers(found.value(), &value[0], 2); !error.empty()) {
            context.Error(std::string(attribute) + ": " + error);
        }
        return value;
    }

    // Without the attribute the colour is 1 in all four channels.
    glm::vec4 Colour(const pugi::xml_node& node, const char* attribute) {
        pugi::xml_attribute found = node.attribute(attribute);
        glm::vec4 value(1);
        if (found) {
            if (auto error = ParseColor(found.value(), value); !error.empty()) {
                context.Error(std::string(attribute) + ": " + error);
            }
        }
        return value;
    }

    // Reports a missing name but still returns the empty text, so the caller can read on. The
    // first letter of `what` picks the article: "an attachment needs a name", "a bone needs a
    // name".
    std::string Name(const pugi::xml_node& node, const char* what) {
        std::string text = node.attribute("name").value();
        if (text.empty()) {
            context.Error(std::string(std::strchr("aeiou", what[0]) ? "an " : "a ") + what + " needs a name");
        }
        return text;
    }

    void ReadBone(const pugi::xml_node& node) {
        SkeletonData::Bone bone;
        bone.name = Name(node, "bone");
        if (skeleton.FindBone(bone.name) >= 0) {
            context.Error("bone '" + bone.name + "' is declared twice");
        }
        if (pugi::xml_attribute parent = node.attribute("parent")) {
            // The new bone is not in the list yet, so it cannot find itself or a later bone as
            // parent. A parent's index is therefore always lower than its child's, for example
            // root 0 and Body 1 with parent 0, and one pass from front to back meets parents
            // first.
            bone.parent = skeleton.FindBone(parent.value());
            if (bone.parent < 0) {
                context.Error(std::string("unknown parent bone '") + parent.value() + "' (parents come first)");
            }
        } else if (!skeleton.bones.empty()) {
            context.Error("only the first bone may lack a parent");
        }
        bone.x = Number(node, "x", 0);
        bone.y = Number(node, "y", 0);
        bone.rotation = Number(node, "rotation", 0);
        bone.scale = Pair(node, "scale", glm::vec2(1));
        skeleton.bones.push_back(std::move(bone));
    }

    void ReadSlot(const pugi::xml_node& node) {
        SkeletonData::Slot slot;
        slot.name = Name(node, "slot");
        if (skeleton.FindSlot(slot.name) >= 0) {
            context.Error("slot '" + slot.name + "' is declared twice");
        }
        slot.bone = skeleton.FindBone(node.attribute("bone").value());
        if (slot.bone < 0) {
            context.Error(std::string("unknown bone '") + node.attribute("bone").value() + "'");
            // The slot is kept on bone 0 despite the error, so that attachments and timelines
            // naming it do not raise errors of their own.
            slot.bone = 0;
        }
        slot.attachment = node.attribute("attachment").value();
        slot.color = Colour(node, "color");
        skeleton.slots.push_back(std::move(slot));
        slotLines.push_back(context.line);
        // Skins are indexed by slot, so those already read must grow with the slot list. A skin
        // read when there were two slots gets an empty third entry here when the third slot
        // arrives.
        for (auto& skin : skeleton.skins) {
            skin.slots.resize(skeleton.slots.size());
        }
    }

    void ReadSkin(const pugi::xml_node& node) {
        SkeletonData::Skin skin;
        skin.name = Name(node, "skin");
        if (skeleton.FindSkin(skin.name)) {
            context.Error("skin '" + skin.name + "' is declared twice");
        }
        // One list per slot known so far. FindSlot returns indices below this size, which keeps
        // the access at the end of the loop in range.
        skin.slots.resize(skeleton.slots.size());
        for (pugi::xml_node child : node.children("Attachment")) {
            context.At(child);
            int slot = skeleton.FindSlot(child.attribute("slot").value());
            if (slot < 0) {
                context.Error(std::string("unknown slot '") + child.attribute("slot").value() + "'");
                continue;
            }
            SkeletonData::Attachment attachment;
            attachment.name = Name(child, "attachment");
            attachment.sprite = child.attribute("sprite").value();
            if (attachment.sprite.empty()) {
                context.Error("attachment '" + attachment.name + "' names no sprite");
            }
            attachment.x = Number(child, "x", 0);
            attachment.y = Number(child, "y", 0);
            attachment.rotation = Number(child, "rotation", 0);
            attachment.scale = Pair(child, "scale", glm::vec2(1));
            attachment.size = Pair(child, "size", glm::vec2(1));
            attachment.color = Colour(child, "color");
            skin.slots[slot].push_back(std::move(attachment));
        }
        skeleton.skins.push_back(std::move(skin));
    }

    // Sets how the way from this key to the next is shaped. The ease is stored only for eased
    // keys, and an unknown name is reported and leaves the key linear. Ease::Unset counts as
    // unknown too, even if it can be found by name.
    void ReadKeyCurve(const pugi::xml_node& node, SkeletonData::Key& key) {
        std::string_view curve = node.attribute("curve").value();
        if (curve.empty() || curve == "linear") {
            key.interpolation = SkeletonData::Interpolation::Linear;
        } else if (curve == "stepped") {
            key.interpolation = SkeletonData::Interpolation::Stepped;
        } else if (auto ease = EaseFromName(curve); ease && *ease != Ease::Unset) {
            key.interpolation = SkeletonData::Interpolation::Eased;
            key.ease = *ease;
        } else {
            context.Error("unknown curve '" + std::string(curve) + "'");
        }
    }

    void ReadAnimation(const pugi::xml_node& node) {
        SkeletonData::Animation animation;
        animation.name = Name(node, "animation");
        if (skeleton.FindAnimation(animation.name)) {
            context.Error("animation '" + animation.name + "' is declared twice");
        }
        // The latest key time over all timelines of the animation, events included.
        float last = 0;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            context.At(child);
            std::string_view element = child.name();
            SkeletonData::Timeline timeline;
            // Chooses both the attribute to read and the list that `target` indexes: bones for
            // Rotate, Translate and Scale, slots for Attachment and Color. Events have no target
            // and skip the lookup.
            bool onBone = true;
            if (element == "Rotate") {
                timeline.kind = SkeletonData::TimelineKind::Rotate;
            } else if (element == "Translate") {
                timeline.kind = SkeletonData::TimelineKind::Translate;
            } else if (element == "Scale") {
                timeline.kind = SkeletonData::TimelineKind::Scale;
            } else if (element == "Attachment") {
                timeline.kind = SkeletonData::TimelineKind::Attachment;
                onBone = false;
            } else if (element == "Color") {
                timeline.kind = SkeletonData::TimelineKind::Color;
                onBone = false;
            } else if (element == "Events") {
                timeline.kind = SkeletonData::TimelineKind::Events;
            } else {
                context.Error("unknown timeline '" + std::string(element) + "'");
                continue;
            }
            if (timeline.kind != SkeletonData::TimelineKind::Events) {
                const char* attribute = onBone ? "bone" : "slot";
                std::string target = child.attribute(attribute).value();
                timeline.target = onBone ? skeleton.FindBone(target) : skeleton.FindSlot(target);
                if (timeline.target < 0) {
                    context.Error(std::string("unknown ") + attribute + " '" + target + "'");
                    continue;
                }
            }
            // Starts below zero so that a first key at 0 passes, and starts afresh for each
            // timeline. Equal times are allowed: 0, 0.3, 0.3 passes, while 0.3 followed by 0.2 is
            // reported. Negative times need their own test, as -0.5 is not below -1.
            float previous = -1;
            for (pugi::xml_node keyNode : child.children("Key")) {
                context.At(keyNode);
                float time = Number(keyNode, "time", 0);
                if (time < 0 || time < previous) {
                    context.Error("keys must come in time order, from 0 on");
                }
                previous = time;
                last = std::max(last, time);
                if (timeline.kind == SkeletonData::TimelineKind::Events) {
                    SkeletonData::Event event;
                    event.time = time;
                    event.name = Name(keyNode, "event");
                    // Read as a float and cut toward zero, so "2.7" becomes 2.
                    event.intValue = static_cast<int>(Number(keyNode, "int", 0));
                    event.floatValue = Number(keyNode, "float", 0);
                    event.stringValue = keyNode.attribute("string").value();
                    timeline.events.push_back(std::move(event));
                    // Events go to their own list and have no curve, so the key handling below is
                    // skipped.
                    continue;
                }
                SkeletonData::Key key;
                key.time = time;
                switch (timeline.kind) {
                case SkeletonData::TimelineKind::Rotate:
                    key.value.x = Number(keyNode, "angle", 0);
                    break;
                case SkeletonData::TimelineKind::Translate:
                    key.value = glm::vec4(Number(keyNode, "x", 0), Number(keyNode, "y", 0), 0, 0);
                    break;
                case SkeletonData::TimelineKind::Scale:
                    // Scale falls back to 1 where angles and positions fall back to 0, because it
                    // multiplies the setup pose: an axis left out stays as it was.
                    key.value = glm::vec4(Number(keyNode, "x", 1), Number(keyNode, "y", 1), 0, 0);
                    break;
                case SkeletonData::TimelineKind::Attachment:
                    // Read directly and not through Name, so a key without a name is accepted
                    // here.
                    key.name = keyNode.attribute("name").value();
                    // There is nothing between two names to blend, so the switch is always stepped
                    // and the `curve` attribute is not read for these keys.
                    key.interpolation = SkeletonData::Interpolation::Stepped;
                    break;
                case SkeletonData::TimelineKind::Color:
                    key.value = Colour(keyNode, "color");
                    break;
                // Not reached, since events left the loop body above; it keeps the switch
                // complete.
                case SkeletonData::TimelineKind::Events:
                    break;
                }
                if (timeline.kind != SkeletonData::TimelineKind::Attachment) {
                    ReadKeyCurve(keyNode, key);
                }
                timeline.keys.push_back(std::move(key));
            }
            animation.timelines.push_back(std::move(timeline));
        }
        // The keys moved the error position, so it returns to the animation before `duration` is
        // read.
        context.At(node);
        // The attribute can lengthen an animation but not cut it: with the last key at 0.4, a
        // duration of 1 gives 1 and a duration of 0.2 gives 0.4.
        animation.duration = std::max(last, Number(node, "duration", 0));
        skeleton.animations.push_back(std::move(animation));
    }

    SkeletonData& skeleton;
    BuildContext& context;
    // The line of each slot element, in step with `skeleton.slots`, for the attachment check at
    // the end of Root.
    std::vector<int> slotLines;
};

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Read(const std::string& text, const std::string& source,
                                                       std::vector<Diagnostic>& errors) {
    return ReadXmlAsset<SkeletonData>(text, source, errors, [](const pugi::xml_node& root, BuildContext& context) {
        auto skeleton = std::make_shared<SkeletonData>();
        // With a different root the children are not read at all, which avoids a run of follow-up
        // errors. The empty skeleton still goes back to ReadXmlAsset, next to the recorded error.
        if (std::string_view(root.name()) != "Skeleton") {
            context.Error("the root element must be Skeleton");
        } else {
            Reader(*skeleton, context).Root(root);
        }
        return skeleton;
    });
}

std::shared_ptr<const SkeletonData> SkeletonData::ReadFile(const std::string& path, std::vector<Diagnostic>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back({path, 0, "cannot open the file"});
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Read(buffer.str(), path, errors);
}

// Returns an error text, which is empty on success. Blank input is valid and clears the field. An
// unknown name leaves `out` null and returns a message, so a skeleton has to be on the shelf
// before a field that names it is parsed.
std::string FieldCodec<std::shared_ptr<const SkeletonData>>::Parse(std::string_view text,
                                                                   std::shared_ptr<const SkeletonData>& out,
                                                                   BuildContext&) {
    std::string_view name = TrimText(text);
    if (name.empty()) {
        out = nullptr;
        return {};
    }
    out = SkeletonShelf::Instance().Find(name);
    if (!out) {
        return "no skeleton named '" + std::string(name) + "' is loaded";
    }
    return {};
}

} // namespace zorvan
