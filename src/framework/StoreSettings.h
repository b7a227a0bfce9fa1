#pragma once

#include <string>

namespace zorvan {

/// The settings of the in-app purchase service.
namespace StoreSettings {

/// The key the local store signs its receipts with ("PurchaseReceiptKey"); empty when the settings name none, and
/// the local store then sells nothing.
const std::string& ReceiptKey();

} // namespace StoreSettings

} // namespace zorvan
