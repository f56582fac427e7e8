#pragma once

#include "support/MachinesTest.h"

namespace tolvenar {

/// Matches between several machines. Plain test code runs on machine 0, the host; `On` reaches the others.
///
///     StartOnline({.seats = {{.team = 0, .variant = 2}, {.team = 1}}});
///     On(1, [this] { Press(MouseButton::Left); });
///     JoinLate();
///     ExpectAgreement();
class OnlineTest : public MachinesTest {
protected:
    struct Seat {
        int team = 0;
        int variant = 0; ///< in the roster of that team's side
    };
    struct Setting {
        ModeId mode = ModeId::BixelBattle;
        /// By machine.
        List<Seat> seats = {{0}, {1}};
        int bots = 0;
        /// A scene. To put things into the arena, set `furnishArena` first.
        const char* map = arena;
        const char* password = "";
    };

    /// Returns once every machine plays and sees every character.
    void StartOnline(const Setting& setting);
    void StartOnline() { StartOnline({}); }
    /// The two halves of that: everyone into the host's lobby and onto their teams, and the start.
    void GatherInLobby(const Setting& setting);
    void StartTogether();
    /// One more machine joins the match, on the team that the host deals it. Returns its number once it has caught up.
    int JoinLate(int variant = 0);
    /// The same, but returns as soon as this machine hears that the joiner's map is up, before it has been told
    /// anything.
    int JoinUntilItsMapIsUp();

    void GiveEndlessLives();

    /// Switches the next machine on and takes it to the main menu. They are Ann, Ben, Cleo and so on.
    int GoOnline(int variant = 0);
    /// From the title, for a machine that is on.
    void OpenMainMenu(int machine);
    /// On this machine: asks to join the first room listed, among the private ones when there is a password.
    void JoinCustomRoom(const std::string& password = "");

    /// The view id of that machine's living character, and this machine's copy of it.
    int IdOf(int machine);
    Ref<Character> CharacterOf(int machine);

    /// Gives the machines in the match a few seconds to agree on every living `Health` (team and health; of a character
    /// also skin, held item and position), and on lives and scores. The bots are halted on their master.
    void ExpectAgreement(float tolerance = 1);
    /// What they do not agree on at this moment, as text.
    std::string Disagreements(float tolerance);
    /// Machines that those two leave out, such as a hostile one, which may believe what it likes.
    List<int> uncompared;
    /// Like `ExpectAgreement`, for any value.
    void ExpectSame(const auto& read) {
        const List<int> machines = Machines();
        const auto agrees = [&](int machine) { return On(machine, read) == On(machines[0], read); };
        if (RunUntil([&] { return std::ranges::all_of(machines, agrees); }, timeToAgree)) return;
        for (const int machine : machines) EXPECT_EQ(On(machine, read), On(machines[0], read)) << "machine " << machine;
    }

    /// Lays things out in a row across the arena at z 30, `gap` apart after `fromX`: rides stand on the ground, items
    /// float above it. Returns them in their order.
    static List<Ref<SceneObject>> PlaceInARow(Scene& scene, std::span<const Template* const> things, float fromX,
                                              float gap);

private:
    static constexpr float timeToAgree = 4; // seconds

    void CreateCustomRoom(const Setting& setting);
    void DealTeams(const List<Seat>& seats);
};

} // namespace tolvenar
