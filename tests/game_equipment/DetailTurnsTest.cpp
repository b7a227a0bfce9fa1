/*
 * Runs the sequence from FaceTurns on two canvas groups and samples both alphas over one round and
 * into the next. Each fade takes 1.5 s and a round opens with a one-second hold: the face fades
 * from 1.0 to 2.5 s, and the other group is full at 4.0 and gone by 5.5.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/equipment/EquipmentDetail.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

TEST(EquipmentDetailTurns, TheFaceAndTheKindFadeInTurnWithOneSecondBeforeEachRound) {
    ManualClock clock;
    World world{clock};
    auto& face = world.CreateObject("Face").AddComponent<CanvasGroup>();
    auto& type = world.CreateObject("Type").AddComponent<CanvasGroup>();
    face.SetAlpha(1);
    type.SetAlpha(0);
    world.RunFrame();
    Sequence turns = EquipmentDetail::FaceTurns(face, type);
    struct Sample {
        double at;
        float face;
        float type;
    };
    // Each frame moves the manual clock on by a thirtieth of a second.
    double now = 0;
    for (Sample sample :
         {Sample{1.0, 1, 0}, Sample{1.75, 0.5f, 0}, Sample{2.5, 0, 0}, Sample{4.0, 0, 1}, Sample{4.75, 0, 0.5f},
          Sample{5.5, 0, 0}, Sample{7.0, 1, 0}, Sample{7.9, 1, 0}, Sample{9.5, 0, 0}}) {
        // The small margin stops rounding in the summed thirtieths from adding a frame past the
        // sample.
        for (; now < sample.at - 1e-6; now += 1.0 / 30) {
            world.RunFrame();
        }
        EXPECT_NEAR(face.Alpha(), sample.face, 0.05) << "face at " << sample.at << " s";
        EXPECT_NEAR(type.Alpha(), sample.type, 0.05) << "kind at " << sample.at << " s";
    }
    turns.Kill();
}

} // namespace
} // namespace zorvan
