#include "game/screens/services/RequestReview.h"

#include "engine/platform/Preferences.h"

namespace tolvenar {

void RequestReview::OnEnable() {
    constexpr const char* askedKey = "RequestedReview";
    if (Preferences::GetInt("GamesPlayed") > 0 && Preferences::GetInt(askedKey) == 0) {
        ShowReviewPrompt();
        Preferences::SetInt(askedKey, 1);
    }
    Preferences::Save();
}

void RequestReview::SetClickedYes() {
    Preferences::SetInt("DidLeaveReview", 1);
    Preferences::Save();
}

} // namespace tolvenar
