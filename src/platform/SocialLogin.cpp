/*
 * Keeps one local account in a preference store that all SocialLogin objects share, and answers
 * sign-ins from it. SignIn makes the account if there is none, sets the signed-in mark, saves, and
 * reads the result back through CurrentSession. SignOut clears only the mark. SetStore has to come
 * first, since without a store nobody counts as signed in.
 */
#include "platform/SocialLogin.h"

#include "core/Log.h"
#include "core/MainQueue.h"
#include "platform/Crypto.h"
#include "platform/PreferenceStore.h"

namespace zorvan {

namespace {

PreferenceStore*& Store() {
    static PreferenceStore* store = nullptr;
    return store;
}

std::string RandomHex(std::size_t bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    // Each byte gives two digits, high half first: 0xA7 becomes "a7".
    for (std::uint8_t byte : Crypto::RandomBytes(bytes)) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

} // namespace

void SocialLogin::SetStore(PreferenceStore* store) {
    Store() = store;
}

void SocialLogin::Initialize() {
    if (!IsAvailable()) {
        Log::Info("[SocialLogin] {}", UnavailableText);
    }
}

bool SocialLogin::IsAvailable() const {
    return Store() != nullptr;
}

bool SocialLogin::IsSignedIn() const {
    PreferenceStore* store = Store();
    // The mark alone is not enough, because without a stored user id there is no account to
    // return.
    return store && store->GetBool(SIGNED_IN) && store->HasKey(USER_ID);
}

std::optional<SocialSession> SocialLogin::CurrentSession() const {
    if (!IsSignedIn()) {
        return std::nullopt;
    }
    PreferenceStore& store = *Store();
    return SocialSession{store.GetString(USER_ID), store.GetString(TOKEN), store.GetString(SECRET)};
}

void SocialLogin::SignIn(SignInDone done) {
    PreferenceStore* store = Store();
    std::optional<SocialSession> session;
    std::string error;
    if (!store) {
        error = std::string(UnavailableText);
    } else {
        // Only a missing user id makes new values; otherwise the stored account is used again.
        if (!store->HasKey(USER_ID)) {
            store->SetString(USER_ID, "local-" + RandomHex(8));
            store->SetString(TOKEN, RandomHex(32));
            store->SetString(SECRET, RandomHex(32));
        }
        store->SetBool(SIGNED_IN, true);
        if (!store->Save()) {
            error = "the sign-in could not be kept on this device";
        } else {
            session = CurrentSession();
        }
    }
    // Failures go through the queue too, so `done` has one path. The lambda owns all it needs and
    // does not touch this object.
    MainQueue::Instance().Post([done = std::move(done), session = std::move(session), error = std::move(error)] {
        if (done) {
            done(session, error);
        }
    });
}

void SocialLogin::SignOut() {
    if (PreferenceStore* store = Store(); store && store->GetBool(SIGNED_IN)) {
        store->SetBool(SIGNED_IN, false);
        store->Save();
    }
}

} // namespace zorvan
