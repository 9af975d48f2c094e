// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The items of a combo box: its texts in order, and a stamp that every change renews and a copy
// keeps, so that a window that last showed the items of one stamp knows without comparing them
// whether they changed since (cmbAlias may hold all 10,000 aliases of a list and is filled anew
// by nearly every command).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorlyn {

class TextList {
  public:
    using const_iterator = std::vector<std::string>::const_iterator;
    using iterator = const_iterator;
    using value_type = std::string;

    TextList() = default;
    TextList(std::initializer_list<std::string_view> texts) {
        for (const std::string_view t : texts)
            push_back(t);
    }

    std::size_t size() const { return texts_.size(); }
    bool empty() const { return texts_.empty(); }
    const std::string& operator[](std::size_t i) const { return texts_[i]; }
    const_iterator begin() const { return texts_.begin(); }
    const_iterator end() const { return texts_.end(); }

    void push_back(std::string_view t) {
        texts_.emplace_back(t);
        stamp_ = nextStamp();
    }
    // These texts in place of the items, in one step.
    void assign(std::vector<std::string> texts) {
        texts_ = std::move(texts);
        stamp_ = nextStamp();
    }
    void clear() {
        texts_.clear();
        stamp_ = nextStamp();
    }
    // Equal stamps: equal items (not the other way round).
    std::uint64_t stamp() const { return stamp_; }

    // The items alone are compared, not their stamps.
    bool operator==(const TextList& other) const { return texts_ == other.texts_; }
    friend bool operator==(const TextList& list, const std::vector<std::string>& texts) {
        return list.texts_ == texts;
    }

  private:
    static std::uint64_t nextStamp() {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }

    std::vector<std::string> texts_;
    std::uint64_t stamp_ = 0; // 0: the empty list as made
};

} // namespace quorlyn
