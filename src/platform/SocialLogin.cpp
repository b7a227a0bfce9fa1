#include "platform/SocialLogin.h"

#include "core/Log.h"
#include "core/MainQueue.h"

namespace zorvan {

void SocialLogin::Initialize() {
    Log::Info("[SocialLogin] {}", UnavailableText);
}

void SocialLogin::SignIn(SignInDone done) {
    MainQueue::Instance().Post([done = std::move(done)] {
        if (done) {
            done(std::nullopt, std::string(UnavailableText));
        }
    });
}

} // namespace zorvan
