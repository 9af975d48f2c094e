// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts kept one after another in one buffer: the items of a combo box. cmbAlias may hold all
// 10,000 aliases of a list and is filled anew by nearly every command, so its items are not
// strings of their own; clearing keeps the room for the next filling. Every change gives the
// list a stamp no other content had, which a copy keeps: a window that last showed the items
// of one stamp knows without comparing them whether they changed since.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorlyn {

class TextList {
  public:
    class const_iterator {
      public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        const_iterator(const TextList* list, std::size_t i) : list_(list), i_(i) {}
        std::string_view operator*() const { return (*list_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++i_;
            return before;
        }
        bool operator==(const const_iterator&) const = default;

      private:
        const TextList* list_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;

    TextList() = default;
    TextList(std::initializer_list<std::string_view> texts) {
        for (const std::string_view t : texts)
            push_back(t);
    }

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t start = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(bytes_).substr(start, ends_[i] - start);
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(std::string_view t) {
        bytes_.append(t);
        ends_.push_back(bytes_.size());
        stamp_ = nextStamp();
    }
    void clear() {
        bytes_.clear();
        ends_.clear();
        stamp_ = nextStamp();
    }
    // Equal stamps: equal items (not the other way round).
    std::uint64_t stamp() const { return stamp_; }

    // The items alone are compared, not their stamps.
    bool operator==(const TextList& other) const {
        return ends_ == other.ends_ && bytes_ == other.bytes_;
    }
    friend bool operator==(const TextList& list, const std::vector<std::string>& texts) {
        if (list.size() != texts.size()) return false;
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (list[i] != texts[i]) return false;
        return true;
    }

  private:
    static std::uint64_t nextStamp() {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }

    std::string bytes_;
    std::vector<std::size_t> ends_; // where each text ends in bytes_
    std::uint64_t stamp_ = 0;       // 0: the empty list as made
};

} // namespace quorlyn
