#pragma once

#include "core/DateTime.h"
#include "protocol/player/mail.pb.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// The present box: every mail of the last fetch and those received since, split into presents not yet received
/// and the history. The lists share their mail objects.
class MailWorkData {
public:
    using Mail = std::shared_ptr<proto::MailInfo>;

    std::vector<Mail> allMailList;
    std::vector<Mail> mailList;
    std::vector<Mail> historyList;
    /// Local time of the last fetch; far in the past at first, so that the first opening fetches.
    DateTime lastUpdateTime = DateTime::MinValue();

    /// Splits `allMailList` by receive time, keeping its order.
    void UpDateCategoryList();
    /// Moves the present (the last of that id) to the history, received now. An id that is not a present held
    /// here changes nothing: the next fetch brings that mail with its receive time.
    void OnOpenMail(int32_t id);
};

/// The expiry line of a present with `remaining` seconds left: days, else hours, else minutes, else seconds, each
/// truncated, or the expired text.
std::string PresentExpiryText(int64_t remaining);
/// Newest sent first; equal times keep their order when used with a stable sort. The times are compared whole, so
/// that mails sent more than 68 years apart still sort right.
bool NewerMailFirst(const MailWorkData::Mail& a, const MailWorkData::Mail& b);

} // namespace zorvan
