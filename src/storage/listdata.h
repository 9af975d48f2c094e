// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The content of one list file: 100 name slots, the layout of the nine fields, five colors.
#include "storage/storedvalue.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorlyn {

constexpr int kSlotCount = 100;
constexpr int kAliasCount = 100;
constexpr int kFieldCount = 9;

// One name with its aliases and fields. The 109 texts of a slot share one buffer: a full list
// holds 11,000 texts, and a string of its own for each would cost more to make and free than
// reading the whole file. A text is read as a view into that buffer, valid until the slot
// changes next.
class NameSlot {
  public:
    // The aliases and fields of a slot, in the order of the file: aliases 1 to 100, then the
    // fields 1 to 9.
    static constexpr int kTextCount = kAliasCount + kFieldCount;

    std::string name; // "" marks a free slot

    // Aliases and fields are numbered from 1, as everywhere in the program; a number out of
    // range throws std::out_of_range. The views are const so that `slot.alias(j) = t`, which
    // would change nothing, does not compile.
    const std::string_view alias(int j) const { return text(aliasIndex(j)); }
    const std::string_view field(int k) const { return text(fieldIndex(k)); }
    void setAlias(int j, std::string_view t) { setText(aliasIndex(j), t); }
    void setField(int k, std::string_view t) { setText(fieldIndex(k), t); }

    // Sets the aliases and fields in file order from the first text on; those after the last
    // given are emptied. The texts may lie anywhere but in this slot. `allPlain` is for a
    // caller that has already seen every one of them to be plain (isPlainText): the writer
    // then copies them without looking at them again.
    void assignTexts(std::span<const std::string_view> texts, bool allPlain = false);
    // The same for texts that all lie, one after another in file order, inside `region`, as
    // the reader finds them: the region is then copied whole (when little of it lies between
    // the texts), one copy for the slot instead of one for each text.
    void assignTexts(std::string_view region, std::span<const std::string_view> texts,
                     bool allPlain);

    // For the codec: the texts in file order, and how many bytes they are taken from (at least
    // their total length).
    template <class F> void forEachText(F&& f) const {
        for (const Span& s : spans_)
            f(std::string_view(bytes_.data() + s.offset, s.size));
    }
    // Whether every text is known to be plain (isPlainText); false when one may not be.
    bool knownPlain() const { return knownPlain_; }
    std::size_t textBytes() const { return bytes_.size(); }

    // Frees the slot with everything it holds.
    void clear();

    // Equal when the name and every text are; how the buffer is laid out does not count.
    bool operator==(const NameSlot& other) const;

  private:
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    static int aliasIndex(int j);
    static int fieldIndex(int k);
    std::string_view text(int i) const {
        const Span s = spans_[static_cast<std::size_t>(i)];
        return {bytes_.data() + s.offset, s.size};
    }
    void setText(int i, std::string_view t);
    void compact();

    std::string bytes_;
    std::array<Span, kTextCount> spans_{};
    std::size_t unused_ = 0; // bytes of bytes_ no text points at any more
    bool knownPlain_ = true;
};

struct FieldLayout {
    StoredValue labelWidth;
    StoredValue textboxWidth;
    std::string fieldName;
    bool operator==(const FieldLayout&) const = default;
};

struct ListColors {
    StoredValue LabelBackColor;
    StoredValue LabelTextColor;
    StoredValue BackColor;
    StoredValue TextboxBackColor;
    StoredValue TextboxTextColor;
    bool operator==(const ListColors&) const = default;
};

struct ListData {
    ListColors colors;

    NameSlot& slot(int n) { return slots_.at(n - 1); }
    const NameSlot& slot(int n) const { return slots_.at(n - 1); }
    FieldLayout& layout(int i) { return layout_.at(i - 1); }
    const FieldLayout& layout(int i) const { return layout_.at(i - 1); }

    bool operator==(const ListData&) const = default;

  private:
    std::array<NameSlot, kSlotCount> slots_;
    std::array<FieldLayout, kFieldCount> layout_;
};

} // namespace quorlyn
