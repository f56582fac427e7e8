/*
 * Carries a room's password from client to service as a stretched secret. `SealPassword` stretches
 * it, puts the connection's nonce in front and encrypts both to the service's public key;
 * `PasswordOpener::Open` decrypts them and compares the nonce; `PasswordHash` keeps a salted
 * digest to test later secrets against. `SealPassword` and the opener's constructor start
 * libsodium before they use it.
 */
#include "net/protocol/Passwords.h"

#include <sodium.h>

namespace tolvenar {
namespace {

// These numbers shape the secret: clients that differ in them derive different secrets from one
// password, and those do not match.
constexpr unsigned long long stretchPasses = 2;
constexpr std::size_t stretchMemory = 19 * 1024 * 1024;

struct SealedContents {
    decltype(SealingKey::nonce) nonce;
    PasswordSecret secret;

    std::uint8_t* Data() { return reinterpret_cast<std::uint8_t*>(this); }
};
// 16 bytes of nonce, 32 of secret and 48 of seal make 96; padding in the struct would break the
// sum.
static_assert(sealedPasswordSize == sizeof(SealedContents) + crypto_box_SEALBYTES);
static_assert(sizeof(SealingKey::publicKey) == crypto_box_PUBLICKEYBYTES && crypto_box_SECRETKEYBYTES == 32);

void StartSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

/// Salted with the room's name, which both sides know before they talk.
PasswordSecret Stretch(std::string_view password, std::string_view roomName) {
    std::uint8_t salt[crypto_pwhash_SALTBYTES];
    // Hashing brings a name of any length to the fixed size that the salt needs.
    crypto_generichash(salt, sizeof salt, reinterpret_cast<const std::uint8_t*>(roomName.data()), roomName.size(),
                       nullptr, 0);
    PasswordSecret secret;
    if (crypto_pwhash(secret.data(), secret.size(), password.data(), password.size(), salt, stretchPasses,
                      stretchMemory, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::bad_alloc();
    return secret;
}

} // namespace

Bytes SealPassword(std::string_view password, std::string_view roomName, const SealingKey& key) {
    StartSodium();
    SealedContents contents{key.nonce, Stretch(password, roomName)};
    Bytes sealed(sealedPasswordSize);
    const bool failed = crypto_box_seal(sealed.data(), contents.Data(), sizeof contents, key.publicKey.data()) != 0;
    // Wiped before the throw below, so this copy of the secret is gone either way.
    sodium_memzero(&contents, sizeof contents);
    if (failed) throw ProtocolError("the service's key is unusable");
    return sealed;
}

PasswordOpener::PasswordOpener() {
    StartSodium();
    crypto_box_keypair(publicKey.data(), secretKey.data());
}

SealingKey PasswordOpener::NewSealingKey() const {
    SealingKey key{publicKey};
    randombytes_buf(key.nonce.data(), key.nonce.size());
    return key;
}

PasswordSecret PasswordOpener::Open(ByteView sealed, const SealingKey& key) const {
    SealedContents contents;
    // The length comes first, because opening writes `sealed.size()` less the seal's overhead into
    // the fixed-size `contents`.
    if (sealed.size() != sealedPasswordSize ||
        crypto_box_seal_open(contents.Data(), sealed.data(), sealed.size(), publicKey.data(), secretKey.data()) != 0 ||
        contents.nonce != key.nonce)
        throw ProtocolError("a password was not sealed for this connection");
    return contents.secret;
}

PasswordHash::PasswordHash(const PasswordSecret& secret) {
    // `Hash` reads the salt, so it must be filled first.
    randombytes_buf(salt.data(), salt.size());
    digest = Hash(secret);
}

bool PasswordHash::Matches(const PasswordSecret& secret) const {
    return sodium_memcmp(Hash(secret).data(), digest.data(), digest.size()) == 0;
}

PasswordHash::Digest PasswordHash::Hash(const PasswordSecret& secret) const {
    Digest hash;
    crypto_generichash(hash.data(), hash.size(), secret.data(), secret.size(), salt.data(), salt.size());
    return hash;
}

} // namespace tolvenar
