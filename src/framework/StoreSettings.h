#pragma once

#include <string>

namespace zorvan {

/// The settings of the in-app purchase service.
namespace StoreSettings {

/// Where the local store sells ("PurchaseStoreUrl"); empty when the settings name none, and the local store then
/// sells nothing.
const std::string& Url();

/// The device's user on the store ("PurchaseStoreUserId"), which the Amazon store reports.
const std::string& UserId();

} // namespace StoreSettings

} // namespace zorvan
