#pragma once
// Room passwords are kept only as a salted, stretched hash (PBKDF2 with HMAC-SHA-256), so that the text a
// creator typed is nowhere in the server's memory once the room exists.

#include <array>
#include <cstdint>
#include <string_view>

namespace Tavirone::Rooms {

using Digest = std::array<uint8_t, 32>;
using Salt = std::array<uint8_t, 16>;

Digest Sha256(std::string_view data);
Digest Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations);

class PasswordHash {
  public:
    static constexpr int Iterations = 1000;

    PasswordHash() = default;
    PasswordHash(std::string_view password, const Salt& salt);

    // Compares in time that does not depend on where the texts differ.
    bool Matches(std::string_view password) const;

  private:
    Salt _salt{};
    Digest _digest{};
};

}  // namespace Tavirone::Rooms
