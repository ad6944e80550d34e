/*
 * Derives a key from a password with Argon2id and uses it to encrypt and authenticate strings with
 * libsodium's secretbox. A sealed string is the nonce, then the authentication tag and the
 * ciphertext, and `Open` takes it apart by the same offsets. The constructor relies on `Checksum`
 * to start the library before any key is derived.
 */
#include "platform/preferences/cipher.h"

#include <sodium.h>

#include <stdexcept>

namespace Platform {
namespace {

// The password ships with the game, so a dearer derivation would only slow the start. Saved games depend on these.
constexpr unsigned kPasses = 2;
constexpr std::size_t kMemoryBytes = 4 << 20;

constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceBytes + crypto_secretbox_MACBYTES;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

void StartLibrary() {
    if (sodium_init() < 0) throw std::runtime_error("the encryption library cannot start");
}

} // namespace

Cipher::Cipher(std::string_view password, std::string_view salt) {
    static_assert(sizeof _key == crypto_secretbox_KEYBYTES);
    // `crypto_pwhash` reads exactly `crypto_pwhash_SALTBYTES` of salt and takes no length, so
    // hashing brings a salt of any length, even an empty one, to that size.
    const std::string evenSalt = Checksum(salt);
    const std::string phrase(password);
    if (crypto_pwhash(_key.data(), _key.size(), phrase.c_str(), phrase.size(), Bytes(evenSalt), kPasses, kMemoryBytes,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("not enough memory to derive the key of the preferences");
    }
}

std::string Cipher::Seal(std::string_view text) const {
    std::string sealed(kOverhead + text.size(), '\0');
    // A nonce must not repeat under one key, so each call draws a new one, and sealing the same
    // text twice gives different bytes.
    randombytes_buf(sealed.data(), kNonceBytes);
    crypto_secretbox_easy(Room(sealed) + kNonceBytes, Bytes(text), text.size(), Bytes(sealed), _key.data());
    return sealed;
}

std::optional<std::string> Cipher::Open(std::string_view sealed) const {
    // Without this check the subtraction below would wrap around to a huge size.
    if (sealed.size() < kOverhead) return std::nullopt;
    std::string text(sealed.size() - kOverhead, '\0');
    const std::string_view box = sealed.substr(kNonceBytes);
    if (crypto_secretbox_open_easy(Room(text), Bytes(box), box.size(), Bytes(sealed), _key.data()) != 0) {
        return std::nullopt;
    }
    return text;
}

std::string Checksum(std::string_view bytes) {
    StartLibrary();
    std::string sum(crypto_pwhash_SALTBYTES, '\0');
    crypto_generichash(Room(sum), sum.size(), Bytes(bytes), bytes.size(), nullptr, 0);
    return sum;
}

} // namespace Platform
