#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace tolvenar {

/// A games service that lives on this machine: it signs the player in and keeps their achievements.
class GamesService : public Component {
public:
    static inline Ref<GamesService> instance;

    static constexpr const char* userNameKey = "UserName";
    static constexpr double complete = 100; // percent

    using Completion = std::function<void(bool success)>;

    struct Trophy {
        std::string id, title, description;
        Picture picture;
    };

    List<Trophy> trophies;
    Picture avatar;
    /// For the view: the game asks for it, or a trophy has been earned for the first time.
    std::function<void()> showView;
    std::function<void(const Trophy&)> announce;

    /// Signing in fails until the service has been activated.
    void Activate() { activated = true; }
    void Authenticate(const Completion& done);
    bool SignedIn() const { return signedIn; }
    static std::string UserName();
    /// Absent until the player is signed in.
    Picture UserImage() const { return signedIn ? avatar : Picture(); }

    /// Refused for an unknown identifier. Progress never falls.
    void ReportProgress(const std::string& id, double percent, const Completion& done) const;
    static bool IsEarned(const Trophy& trophy);

    void OnCreate() override;

private:
    bool activated = false, signedIn = false;
};

} // namespace tolvenar
