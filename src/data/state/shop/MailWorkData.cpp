#include "data/state/shop/MailWorkData.h"

#include "core/Log.h"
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
    Mail mail = *found;
    mailList.erase(std::next(found).base());
    allMailList.erase(std::remove(allMailList.begin(), allMailList.end(), mail), allMailList.end());
    mail->set_receivetime(Utility::GetCurrentTimeStamp());
    allMailList.push_back(mail);
    historyList.push_back(mail);
}

} // namespace zorvan
