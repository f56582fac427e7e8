#pragma once

#include "net/protocol/Wire.h"

#include <array>

// A room's password never leaves the player's machine. The client stretches it into a secret, which is the slow step
// and so stalls nobody else, and seals that to the service. The service keeps only a salted hash of the secret.
namespace tolvenar {

inline constexpr std::size_t sealedPasswordSize = 96;

using PasswordSecret = std::array<std::uint8_t, 32>;

/// What the service gives a client to seal passwords with. The nonce makes a seal useless on any other connection.
struct SealingKey {
    std::array<std::uint8_t, 32> publicKey{};
    std::array<std::uint8_t, 16> nonce{};
};

/// The client's half. Takes some tens of milliseconds. Throws ProtocolError when the key is unusable.
Bytes SealPassword(std::string_view password, std::string_view roomName, const SealingKey& key);

/// The service's half: a key pair that lasts as long as the service runs.
class PasswordOpener {
public:
    PasswordOpener();

    SealingKey NewSealingKey() const;
    /// Throws ProtocolError unless this was sealed with that very key.
    PasswordSecret Open(ByteView sealed, const SealingKey& key) const;

private:
    std::array<std::uint8_t, 32> publicKey;
    std::array<std::uint8_t, 32> secretKey;
};

/// All that a private room remembers of its password.
class PasswordHash {
public:
    explicit PasswordHash(const PasswordSecret& secret);

    bool Matches(const PasswordSecret& secret) const;

private:
    using Digest = std::array<std::uint8_t, 32>;
    Digest Hash(const PasswordSecret& secret) const;

    std::array<std::uint8_t, 16> salt;
    Digest digest;
};

} // namespace tolvenar
