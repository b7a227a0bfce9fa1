#pragma once

#include "engine/animation/common/AssetShelf.h"
#include "engine/animation/common/Curve.h"
#include "engine/animation/common/XmlAsset.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/FieldCodec.h"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// Keyframed values of an object and its children over time, with named events. A clip is its own XML file
/// (".clip") or sits inside an animator graph:
///
///   <Clip name="fade_in" length="0.5" loop="false">
///     <Curve path="Panel" property="CanvasGroup.alpha" keys="0,0; 0.5,1"/>
///     <Curve path="" property="position.y" keys="0,-20; 0.5,0"/>
///     <Event time="0.5" function="OnInAnimationFinished" argument=""/>
///   </Clip>
///
/// `path` leads from the animated object to the one changed ("" for itself). `property` is "active", "position.x",
/// "rotation.z" (local Euler degrees), "scale.y", or "Type.field" with an optional ".x"/".y"/".z"/".w" or
/// ".r"/".g"/".b"/".a" for a component of that registered type. Without `length` a clip lasts to its last key or
/// event. An event calls the method of that name, with the argument when one is given, on every component of the
/// animated object that declares it.
class AnimClip {
public:
    struct Channel {
        std::string path;
        std::string property;
        Curve curve;
    };
    struct ClipEvent {
        float time = 0;
        std::string function;
        std::string argument;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Channel> channels;
    /// In time order.
    std::vector<ClipEvent> events;

    /// Reads a `Clip` element; null after an error, which goes to `context`.
    static std::shared_ptr<AnimClip> FromNode(const pugi::xml_node& node, BuildContext& context);
    static std::shared_ptr<const AnimClip> Read(const std::string& text, const std::string& source,
                                                std::vector<Diagnostic>& errors);
};

using ClipShelf = AssetShelf<AnimClip>;

template <>
struct FieldCodec<std::shared_ptr<const AnimClip>> {
    static std::string Parse(std::string_view text, std::shared_ptr<const AnimClip>& out, BuildContext&);
};

} // namespace zorvan
