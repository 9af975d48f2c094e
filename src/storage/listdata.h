#pragma once
// The content of one list file: 100 name slots, the layout of the nine fields, five colors.
#include "storage/storedvalue.h"

#include <array>
#include <string>

namespace quorlyn {

constexpr int kSlotCount = 100;
constexpr int kAliasCount = 100;
constexpr int kFieldCount = 9;

struct NameSlot {
    std::string name; // "" marks a free slot

    // Aliases and fields are numbered from 1, as everywhere in the program.
    std::string& alias(int j) { return aliases_.at(j - 1); }
    const std::string& alias(int j) const { return aliases_.at(j - 1); }
    std::string& field(int k) { return fields_.at(k - 1); }
    const std::string& field(int k) const { return fields_.at(k - 1); }

    // Frees the slot with everything it holds.
    void clear();

    bool operator==(const NameSlot&) const = default;

  private:
    // Default-initialised (not value-initialised): the strings start empty either way, and a
    // list is made on every read, so zeroing its 11,000 texts first would only cost time.
    std::array<std::string, kAliasCount> aliases_;
    std::array<std::string, kFieldCount> fields_;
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
