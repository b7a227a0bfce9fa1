#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

/// A signed-in session of the social login service.
struct SocialSession {
    std::string userId;
    std::string token;
    std::string tokenSecret;
};

/// The social (Twitter) login service. It is not available on this platform: nobody is ever signed in, and signing
/// in reports that, on the game thread, with `UnavailableText`.
class SocialLogin {
public:
    static constexpr std::string_view UnavailableText = "Twitter sign-in is not available on this platform";

    using SignInDone = std::function<void(std::optional<SocialSession> session, std::string error)>;

    void Initialize();
    bool IsAvailable() const { return false; }
    bool IsSignedIn() const { return false; }
    std::optional<SocialSession> CurrentSession() const { return std::nullopt; }
    void SignIn(SignInDone done);
    void SignOut() {}
};

} // namespace zorvan
