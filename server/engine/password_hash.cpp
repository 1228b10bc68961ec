/*
 * Passwords are hashed and checked with PBKDF2-HMAC-SHA256 from OpenSSL and stored as the
 * iteration count, the salt and the hash, joined by dollar signs. HashPassword draws a fresh
 * 16-byte salt for each call. VerifyPassword parses the stored text, derives again with the same
 * salt and count, and compares the result in constant time.
 */
#include "engine/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

namespace quillon::server {

namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;

// Lower-case, two digits per byte, high nibble first, so 16 salt bytes become 32 characters.
std::string Hex(const std::uint8_t* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

std::vector<std::uint8_t> FromHex(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    // An odd length or any bad pair yields an empty vector, which VerifyPassword rejects: an empty
    // salt, or a hash that is not 32 bytes.
    if (text.size() % 2 != 0) {
        return bytes;
    }
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        // end must land after both characters, so a pair in which only one hex digit parses is
        // refused.
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        if (error != std::errc{} || end != text.data() + i + 2) {
            return {};
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

std::array<std::uint8_t, kHashBytes> Derive(const std::string& password,
                                            const std::vector<std::uint8_t>& salt, int iterations) {
    std::array<std::uint8_t, kHashBytes> hash{};
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                      static_cast<int>(salt.size()), iterations, EVP_sha256(),
                      static_cast<int>(hash.size()), hash.data());
    return hash;
}

} // namespace

std::string HashPassword(const std::string& password, int iterations) {
    std::vector<std::uint8_t> salt(kSaltBytes);
    RAND_bytes(salt.data(), static_cast<int>(salt.size()));
    const auto hash = Derive(password, salt, iterations);
    return std::to_string(iterations) + "$" + Hex(salt.data(), salt.size()) + "$" +
           Hex(hash.data(), hash.size());
}

bool VerifyPassword(const std::string& password, const std::string& stored) {
    const auto first = stored.find('$');
    // When there is no first '$', the second search starts at npos and fails too, so both cases
    // reach the same rejection.
    const auto second = stored.find('$', first == std::string::npos ? first : first + 1);
    if (first == std::string::npos || second == std::string::npos) {
        return false;
    }
    int iterations = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + first, iterations);
    const auto salt = FromHex(stored.substr(first + 1, second - first - 1));
    const auto expected = FromHex(stored.substr(second + 1));
    // The iteration count must lie in 1..10,000,000, so a stored value cannot make a single check
    // derive without bound.
    if (error != std::errc{} || iterations <= 0 || iterations > 10'000'000 || salt.empty() ||
        expected.size() != kHashBytes) {
        return false;
    }
    const auto hash = Derive(password, salt, iterations);
    // CRYPTO_memcmp takes the same time wherever the bytes differ.
    return CRYPTO_memcmp(hash.data(), expected.data(), kHashBytes) == 0;
}

} // namespace quillon::server
