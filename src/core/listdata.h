// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The content of one list file: 100 name slots, the layout of the nine fields, five colors.
#include "core/storedvalue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorlyn {

constexpr int kSlotCount = 100;
constexpr int kAliasCount = 100;
constexpr int kFieldCount = 9;

// One name with its aliases and fields.
class NameSlot {
  public:
    std::string name; // "" marks a free slot

    // Aliases and fields are numbered from 1, as everywhere in the program; a number out of
    // range throws std::out_of_range.
    const std::string& alias(int j) const { return aliases_.at(index(j)); }
    const std::string& field(int k) const { return fields_.at(index(k)); }
    void setAlias(int j, std::string_view t) { aliases_.at(index(j)).assign(t); }
    void setField(int k, std::string_view t) { fields_.at(index(k)).assign(t); }

    // Frees the slot with everything it holds.
    void clear();

    bool operator==(const NameSlot&) const = default;

  private:
    // Out of range stays out of range: 0 and negative numbers become huge indexes.
    static std::size_t index(int n) { return static_cast<std::size_t>(n) - 1; }

    // On the heap: a list holds 100 slots, and a list is often a local variable.
    std::vector<std::string> aliases_ = std::vector<std::string>(kAliasCount);
    std::vector<std::string> fields_ = std::vector<std::string>(kFieldCount);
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
    // Whether some slot holds NAME (never an empty one: a free slot's name is empty).
    bool holdsName(const std::string& name) const {
        if (name.empty()) return false;
        for (const NameSlot& s : slots_)
            if (s.name == name) return true;
        return false;
    }

    bool operator==(const ListData&) const = default;

  private:
    std::array<NameSlot, kSlotCount> slots_;
    std::array<FieldLayout, kFieldCount> layout_;
};

// Colors are 32-bit numbers 0x00BBGGRR; a set top bit names a system color.
namespace syscolor {
constexpr std::int32_t ButtonFace = static_cast<std::int32_t>(0x8000000F);
constexpr std::int32_t ButtonText = static_cast<std::int32_t>(0x80000012);
constexpr std::int32_t Window = static_cast<std::int32_t>(0x80000005);
constexpr std::int32_t WindowText = static_cast<std::int32_t>(0x80000008);
} // namespace syscolor
constexpr std::int32_t kWhite = 0x00FFFFFF;

// The look of a list nothing has been chosen for yet, which New gives the window and Save then
// writes: the captions, the label and text box widths, and the five colors (label back, label
// text, window back, text box back, text box text).
extern const std::array<const char*, kFieldCount> kDefaultCaptions;
constexpr float kDefaultLabelWidth = 854.379f;
extern const std::array<float, kFieldCount> kDefaultTextboxWidths;
constexpr std::array<std::int32_t, 5> kDefaultColors = {syscolor::ButtonFace, syscolor::ButtonText,
                                                         kWhite, kWhite, syscolor::ButtonText};
// The list Save writes right after New: empty slots with the default look.
ListData newListData();

} // namespace quorlyn
