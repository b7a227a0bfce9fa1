/*
 * Builds clips from their XML and resolves the clip names written in template fields. Read hands
 * the root element to FromNode, which parses the attributes, then the curves and events, and
 * reports problems to the context as it goes. The field codec at the end takes a different path:
 * it parses no XML but looks a name up among the clips already on the shelf.
 */
#include "engine/animation/AnimClip.h"

#include <algorithm>

namespace zorvan {

std::shared_ptr<AnimClip> AnimClip::FromNode(const pugi::xml_node& node, BuildContext& context) {
    context.At(node);
    if (std::string_view(node.name()) != "Clip") {
        context.Error("a clip must be a Clip element");
        return nullptr;
    }
    auto clip = std::make_shared<AnimClip>();
    // Errors below are collected rather than returned at once, so one load reports as many as
    // possible. The count taken here tells at the end whether this clip added one; errors already
    // in the context from elsewhere don't count against it.
    size_t before = context.diagnostics.size();
    clip->name = node.attribute("name").value();
    if (clip->name.empty()) {
        context.Error("a clip needs a name");
    }
    std::optional<float> length;
    if (pugi::xml_attribute attribute = node.attribute("length")) {
        double value = 0;
        if (auto error = ParseNumber(attribute.value(), value); !error.empty() || value < 0) {
            context.Error("length: " + (error.empty() ? std::string("must not be negative") : error));
        }
        length = static_cast<float>(value);
    }
    if (pugi::xml_attribute attribute = node.attribute("loop")) {
        if (auto error = FieldCodec<bool>::Parse(attribute.value(), clip->loop, context); !error.empty()) {
            context.Error("loop: " + error);
        }
    }
    // The latest key or event time seen so far, which becomes the length when the attribute is
    // absent.
    float last = 0;
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        // Moves the error position to the child, so that messages about its attributes point there
        // and not at the clip.
        context.At(child);
        std::string_view element = child.name();
        if (element == "Curve") {
            Channel channel;
            channel.path = child.attribute("path").value();
            channel.property = child.attribute("property").value();
            if (channel.property.empty()) {
                context.Error("a curve needs a property");
            }
            if (auto error = Curve::Parse(child.attribute("keys").value(), channel.curve); !error.empty()) {
                context.Error("keys: " + error);
            }
            last = std::max(last, channel.curve.EndTime());
            clip->channels.push_back(std::move(channel));
        } else if (element == "Event") {
            ClipEvent event;
            double time = 0;
            if (auto error = ParseNumber(child.attribute("time").value(), time); !error.empty() || time < 0) {
                context.Error("time: " + (error.empty() ? std::string("must not be negative") : error));
            }
            event.time = static_cast<float>(time);
            event.function = child.attribute("function").value();
            event.argument = child.attribute("argument").value();
            if (event.function.empty()) {
                context.Error("an event needs a function");
            }
            last = std::max(last, event.time);
            clip->events.push_back(std::move(event));
        } else {
            context.Error("unknown element '" + std::string(element) + "' in a clip");
        }
    }
    // A given length wins even if it is shorter than the content. Without one, curves ending at
    // 0.5 and an event at 0.7 make a clip of 0.7 seconds; a clip with neither has length 0.
    clip->length = length ? *length : last;
    // Stable, so events with equal times keep their order in the file and fire in that order.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return context.diagnostics.size() == before ? clip : nullptr;
}

std::shared_ptr<const AnimClip> AnimClip::Read(const std::string& text, const std::string& source,
                                               std::vector<Diagnostic>& errors) {
    return ReadXmlAsset<AnimClip>(text, source, errors, [](const pugi::xml_node& root, BuildContext& context) {
        return FromNode(root, context);
    });
}

std::string FieldCodec<std::shared_ptr<const AnimClip>>::Parse(std::string_view text,
                                                               std::shared_ptr<const AnimClip>& out, BuildContext&) {
    std::string_view name = TrimText(text);
    // An empty name is a valid way to say "no clip" and yields null without an error. The lookup
    // happens now, so a named clip must be on the shelf before the template that uses it is
    // parsed.
    out = name.empty() ? nullptr : ClipShelf::Instance().Find(name);
    if (!name.empty() && !out) {
        return "no clip named '" + std::string(name) + "' is loaded";
    }
    return {};
}

} // namespace zorvan
