#pragma once

#include "engine/audio/AudioSource.h"

namespace tolvenar {

/// How a sound is heard. Every one obeys the game-sound volume, which acts through the listener.
struct SoundOptions {
    float volume = 1;
    float pitch = 1; ///< below 1 for something bigger, above for something smaller
    bool playOnEnable = false;
    bool positional = true; ///< false for menus, ambiences and what only the local player hears
};

/// Gives `object` a source for `clip`; a clip made as a loop plays as one. An object can carry any number.
AudioSource& AddSound(SceneObject& object, const AudioClip& clip, const SoundOptions& options = {});
/// A loop that fills the whole map for as long as `object` is active.
AudioSource& AddAmbience(SceneObject& object, const AudioClip& clip, float volume = 1);

} // namespace tolvenar

namespace tolvenar::sounds {

// Menus and match
extern const AudioClip ButtonClick, ButtonHover, ButtonBack, Denied, Notify, Tick, Go, Victory, Defeat, Fanfare, Goal;

// Bodies
extern const AudioClip Jump, Land, Step, GiantStep, Boing, Flap, Dash, Whoosh, HeavyWhoosh, Throw;
extern const AudioClip Hit, HeavyHit, HitMarker, Bonk, Clang, Slash, Splat, Crumble, Shatter, Pop, Squeak;
extern const AudioClip Chomp, Gulp, Burp, Slurp, Splash, Bubbles;

// Weapons
extern const AudioClip Shot, RapidShot, Shotgun, Cannon, Rocket, Reload, BowDraw, BowShot, Laser, Zap, Charge;
extern const AudioClip Explosion, BigExplosion, Firework, Ignite, Freeze;

// Magic and things
extern const AudioClip Chime, Sparkle, Magic, Teleport, Shield, PickUp, Drop, PowerUp, PowerDown, Heal, Secret;
extern const AudioClip SleighBells, Gong, Creak, Scrape, Ratchet, Unwrap, Horn, TrainWhistle, PartyHorn, WindUpTune;

// Voices
extern const AudioClip HoHoHo, Yum, Grumble, Groan, Ouch, Wail, Yippee, Giggle, Scream, Cheer;
extern const AudioClip Roar, Moan, Cluck, MouseSqueak, Neigh, SealBark, WhaleSong, SirenSong, RobotChirp, Gull;

// Loops
extern const AudioClip Motor, Propeller, Rotor, Tracks, Train, Saucer, Hum, Jet, Flame, Beam, Suction, Whirl, Roll;
extern const AudioClip Fuse, StarPower, Boombox;

// Ambiences, also loops
extern const AudioClip Wind, Waves, Fireplace, Birds;

} // namespace tolvenar::sounds
