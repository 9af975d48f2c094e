// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plainest reader and writer of a list file's items: the baselines of what reads a list and
// of what writes one.
#include <string>
#include <vector>

namespace quorlyn::bench {

// Each quoted text into a string of its own, each bare item too, in the plainest loop. No code
// page, no checks: what any reader of the file must do at the least.
inline std::vector<std::string> splitItems(const std::string& bytes) {
    std::vector<std::string> items;
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] == '"') {
            std::size_t end = bytes.find('"', i + 1);
            if (end == std::string::npos) end = bytes.size();
            items.emplace_back(bytes, i + 1, end - i - 1);
            i = end + 1;
        } else if (bytes[i] == ',' || bytes[i] == '\r' || bytes[i] == '\n') {
            ++i;
        } else {
            std::size_t end = bytes.find_first_of(",\r\n", i);
            if (end == std::string::npos) end = bytes.size();
            items.emplace_back(bytes, i, end - i);
            i = end;
        }
    }
    return items;
}

// The items again, each quoted on a line of its own, appended in the plainest loop.
inline std::string joinItems(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        out += '"';
        out += item;
        out += "\"\r\n";
    }
    return out;
}

} // namespace quorlyn::bench
