/*
 * Splits mails into presents and history by whether a receive time is set, and moves one across
 * when it is opened. UpDateCategoryList rebuilds the two lists from allMailList, so OnOpenMail
 * updates all three and stamps the shared mail object, which keeps a later rebuild in agreement.
 */
#include "data/state/shop/MailWorkData.h"

#include "core/Format.h"
#include "core/Log.h"
#include "data/UILanguage.h"
#include "framework/Utility.h"

#include <algorithm>

namespace zorvan {

void MailWorkData::UpDateCategoryList() {
    mailList.clear();
    historyList.clear();
    for (const Mail& mail : allMailList) {
        (mail->receivetime() == 0 ? mailList : historyList).push_back(mail);
    }
}

void MailWorkData::OnOpenMail(int32_t id) {
    auto found = std::find_if(mailList.rbegin(), mailList.rend(), [&](const Mail& mail) { return mail->id() == id; });
    if (found == mailList.rend()) {
        Log::Warning("[MailWorkData] Mail {} is not among the presents held; the history is left", id);
        return;
    }
    // Copied before the erase, which invalidates the iterator.
    Mail mail = *found;
    // base() points one past the element a reverse iterator names, so stepping on once first
    // yields the mail itself.
    mailList.erase(std::next(found).base());
    allMailList.erase(std::remove(allMailList.begin(), allMailList.end(), mail), allMailList.end());
    mail->set_receivetime(Utility::GetCurrentTimeStamp());
    // Goes to the end here too, so that a rebuild also lists it last in the history.
    allMailList.push_back(mail);
    historyList.push_back(mail);
}

std::string PresentExpiryText(int64_t remaining) {
    using ZorvanUtility::GetUILanuage;
    constexpr int64_t Minute = 60;
    constexpr int64_t Hour = 60 * Minute;
    constexpr int64_t Day = 24 * Hour;
    // 90000 seconds read as 1 day, and 7199 as 1 hour.
    if (remaining >= Day) {
        return Format(GetUILanuage(TextId::zazudav0007), remaining / Day);
    }
    if (remaining >= Hour) {
        return Format(GetUILanuage(TextId::zazudav0008), remaining / Hour);
    }
    if (remaining >= Minute) {
        return Format(GetUILanuage(TextId::zazudav0009), remaining / Minute);
    }
    if (remaining >= 1) {
        return Format(GetUILanuage(TextId::zazudav0010), remaining);
    }
    return GetUILanuage(TextId::zazudav0031);
}

bool NewerMailFirst(const MailWorkData::Mail& a, const MailWorkData::Mail& b) {
    return a->sendtime() > b->sendtime();
}

} // namespace zorvan
