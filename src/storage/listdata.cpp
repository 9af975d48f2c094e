// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/listdata.h"

#include "storage/codepage.h"

#include <cstring>
#include <stdexcept>

namespace quorlyn {

int NameSlot::aliasIndex(int j) {
    if (j < 1 || j > kAliasCount) throw std::out_of_range("alias number out of range");
    return j - 1;
}

int NameSlot::fieldIndex(int k) {
    if (k < 1 || k > kFieldCount) throw std::out_of_range("field number out of range");
    return kAliasCount + k - 1;
}

void NameSlot::assignTexts(std::span<const std::string_view> texts, bool allPlain) {
    if (texts.size() > spans_.size()) throw std::out_of_range("too many texts for a slot");
    std::size_t total = 0;
    for (const std::string_view t : texts)
        total += t.size();
    bytes_.clear();
    bytes_.reserve(total);
    unused_ = 0;
    knownPlain_ = allPlain || texts.empty();
    std::size_t i = 0;
    for (const std::string_view t : texts) {
        spans_[i++] = {static_cast<std::uint32_t>(bytes_.size()),
                       static_cast<std::uint32_t>(t.size())};
        bytes_.append(t);
    }
    for (; i < spans_.size(); ++i)
        spans_[i] = {};
}

void NameSlot::assignTexts(std::string_view region, std::span<const std::string_view> texts,
                           bool allPlain) {
    if (texts.size() > spans_.size()) throw std::out_of_range("too many texts for a slot");
    // The spans are worked out while the texts are checked to lie in order inside the region.
    std::size_t total = 0;
    std::size_t at = 0;
    std::size_t i = 0;
    for (const std::string_view t : texts) {
        const auto offset = static_cast<std::size_t>(t.data() - region.data());
        if (t.data() < region.data() || offset < at || offset + t.size() > region.size()) {
            assignTexts({}); // no span may be left pointing past the buffer
            throw std::invalid_argument("slot texts not in order inside their region");
        }
        spans_[i++] = {static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(t.size())};
        at = offset + t.size();
        total += t.size();
    }
    // Quotes and line ends between the texts are copied too; anything much more is not.
    if (region.size() > total + 8 * texts.size() + 64 || region.size() > UINT32_MAX) {
        assignTexts(texts, allPlain);
        return;
    }
    for (; i < spans_.size(); ++i)
        spans_[i] = {};
    bytes_.assign(region);
    unused_ = region.size() - total;
    knownPlain_ = allPlain || texts.empty();
}

void NameSlot::setText(int i, std::string_view t) {
    knownPlain_ = knownPlain_ && isPlainText(t);
    Span& s = spans_[static_cast<std::size_t>(i)];
    if (t.size() <= s.size) {
        // Fits where the old text was; memmove, as the new text may be part of the old one.
        if (!t.empty()) std::memmove(bytes_.data() + s.offset, t.data(), t.size());
        unused_ += s.size - t.size();
        s.size = static_cast<std::uint32_t>(t.size());
        return;
    }
    // A text taken from this slot itself is copied first: growing the buffer may move it.
    const bool inside =
        !bytes_.empty() && t.data() >= bytes_.data() && t.data() < bytes_.data() + bytes_.size();
    const std::string copy = inside ? std::string(t) : std::string();
    const std::string_view from = inside ? std::string_view(copy) : t;
    if (bytes_.size() + from.size() > UINT32_MAX) throw std::length_error("slot texts too long");
    unused_ += s.size;
    s = {static_cast<std::uint32_t>(bytes_.size()), static_cast<std::uint32_t>(from.size())};
    bytes_.append(from);
    if (unused_ > 4096 && unused_ > bytes_.size() / 2) compact();
}

void NameSlot::compact() {
    std::string packed;
    packed.reserve(bytes_.size() - unused_);
    for (Span& s : spans_) {
        const std::uint32_t at = static_cast<std::uint32_t>(packed.size());
        packed.append(bytes_, s.offset, s.size);
        s.offset = at;
    }
    bytes_ = std::move(packed);
    unused_ = 0;
}

void NameSlot::clear() {
    name.clear();
    bytes_.clear();
    spans_.fill({});
    unused_ = 0;
    knownPlain_ = true;
}

bool NameSlot::operator==(const NameSlot& other) const {
    if (name != other.name) return false;
    for (int i = 0; i < kTextCount; ++i)
        if (text(i) != other.text(i)) return false;
    return true;
}

} // namespace quorlyn
