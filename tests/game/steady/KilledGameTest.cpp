#include "engine/platform/Preferences.h"
#include "game/match/GameManager.h"
#include "support/GameTest.h"
#include "support/Soak.h"
#include "support/TemporaryUserFolder.h"

#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace tolvenar {
namespace {

class KilledGameTest : public GameTest {
protected:
    /// Starts the game and saves without pause, writing each count to `report` once it is saved.
    [[noreturn]] void PlayUntilKilled(int report) noexcept {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        LaunchToTitle();
        while (true) {
            const int games = Preferences::GetInt("GamesPlayed") + 1;
            Preferences::SetInt("GamesPlayed", games);
            GameManager::instance->ChangeSelectedBixel(games % 2); // saves
            if (write(report, &games, sizeof games) < 0) std::abort();
        }
    }

    /// Kills a game `delay` after its start or its first save. Returns the last count that it saved for certain.
    int KillAfter(std::chrono::microseconds delay, bool awaitSave) {
        int ends[2], games = Preferences::GetInt("GamesPlayed"), status = 0;
        const pid_t process = pipe(ends) == 0 ? fork() : -1;
        if (process < 0) throw std::runtime_error("the game could not be started");
        if (process == 0) PlayUntilKilled(ends[1]);
        close(ends[1]);
        const auto readCount = [&] { return read(ends[0], &games, sizeof games) > 0; };
        if (awaitSave) readCount();
        std::this_thread::sleep_for(delay);
        kill(process, SIGKILL);
        waitpid(process, &status, 0);
        while (readCount()) {
        }
        close(ends[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
        return games;
    }

    TemporaryUserFolder folder;
};

TEST_F(KilledGameTest, NothingThatWasSavedIsLost) {
    const std::string keepsake(200'000, 'x'); // makes the file slow to write, and so easy to catch half written
    Preferences::SetString("Keepsake", keepsake);
    Preferences::Save();
    Rng chance(soak::Seed());
    for (int round = 0; round < 8 * soak::Scale(); ++round) {
        const bool duringStart = round % 4 == 0;
        const int saved =
            KillAfter(std::chrono::microseconds(chance.Range(0, duringStart ? 200'000 : 20'000)), !duringStart);
        Preferences::Load();
        ASSERT_TRUE(Preferences::GetString("Keepsake") == keepsake);
        ASSERT_GE(Preferences::GetInt("GamesPlayed"), saved);
    }
    EXPECT_GT(Preferences::GetInt("GamesPlayed"), 0);
}

} // namespace
} // namespace tolvenar
