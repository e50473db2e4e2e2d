#pragma once
// Fingerprint: a fast 64-bit hash of what a frame draws, so a frame that would look exactly like
// the one on screen is not drawn again. Not for security: equal inputs give equal values, and
// different frames almost never the same one.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace mm {

class Fingerprint {
public:
    void AddBytes(const void* data, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; bytes >= 8; p += 8, bytes -= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            Mix(word);
        }
        uint64_t tail = 0;
        if (bytes > 0) std::memcpy(&tail, p, bytes);  // an empty span may have no data pointer
        // The length keeps "ab" + "c" apart from "a" + "bc".
        Mix(tail ^ (uint64_t(bytes) << 56));
    }
    // Plain values without padding bytes only: padding is never written and would hash at random.
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes(&value, sizeof value);
    }
    template <typename T>
    void AddAll(std::span<const T> values) {
        static_assert(std::is_trivially_copyable_v<T>);
        Add(values.size());
        AddBytes(values.data(), values.size_bytes());
    }

    uint64_t Value() const { return _State; }

private:
    void Mix(uint64_t word) {
        _State = (_State ^ word) * 0x9E3779B97F4A7C15ull;
        _State ^= _State >> 29;
    }

    uint64_t _State = 0x243F6A8885A308D3ull;
};

}  // namespace mm
