#pragma once

#include "engine/animation/common/AnimatedProperties.h"
#include "engine/animation/model/LayeredModelData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// One layer of a posed layered model, ready to be drawn into the model's picture.
struct LayeredPartDraw {
    std::string sprite;
    /// A quad of `size` around the part's origin, placed in the world through the object's transform.
    glm::mat4 world{1};
    glm::vec2 size{1};
    float opacity = 1;
    int order = 0;
};

/// Poses a layered model on its object once per frame, after the frame's updates (so an animator on the same
/// object has set its values): a playing motion drives the parameters it has curves for, expressions pull their
/// parameters towards their values by their weights, breathing and blinking run by themselves, and then every
/// part takes the shape its deformers give it.
///
/// An animator's clips reach it as "LayeredModel.param.NAME" and "LayeredModel.expression.NAME"; an expression
/// weight set that way or by `SetExpression` is the target that the shown weight eases to in `expressionFade`.
class LayeredModel : public Component, public AnimatedProperties {
public:
    std::shared_ptr<const LayeredModelData> model;
    bool autoBreath = true;
    bool autoBlink = true;
    /// Seconds for an expression weight to reach its target.
    float expressionFade = 0.2f;

    /// Back to the model's defaults, no motion, no expression. Runs by itself when the component wakes and whenever
    /// `model` was changed since.
    void Reset();
    bool Valid() const { return model != nullptr; }
    /// Resets when `model` was changed since the last reset.
    void Sync() {
        if (model != active) {
            Reset();
        }
    }

    /// Clamped to the parameter's range; false for an unknown name.
    bool SetParameter(std::string_view name, float value);
    /// The value after the last pose; 0 for an unknown name.
    float Parameter(std::string_view name) const;

    /// Makes `name` the one expression shown (its target weight 1, every other 0); false for an unknown name.
    bool SetExpression(std::string_view name);
    bool SetExpressionWeight(std::string_view name, float weight);
    float ExpressionWeight(std::string_view name) const;

    bool PlayMotion(std::string_view name);
    void StopMotion() { motion = -1; }
    bool IsMotionPlaying() const { return motion >= 0; }

    /// Poses the model as `seconds` have passed.
    void Advance(float seconds);
    std::vector<LayeredPartDraw> DrawItems() const;

    bool SetAnimatedValue(std::string_view property, float value) override;
    std::optional<float> AnimatedValue(std::string_view property) const override;

    static void Reflect(TypeBuilder<LayeredModel>& type);

protected:
    void Awake() override { Reset(); }
    void LateUpdate() override;

private:
    struct PartPose {
        glm::mat3 world{1};
        float opacity = 1;
        std::string sprite;
    };

    float NextBlinkIn();

    /// The model the state was built from.
    std::shared_ptr<const LayeredModelData> active;
    std::vector<float> base;
    std::vector<float> shown;
    std::vector<float> targetWeights;
    std::vector<float> weights;
    std::vector<PartPose> poses;
    int motion = -1;
    float motionTime = 0;
    float clock = 0;
    float blinkAt = 0;
    float blinkStart = -1;
    uint32_t randomState = 0x9E3779B9u;
};

} // namespace zorvan
