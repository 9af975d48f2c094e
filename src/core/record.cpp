// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record.h"

namespace quorlyn {

// Writes records of comma-separated items and takes such items back one at a time. The reader
// keeps a position in bytes it does not own, so those bytes must outlive it and the items it hands
// out. Each successful read before the end also consumes one separator, leaving the position where
// the next item begins.
void WriteRecord(std::string& out, std::initializer_list<std::string_view> items) {
    bool first = true;
    for (auto item : items) {
        if (!first) out += ',';
        out.append(item);
        first = false;
    }
    out += "\r\n";
}

std::string quotedItem(std::string_view bytes) {
    std::string s;
    s.reserve(bytes.size() + 2);
    s += '"';
    s.append(bytes);
    s += '"';
    return s;
}

void InputRecord::skipSeparator() {
    afterComma_ = false;
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (c == ',') {
        ++pos_;
        afterComma_ = true;
    } else if (c == '\r') {
        ++pos_;
        // CR LF must go as one separator, or the LF left behind would read as an extra empty item.
        if (pos_ < in_.size() && in_[pos_] == '\n') ++pos_;
    } else if (c == '\n') {
        ++pos_;
    }
}

bool InputRecord::next(RawItem& item) {
    if (pos_ >= in_.size()) {
        if (!afterComma_) return false;
        afterComma_ = false;
        // The empty view still points at the end of the input, so decodeList can work out an
        // offset from it.
        item = {false, in_.substr(in_.size())}; // the empty item after a last comma
        return true;
    }
    while (pos_ < in_.size() && in_[pos_] == ' ')
        ++pos_;
    if (pos_ < in_.size() && in_[pos_] == '"') {
        const std::size_t close = in_.find('"', pos_ + 1);
        // The position stays on the open quote, so a repeated call fails again.
        if (close == std::string_view::npos) return false;
        item = {true, in_.substr(pos_ + 1, close - pos_ - 1)};
        pos_ = close + 1;
        while (pos_ < in_.size() && in_[pos_] != ',' && in_[pos_] != '\r' && in_[pos_] != '\n')
            ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < in_.size() && in_[pos_] != ',' && in_[pos_] != '\r' && in_[pos_] != '\n')
            ++pos_;
        item = {false, in_.substr(start, pos_ - start)};
    }
    skipSeparator();
    return true;
}

} // namespace quorlyn
