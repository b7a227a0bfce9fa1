#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

class PreferenceStore;

/// A signed-in session of the social login service.
struct SocialSession {
    std::string userId;
    std::string token;
    std::string tokenSecret;
};

/// The social (Twitter) login service, as a local stand-in: the first sign-in makes a local account of this device
/// (a user id with an access token and its secret, all random) and keeps it in the protected store it was given;
/// later sign-ins give the same account. Signing out forgets the sign-in, not the account. Without a store nobody
/// can sign in, and signing in reports `UnavailableText`. Sign-ins complete on the game thread.
class SocialLogin {
public:
    static constexpr std::string_view UnavailableText = "Twitter sign-in is not available on this platform";
    static constexpr std::string_view USER_ID = "SOCIAL_LOGIN_USER_ID";
    static constexpr std::string_view TOKEN = "SOCIAL_LOGIN_TOKEN";
    static constexpr std::string_view SECRET = "SOCIAL_LOGIN_SECRET";
    static constexpr std::string_view SIGNED_IN = "SOCIAL_LOGIN_SIGNED_IN";

    using SignInDone = std::function<void(std::optional<SocialSession> session, std::string error)>;

    /// Where the local account is kept: the application's protected store. Null makes the service unavailable.
    static void SetStore(PreferenceStore* store);

    void Initialize();
    bool IsAvailable() const;
    bool IsSignedIn() const;
    std::optional<SocialSession> CurrentSession() const;
    void SignIn(SignInDone done);
    void SignOut();
};

} // namespace zorvan
