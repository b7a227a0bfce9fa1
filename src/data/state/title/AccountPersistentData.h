#pragma once

#include "platform/PreferenceStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

/// A store purchase that the store reported and the server has not settled yet.
struct RestoredIAPInfo {
    int32_t shopId = 0;
    int32_t shopTableId = 0;
    /// The store receipt as the store gave it.
    std::string receipt;

    /// {"shopId":..,"shopTableId":..,"receipt":".."}, members in this order, no white space.
    std::string ToJson() const;
    /// None for a text that is not such an object.
    static std::optional<RestoredIAPInfo> FromJson(std::string_view text);

    bool operator==(const RestoredIAPInfo&) const = default;
};

/// Who the player is on this device and which downloads it holds: the login, the handover name and Twitter id,
/// the versions of the master database, the packages and the ship assets, the title's one-time markers, a server
/// address override and an unsettled purchase. Everything lives in the protected store; what is stored changes only
/// through the saving operations, each of which commits the store at once. The password is never kept.
class AccountPersistentData {
public:
    static constexpr std::string_view ACCOUNT_DATA_ID = "ACCOUNT_DATA_ID";
    static constexpr std::string_view ACCOUNT_DATA_TOKEN = "ACCOUNT_DATA_TOKEN";
    static constexpr std::string_view ACCOUNT_NAME = "ACCOUNT_NAME";
    static constexpr std::string_view TWITTER_ID = "TWITTER_ID";
    static constexpr std::string_view RES_VERSION = "RES_VERSION";
    static constexpr std::string_view INFO_POPUP_LAST_SHOW_DATE = "INFO_POPUP_LAST_SHOW_DATE";
    static constexpr std::string_view HOST_IP = "HOST_IP";
    static constexpr std::string_view MASTER_DATA_VERSION = "MASTER_DATA_VERSION";
    static constexpr std::string_view SHIP_VERSION = "SHIP_VERSION";
    static constexpr std::string_view RESTORED_IAP_INFO = "RESTORED_IAP_INFO";
    static constexpr std::string_view READ_AGREEMENT_KEY = "READ_AGREEMENT_KEY";
    /// Set while a stored account that could not be read waits for the player's choice between a handover and a
    /// new account; it goes once a login is stored.
    static constexpr std::string_view ACCOUNT_UNREADABLE = "ACCOUNT_UNREADABLE";

    explicit AccountPersistentData(PreferenceStore& protectedStore) : store(&protectedStore) {}

    std::string id;
    /// Empty means no account yet.
    std::string token;
    int32_t resVersion = 0;
    std::string accountName;
    std::string twitterId;
    std::string infoPopupLastShowDate;
    std::string hostIP;
    std::string masterDataVersion;
    std::string shipVersion;
    bool readAgreement = false;
    std::optional<RestoredIAPInfo> restoredIAPInfo;

    void Initialize();
    /// The stored account was there but could not be read (a damaged or cut file, a lost install key), at this
    /// start or an earlier one, and no login has been stored since: the device holds no login now, though the
    /// player may have one.
    bool StoreUnreadable() const { return storeUnreadable; }
    /// Writes every value but the purchase, then commits.
    void Save();
    void Clear();
    void SaveIdToken(const std::string& newId, const std::string& newToken);
    void SaveTwitterId();
    void SaveResVersion();
    void SaveMasterdataVersion(const std::string& version);
    /// The given text, or with none the number of owned ships.
    void SaveShipVersion(const std::optional<std::string>& version);
    void SaveInfoPopupShowDate(const std::string& dateString);
    void SaveHostIP(const std::string& ip);
    void SaveIAPInfo(const RestoredIAPInfo& info);
    void ClearIAPInfo();
    void SaveReadAgreement();

private:
    void Commit();
    /// Drops the unreadable mark once a login is held again.
    void SettleUnreadable();

    PreferenceStore* store;
    bool storeUnreadable = false;
};

} // namespace zorvan
