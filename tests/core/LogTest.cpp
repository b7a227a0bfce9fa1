/*
 * Feeds Log through a capturing sink: Info and Error arrive formatted, Debug doesn't arrive, and
 * Error alone raises the count, which is reset at both ends because it outlives the test.
 */
#include "core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvan {

TEST(Log, CountsErrorsAndFeedsTheSink) {
    Log::ResetErrorCount();
    std::vector<std::string> seen;
    Log::SetSink([&](LogLevel, std::string_view message) { seen.emplace_back(message); });
    Log::Info("plain {}", 1);
    Log::Error("broken {}", "thing");
    Log::Debug("hidden");
    // The sink refers to the local vector and must go before it does.
    Log::SetSink({});
    EXPECT_EQ(Log::ErrorCount(), 1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], "broken thing");
    Log::ResetErrorCount();
}

} // namespace zorvan
