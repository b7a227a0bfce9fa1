/*
 * Copies three login bonus ids between memory and the preference store. Initialize has to run
 * before the fields are read, as they are 0 until then; a missing key also gives 0.
 */
#include "data/state/port/LoginBonusPersistentData.h"

namespace zorvan {

void LoginBonusPersistentData::Initialize() {
    loginBonus_Id1 = store->GetInt(LOGINBONUS_1, 0);
    loginBonus_Id2 = store->GetInt(LOGINBONUS_2, 0);
    loginBonus_Id3 = store->GetInt(LOGINBONUS_3, 0);
}

void LoginBonusPersistentData::Save() {
    store->SetInt(LOGINBONUS_1, loginBonus_Id1);
    store->SetInt(LOGINBONUS_2, loginBonus_Id2);
    store->SetInt(LOGINBONUS_3, loginBonus_Id3);
    store->Save();
}

void LoginBonusPersistentData::Reset() {
    store->SetInt(LOGINBONUS_1, 0);
    store->SetInt(LOGINBONUS_2, 0);
    store->SetInt(LOGINBONUS_3, 0);
    store->Save();
}

} // namespace zorvan
