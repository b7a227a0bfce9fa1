#pragma once

#include "platform/PreferenceStore.h"

#include <cstdint>
#include <string_view>

namespace zorvan {

/// The login bonuses granted by the last login that reached the start-up data, kept until the port begins to show
/// them, so that a login that never reached the port shows them at the next one. 0 is none.
class LoginBonusPersistentData {
public:
    static constexpr std::string_view LOGINBONUS_1 = "LOGINBONUS_1";
    static constexpr std::string_view LOGINBONUS_2 = "LOGINBONUS_2";
    static constexpr std::string_view LOGINBONUS_3 = "LOGINBONUS_3";

    explicit LoginBonusPersistentData(PreferenceStore& store) : store(&store) {}

    int32_t loginBonus_Id1 = 0;
    int32_t loginBonus_Id2 = 0;
    int32_t loginBonus_Id3 = 0;

    void Initialize();
    void Save();
    /// Stores 0 under the three keys; the fields keep their values.
    void Reset();

private:
    PreferenceStore* store;
};

} // namespace zorvan
