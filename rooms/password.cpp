/*
 * Computes SHA-256, builds HMAC on it and PBKDF2 on that, and uses the result to store and check
 * passwords. Input flows through Update into a 64-byte block that Compress folds into eight
 * running words, and Final pads and writes them out. The HMAC keeps two part-fed states and copies
 * them for each message, so the key is absorbed once per derivation. The constructor and Matches
 * derive with the same iteration count, without which their digests could not agree.
 */
#include "rooms/password.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace Tavirone::Rooms {

namespace {

constexpr uint32_t RoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must stay within 1 to 31, since a shift by 32 is undefined; the calls here use 2 to 25.
uint32_t Rotr(uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

class Sha256State {
  public:
    void Update(const uint8_t* data, size_t size) {
        _length += size;
        // 100 bytes into an empty block fill it once, run Compress and leave 36; a full block
        // never waits between calls.
        while (size > 0) {
            const size_t take = std::min(size, sizeof(_block) - _used);
            std::memcpy(_block + _used, data, take);
            _used += take;
            data += take;
            size -= take;
            if (_used == sizeof(_block)) {
                Compress();
                _used = 0;
            }
        }
    }
    void Update(std::string_view text) { Update(reinterpret_cast<const uint8_t*>(text.data()), text.size()); }

    Digest Final() {
        // Taken before the padding, since Update counts the padding bytes too.
        const uint64_t bits = _length * 8;
        const uint8_t one = 0x80, zero = 0;
        Update(&one, 1);
        // "abc" leaves 3 bytes, the 0x80 makes 4 and 52 zeros reach 56. After 60 bytes the zeros
        // run through the end of the block and on to 56 in the next.
        while (_used != 56)
            Update(&zero, 1);
        uint8_t tail[8];
        for (int i = 0; i < 8; ++i)
            tail[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
        Update(tail, 8);
        Digest out;
        for (int i = 0; i < 8; ++i)
            for (int k = 0; k < 4; ++k)
                out[4 * i + k] = static_cast<uint8_t>(_h[i] >> (24 - 8 * k));
        return out;
    }

  private:
    void Compress() {
        uint32_t w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = uint32_t(_block[4 * i]) << 24 | uint32_t(_block[4 * i + 1]) << 16 |
                   uint32_t(_block[4 * i + 2]) << 8 | uint32_t(_block[4 * i + 3]);
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = _h[0], b = _h[1], c = _h[2], d = _h[3], e = _h[4], f = _h[5], g = _h[6], h = _h[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t t1 =
                h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + RoundConstants[i] + w[i];
            const uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        // Adding to the old words, rather than replacing them, chains each block to the ones
        // before it.
        _h[0] += a;
        _h[1] += b;
        _h[2] += c;
        _h[3] += d;
        _h[4] += e;
        _h[5] += f;
        _h[6] += g;
        _h[7] += h;
    }

    uint32_t _h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    uint8_t _block[64] = {};
    size_t _used = 0;
    uint64_t _length = 0;
};

// HMAC with the key's inner and outer pads hashed once, as PBKDF2 runs it thousands of times.
class Hmac {
  public:
    explicit Hmac(std::string_view key) {
        uint8_t block[64] = {};
        // A key over 64 bytes is replaced by its 32-byte digest; a shorter one is padded with
        // zeros, as HMAC requires.
        if (key.size() > sizeof(block)) {
            const Digest d = Sha256(key);
            std::memcpy(block, d.data(), d.size());
        } else {
            std::memcpy(block, key.data(), key.size());
        }
        uint8_t inner[64], outer[64];
        for (int i = 0; i < 64; ++i) {
            inner[i] = block[i] ^ 0x36;
            outer[i] = block[i] ^ 0x5c;
        }
        // Each pad is exactly one block, so it is compressed here and _used is back at 0.
        _inner.Update(inner, 64);
        _outer.Update(outer, 64);
    }
    // Works on copies, because Final spends a state. For a 32-byte message this costs two
    // compressions instead of four.
    Digest Of(const uint8_t* data, size_t size) const {
        Sha256State inner = _inner;
        inner.Update(data, size);
        const Digest d = inner.Final();
        Sha256State outer = _outer;
        outer.Update(d.data(), d.size());
        return outer.Final();
    }

  private:
    Sha256State _inner, _outer;
};

}  // namespace

Digest Sha256(std::string_view data) {
    Sha256State s;
    s.Update(data);
    return s.Final();
}

Digest Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations) {
    const Hmac mac(password);
    std::string first(salt);
    // The explicit length keeps the zero bytes, where a plain literal would end at the first.
    first += std::string("\0\0\0\1", 4);  // block index 1: one block gives the 32 bytes we keep
    Digest u = mac.Of(reinterpret_cast<const uint8_t*>(first.data()), first.size());
    Digest out = u;
    // Starts at 1 because the first round is already in out; each round hashes the last u and is
    // XORed in.
    for (int i = 1; i < iterations; ++i) {
        u = mac.Of(u.data(), u.size());
        for (size_t k = 0; k < out.size(); ++k)
            out[k] ^= u[k];
    }
    return out;
}

PasswordHash::PasswordHash(std::string_view password, const Salt& salt)
    : _salt(salt),
      _digest(Pbkdf2Sha256(password, std::string_view(reinterpret_cast<const char*>(salt.data()), salt.size()),
                           Iterations)) {}

bool PasswordHash::Matches(std::string_view password) const {
    const Digest d =
        Pbkdf2Sha256(password, std::string_view(reinterpret_cast<const char*>(_salt.data()), _salt.size()), Iterations);
    // Gathers the differences of all 32 bytes before deciding, so there is no early exit.
    uint8_t diff = 0;
    for (size_t i = 0; i < d.size(); ++i)
        diff |= d[i] ^ _digest[i];
    return diff == 0;
}

}  // namespace Tavirone::Rooms
