// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a text holds any of a few bytes, eight bytes at a time: the export looks at every
// byte of a list for the few that need escapes or quotes, and most texts hold none.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quorlyn {

template <char... Bytes> bool containsAnyOf(std::string_view text) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        // A byte equal to B is a zero byte of WORD XOR B repeated; the test for a zero byte
        // gives no false answer either way.
        std::uint64_t hit = 0;
        ((hit |= ((word ^ (ones * static_cast<unsigned char>(Bytes))) - ones) &
                 ~(word ^ (ones * static_cast<unsigned char>(Bytes))) & highs),
         ...);
        if (hit) return true;
    }
    for (; i < text.size(); ++i)
        if (((text[i] == Bytes) || ...)) return true;
    return false;
}

} // namespace quorlyn
