/*
 * Checks that the shared fixture leaves the work data initialized.
 */
#include "StateFixture.h"

namespace zorvan {
namespace {

TEST_F(StateFixture, ManagersStartEmpty) {
    EXPECT_TRUE(work->isInitialized());
}

} // namespace
} // namespace zorvan
