#pragma once

#include "engine/math/Color.h"
#include "engine/render/Picture.h"
#include "engine/render/ScreenEffects.h"
#include "engine/scene/Component.h"
#include "game/match/lobby/GameLobby.h"
#include "net/client/Network.h"

#include <functional>

namespace tolvenar {

class Character;
class GameMode;
class Map;

/// The one door through which gameplay reaches the match that it is in: the mode and the map, the characters in play,
/// the score and the kill feed, the spawns, and bringing a joiner up to date. The managers provide it.
class Match {
public:
    /// The managers' match. Throws, as an absent `Ref` does, in a scene without them.
    static Match& Get();
    /// Null in a scene without the managers.
    static Match* Find();

    // The mode and the map

    /// Absent before the first match, and in challenges and tutorials.
    virtual Ref<GameMode> GetCurrentMode() const = 0;
    virtual Ref<Map> GetMap() const = 0;
    virtual SharedEffectsProfile GetMapEffectsProfile() const = 0;
    /// A match runs and its end screen is not up yet.
    virtual bool IsPlaying() const = 0;
    virtual bool InEndGameScreen() const = 0;

    // The characters in play

    virtual void AddCharacter(Ref<Character> character) = 0;
    /// Notes a death. The character stays listed, as its body comes back from the pool without being added again.
    virtual void RemoveCharacter(Ref<Character> character) = 0;
    /// Each living character once.
    virtual List<Ref<Character>> LivingCharacters() const = 0;

    // The score and the kill feed

    virtual void LoseTeamLife(int team) = 0;
    /// The bot's line on the scoreboard; null when it has no seat, as in a challenge.
    virtual GameLobby::Bot* FindBot(int botId) const = 0;
    /// The kill-feed line for the local player's own kills.
    virtual void InGameDebug(const std::string& text, bool ally) = 0;
    /// The kill-feed line for everybody else's.
    virtual void InGameSmallDebug(const std::string& text, bool ally) = 0;
    virtual void CompleteChallengeObjective() = 0;
    /// Ends the challenge, stores its stars and shows the result. The first result stands.
    virtual void CompleteChallenge(bool won) = 0;
    /// A card that slides in with a message, such as a point scored.
    virtual void SpawnNotification(Picture icon, Color background, Color foreground, const std::string& message) = 0;

    // Spawns

    virtual void SpawnBixel(int team) = 0;
    virtual void SpawnSanta(int team) = 0;
    virtual void SpawnBixelBot(int team, int botId) = 0;
    virtual void SpawnSantaBot(int team, int botId) = 0;
    /// Replaces a dead Bixel bot after a while, if its match and its seat still exist then.
    virtual void SpawnBixelBotTimed(int team, int botId) = 0;

    // Joiners

    /// Has come into the room but is not in the match yet.
    virtual bool IsJoining(Player player) const = 0;
    /// Brings a joiner up to date: runs `replay` `delay` seconds after its map has loaded, provided that the joiner,
    /// `sender` and the match still exist then. Does nothing unless a match is being played.
    virtual void WaitForPlayerToLoad(Player joiner, Ref<Component> sender, float delay,
                                     std::function<void()> replay) = 0;

protected:
    ~Match() = default;
};

} // namespace tolvenar
