/*
 * Mirrors the account's login data, versions and settings between memory and the preference store,
 * and keeps one unsettled purchase there as JSON. Initialize has to run first, because Save writes
 * the fields as they stand and would put blanks over the stored values. The narrower save methods
 * write their own value and commit at once. When the store turns out unreadable, a mark is stored
 * that lasts until a save made while a token is present.
 */
#include "data/state/title/AccountPersistentData.h"

#include "core/Log.h"
#include "data/state/WorkDataManager.h"

#include <nlohmann/json.hpp>

namespace zorvan {

std::string RestoredIAPInfo::ToJson() const {
    nlohmann::ordered_json json;
    json["shopId"] = shopId;
    json["shopTableId"] = shopTableId;
    json["receipt"] = receipt;
    // Writes compact text. Invalid UTF-8 is replaced, where the library's default handler would
    // throw and the purchase would not be stored.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<RestoredIAPInfo> RestoredIAPInfo::FromJson(std::string_view text) {
    // With exceptions switched off, malformed text comes back as a discarded value, which is
    // tested next.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    auto shopId = json.find("shopId");
    auto shopTableId = json.find("shopTableId");
    auto receipt = json.find("receipt");
    // Each key must be present with its exact kind: a shopId of "12" or 1.5 rejects the whole
    // record, so the conversions below do not throw.
    if (shopId == json.end() || !shopId->is_number_integer() || shopTableId == json.end() ||
        !shopTableId->is_number_integer() || receipt == json.end() || !receipt->is_string()) {
        return std::nullopt;
    }
    return RestoredIAPInfo{shopId->get<int32_t>(), shopTableId->get<int32_t>(), receipt->get<std::string>()};
}

void AccountPersistentData::Commit() {
    store->Save();
}

// Drops the unreadable mark once an account exists again. The deletion is not committed here, so
// callers must commit afterwards.
void AccountPersistentData::SettleUnreadable() {
    if (storeUnreadable && !token.empty()) {
        storeUnreadable = false;
        store->DeleteKey(ACCOUNT_UNREADABLE);
    }
}

void AccountPersistentData::Initialize() {
    id = store->GetString(ACCOUNT_DATA_ID);
    token = store->GetString(ACCOUNT_DATA_TOKEN);
    accountName = store->GetString(ACCOUNT_NAME);
    twitterId = store->GetString(TWITTER_ID);
    resVersion = store->GetInt(RES_VERSION, 0);
    infoPopupLastShowDate = store->GetString(INFO_POPUP_LAST_SHOW_DATE);
    hostIP = store->GetString(HOST_IP);
    masterDataVersion = store->GetString(MASTER_DATA_VERSION);
    shipVersion = store->GetString(SHIP_VERSION);
    readAgreement = store->GetBool(READ_AGREEMENT_KEY, false);
    // The stored mark is read before the store's own state, so a mark from an earlier start still
    // counts when the store is readable this time.
    storeUnreadable = store->GetBool(ACCOUNT_UNREADABLE, false);
    if (store->Unreadable() && !storeUnreadable) {
        // Marked at once: the player may quit at the question, and the next start must ask again rather than make
        // a new account over the one that was lost.
        storeUnreadable = true;
        store->SetBool(ACCOUNT_UNREADABLE, true);
        Commit();
    }
    // Reset first, so that a repeated call does not keep a purchase that is no longer stored.
    restoredIAPInfo.reset();
    const std::string purchase = store->GetString(RESTORED_IAP_INFO);
    if (!purchase.empty()) {
        restoredIAPInfo = RestoredIAPInfo::FromJson(purchase);
        if (!restoredIAPInfo) {
            // Left as it is: it may be the only copy of a paid receipt.
            Log::Warning("[Account] The stored unsettled purchase cannot be read; it is left in the store");
        }
    }
}

// Writes the account fields but not the purchase, so text that Initialize could not read survives
// an ordinary save.
void AccountPersistentData::Save() {
    store->SetString(ACCOUNT_DATA_ID, id);
    store->SetString(ACCOUNT_DATA_TOKEN, token);
    store->SetString(ACCOUNT_NAME, accountName);
    store->SetString(TWITTER_ID, twitterId);
    store->SetString(MASTER_DATA_VERSION, masterDataVersion);
    store->SetString(SHIP_VERSION, shipVersion);
    store->SetString(HOST_IP, hostIP);
    store->SetString(INFO_POPUP_LAST_SHOW_DATE, infoPopupLastShowDate);
    store->SetInt(RES_VERSION, resVersion);
    store->SetBool(READ_AGREEMENT_KEY, readAgreement);
    // Runs before the commit so that the removal of the mark is part of it.
    SettleUnreadable();
    Commit();
}

void AccountPersistentData::Clear() {
    id.clear();
    token.clear();
    accountName.clear();
    twitterId.clear();
    infoPopupLastShowDate.clear();
    hostIP.clear();
    masterDataVersion.clear();
    shipVersion.clear();
    resVersion = 0;
    readAgreement = false;
    restoredIAPInfo.reset();
    // Save does not touch the purchase key, so it needs its own write here.
    store->SetString(RESTORED_IAP_INFO, "");
    // The token is empty by now, so an unreadable mark outlives the clearing.
    Save();
}

void AccountPersistentData::SaveIdToken(const std::string& newId, const std::string& newToken) {
    id = newId;
    token = newToken;
    store->SetString(ACCOUNT_DATA_ID, id);
    store->SetString(ACCOUNT_DATA_TOKEN, token);
    // With an empty new token the unreadable mark stays.
    SettleUnreadable();
    Commit();
}

// Takes no argument: the caller sets twitterId first, and this stores its current value.
// SaveResVersion works the same way with resVersion.
void AccountPersistentData::SaveTwitterId() {
    store->SetString(TWITTER_ID, twitterId);
    Commit();
}

void AccountPersistentData::SaveResVersion() {
    store->SetInt(RES_VERSION, resVersion);
    Commit();
}

void AccountPersistentData::SaveMasterdataVersion(const std::string& version) {
    masterDataVersion = version;
    store->SetString(MASTER_DATA_VERSION, masterDataVersion);
    Commit();
}

void AccountPersistentData::SaveShipVersion(const std::optional<std::string>& version) {
    if (version) {
        shipVersion = *version;
    } else {
        // Without a given version, the number of owned ships serves as one: 42 ships give "42",
        // and missing ship data gives "0".
        auto* work = WorkDataManager::instance();
        size_t owned = work && work->shipWorkData ? work->shipWorkData->shipDic.size() : 0;
        shipVersion = std::to_string(owned);
    }
    store->SetString(SHIP_VERSION, shipVersion);
    Commit();
}

void AccountPersistentData::SaveInfoPopupShowDate(const std::string& dateString) {
    infoPopupLastShowDate = dateString;
    store->SetString(INFO_POPUP_LAST_SHOW_DATE, infoPopupLastShowDate);
    Commit();
}

void AccountPersistentData::SaveHostIP(const std::string& ip) {
    hostIP = ip;
    store->SetString(HOST_IP, hostIP);
    Commit();
}

// There is room for one purchase, so a new one replaces the one held before, in memory and in the
// store.
void AccountPersistentData::SaveIAPInfo(const RestoredIAPInfo& info) {
    restoredIAPInfo = info;
    store->SetString(RESTORED_IAP_INFO, info.ToJson());
    Commit();
}

void AccountPersistentData::ClearIAPInfo() {
    restoredIAPInfo.reset();
    store->SetString(RESTORED_IAP_INFO, "");
    // Save rather than Commit, so the other account fields are written along with the cleared
    // purchase.
    Save();
}

void AccountPersistentData::SaveReadAgreement() {
    readAgreement = true;
    store->SetBool(READ_AGREEMENT_KEY, true);
    Commit();
}

} // namespace zorvan
