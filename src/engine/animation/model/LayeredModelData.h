#pragma once

#include "engine/animation/common/AssetShelf.h"
#include "engine/animation/common/Curve.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/FieldCodec.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// A character drawn as layered flat parts (hair behind, body, arms, head, eyes, mouth, hair in front) that bend
/// with named parameters: breathing, blinking, the angle of the head, the weights of her expressions. Read from
/// XML (".figure"):
///
///   <Figure name="ship1001">
///     <Parameter name="headAngle" min="-30" max="30" value="0"/>
///     <Part name="head" parent="body" sprite="ship/1001/head" x="0" y="1.2" size="1,1" order="3">
///       <Deform parameter="headAngle">
///         <Key value="-30" rotation="-8" x="-0.02"/><Key value="30" rotation="8" x="0.02"/>
///       </Deform>
///     </Part>
///     <Expression name="Happy"><Set parameter="mouthOpen" value="0.6"/></Expression>
///     <Motion name="idle" length="4" loop="true"><Curve parameter="headAngle" keys="0,0; 2,5; 4,0"/></Motion>
///     <Breath parameter="breath" period="3.5"/>
///     <Blink parameter="eyeOpen" interval="4" duration="0.15"/>
///   </Figure>
///
/// Parts come parent first; `order` sorts the drawing (equal orders keep file order). A deformer moves its part by
/// the parameter's value, interpolating between its keys: `x`, `y` and `rotation` (degrees) add up over a part's
/// deformers, `scaleX`, `scaleY` and `opacity` multiply, and a key's `sprite` replaces the picture from that key's
/// value on.
class LayeredModelData {
public:
    struct Parameter {
        std::string name;
        float min = 0;
        float max = 1;
        float value = 0;
    };
    struct DeformKey {
        float value = 0;
        glm::vec2 offset{0};
        float rotation = 0;
        glm::vec2 scale{1};
        float opacity = 1;
        std::string sprite;
    };
    struct Deformer {
        int parameter = 0;
        /// In increasing value.
        std::vector<DeformKey> keys;
    };
    struct Part {
        std::string name;
        int parent = -1;
        std::string sprite;
        glm::vec2 position{0};
        float rotation = 0;
        glm::vec2 scale{1};
        glm::vec2 size{1};
        int order = 0;
        std::vector<Deformer> deformers;
    };
    struct Expression {
        std::string name;
        std::vector<std::pair<int, float>> values;
    };
    struct Motion {
        std::string name;
        float length = 0;
        bool loop = false;
        std::vector<std::pair<int, Curve>> curves;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<Part> parts;
    std::vector<Expression> expressions;
    std::vector<Motion> motions;
    /// The parameters that breathe and blink by themselves; -1 when the model has none.
    int breathParameter = -1;
    float breathPeriod = 3.5f;
    int blinkParameter = -1;
    float blinkInterval = 4;
    float blinkDuration = 0.15f;

    int FindParameter(std::string_view parameterName) const;
    int FindPart(std::string_view partName) const;
    int FindExpression(std::string_view expressionName) const;
    int FindMotion(std::string_view motionName) const;

    static std::shared_ptr<const LayeredModelData> Read(const std::string& text, const std::string& source,
                                                        std::vector<Diagnostic>& errors);
};

using LayeredModelShelf = AssetShelf<LayeredModelData>;

template <>
struct FieldCodec<std::shared_ptr<const LayeredModelData>> {
    static std::string Parse(std::string_view text, std::shared_ptr<const LayeredModelData>& out, BuildContext&);
};

} // namespace zorvan
