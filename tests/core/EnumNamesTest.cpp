/*
 * Checks enums declared through macros that also record their member names, so that values convert
 * to text and back. The enums declared first feed both tests: one covers lookups and their
 * failures, the other compares the recorded values with those the compiler assigned.
 */
#include "core/EnumNames.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

ZORVAN_ENUM(Sort, int, Rarity = 1, Level, Cost, GainTime);
// Mixes the forms the macro must follow: a negative start, hex, an implied value (Next is 0x10 + 1
// = 17), an alias, a value too big for 32 bits, and a trailing comma.
ZORVAN_ENUM(Mixed, std::int64_t, Low = -2, Zero = 0, Hex = 0x10, Next, Alias = Hex, Big = 5'000'000'000, );

struct Holder {
    ZORVAN_NESTED_ENUM(State, std::uint8_t, Idle, InProgress, Complete);
};

TEST(EnumNames, BothWays) {
    EXPECT_EQ(static_cast<int>(Sort::Level), 2);
    EXPECT_EQ(EnumToString(Sort::Level), "Level");
    EXPECT_EQ(EnumFromName<Sort>("GainTime"), Sort::GainTime);
    EXPECT_EQ(EnumFromName<Sort>("gaintime", true), Sort::GainTime);
    EXPECT_EQ(EnumFromName<Sort>("gaintime"), std::nullopt);
    EXPECT_EQ(EnumFromName<Sort>(""), std::nullopt);
    // A value without a member turns into its decimal digits here, while EnumName below yields an
    // empty result.
    EXPECT_EQ(EnumToString(static_cast<Sort>(42)), "42");
    EXPECT_FALSE(EnumName(static_cast<Sort>(0)));
    EXPECT_TRUE(EnumIsDefined(Sort::Cost));
    EXPECT_EQ(EnumMembers<Sort>().size(), 4u);

    EXPECT_EQ(EnumToString(Holder::State::Complete), "Complete");
    EXPECT_EQ(EnumFromName<Holder::State>("InProgress"), Holder::State::InProgress);
}

TEST(EnumNames, ValuesMatchWhatTheCompilerGave) {
    static_assert(static_cast<std::int64_t>(Mixed::Next) == 0x11);
    constexpr std::int64_t expected[] = {
        static_cast<std::int64_t>(Mixed::Low),   static_cast<std::int64_t>(Mixed::Zero),
        static_cast<std::int64_t>(Mixed::Hex),   static_cast<std::int64_t>(Mixed::Next),
        static_cast<std::int64_t>(Mixed::Alias), static_cast<std::int64_t>(Mixed::Big)};
    auto members = EnumMembers<Mixed>();
    // Must stop the test on a mismatch, because the loop indexes expected by the member count.
    ASSERT_EQ(members.size(), std::size(expected));
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].value, expected[i]) << members[i].name;
    }
    // An alias shares its value: the first member of that value names it.
    EXPECT_EQ(EnumToString(Mixed::Alias), "Hex");
    EXPECT_EQ(EnumFromName<Mixed>("Alias"), Mixed::Hex);
}

} // namespace
} // namespace zorvan
