/*
 * Keeps achievement progress in the local preferences, one number for each trophy. Callers get
 * their answer through a completion, which runs before the call returns. Signing in succeeds
 * exactly when the service is activated, and reports are refused until then.
 */
#include "game/screens/services/GamesService.h"

#include "engine/platform/Preferences.h"
#include "net/client/Network.h"

#include <algorithm>

namespace tolvenar {
namespace {

std::string ProgressKey(const GamesService::Trophy& trophy) { return "Achievement " + trophy.id; }

} // namespace

void GamesService::OnCreate() {
    if (!instance) instance = this;
}

void GamesService::Authenticate(const Completion& done) {
    signedIn = activated;
    done(signedIn);
}

std::string GamesService::UserName() {
    // Without a name of the service's own, the player goes by the name typed on the title.
    const std::string stored = Preferences::GetString(userNameKey);
    const std::string typed = Network::LocalPlayer().NickName();
    return !stored.empty() ? stored : !typed.empty() ? typed : "Player";
}

bool GamesService::IsEarned(const Trophy& trophy) { return Preferences::GetFloat(ProgressKey(trophy)) >= complete; }

void GamesService::ReportProgress(const std::string& id, double percent, const Completion& done) const {
    const auto trophy = std::ranges::find(trophies, id, &Trophy::id);
    if (!signedIn || trophy == trophies.end()) return done(false);
    // Progress only rises: with 50 stored, a report of 30 changes nothing but is still accepted.
    // An earned trophy does not get in here again, so it is not announced twice.
    if (!IsEarned(*trophy) && percent > Preferences::GetFloat(ProgressKey(*trophy))) {
        Preferences::SetFloat(ProgressKey(*trophy), static_cast<float>(percent));
        Preferences::Save();
        // Asks the preferences again, now that the new figure is stored, whether this report
        // completed the trophy.
        if (IsEarned(*trophy) && announce) announce(*trophy);
    }
    done(true);
}

} // namespace tolvenar
