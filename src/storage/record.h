// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record form shared by list files and dir.dat: comma-separated items, texts in double
// quotes, numbers bare, each record ended by CR LF.
#include <optional>
#include <string>
#include <string_view>

namespace quorlyn {

// Appends one record to out: the items, which are already in their written form (see
// quotedItem), separated by ",", then CR LF.
void WriteRecord(std::string& out, std::initializer_list<std::string_view> items);

// A text item in its written form: the bytes between double quotes, with no escape.
std::string quotedItem(std::string_view bytes);

// One item as the reader found it.
struct RawItem {
    bool quoted = false;
    // Without the quotes, spaces before the item skipped; always a view into the bytes being
    // read, so that the items of a record lie in order inside them.
    std::string_view bytes;
};

// Takes items back one after another. It does not count lines: a line end (CR LF, LF or CR)
// separates items just as a comma does, so a record short on its line goes on on the next.
class InputRecord {
  public:
    explicit InputRecord(std::string_view bytes) : in_(bytes) {}

    // The next item, or nothing when the file ends before it (the read fails). A quoted
    // item runs to the next double quote; what stands between that quote and the next
    // separator is dropped. A quote never closed is a file that ended inside its item.
    std::optional<RawItem> next();

    // The record nearly every line of a list is, in one step: a quoted item whose text is plain
    // (ASCII, no line break) directly followed by CR LF. Gives its text and moves past the
    // line end; gives false and moves nowhere when the next item is any other.
    bool nextPlainRecord(std::string_view& text);
    // As many such records in a row as there are, up to `max`: how many were taken, their
    // texts in out[0] on.
    std::size_t nextPlainRecords(std::string_view* out, std::size_t max);

    bool atEnd() const { return pos_ >= in_.size(); }

  private:
    void skipSeparator();

    std::string_view in_;
    std::size_t pos_ = 0;
    bool afterComma_ = false; // an empty item may end the file right after a comma
};

} // namespace quorlyn
