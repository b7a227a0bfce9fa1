#pragma once

#include "ui/animation/SceneFlags.h"

#include <vector>

namespace zorvan::testing {

/// The scene manager's flags as plain fields, installed as the interface layer's flags while the object lives.
struct FakeSceneFlags final : SceneFlags {
    bool animating = false;
    bool changing = false;
    std::vector<bool> stack;

    FakeSceneFlags() {
        SetSource([this] { return this; });
    }
    ~FakeSceneFlags() override { SetSource({}); }
    FakeSceneFlags(const FakeSceneFlags&) = delete;
    FakeSceneFlags& operator=(const FakeSceneFlags&) = delete;

    bool IsAnimating() const override { return animating; }
    void SetAnimating(bool value) override { animating = value; }
    bool IsChangeScreenProcessing() const override { return changing; }
    std::vector<bool>& animationStack() override { return stack; }
};

} // namespace zorvan::testing
