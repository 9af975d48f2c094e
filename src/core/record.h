// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record form shared by list files and dir.dat: comma-separated items, texts in double
// quotes, numbers bare, each record ended by CR LF.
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
    // Without the quotes, spaces before the item skipped; a view into the bytes being read.
    std::string_view bytes;
};

// Takes items back one after another. It does not count lines: a line end (CR LF, LF or CR)
// separates items just as a comma does, so a record short on its line goes on on the next.
class InputRecord {
  public:
    explicit InputRecord(std::string_view bytes) : in_(bytes) {}

    // Takes the next item; false when the file ends before it (the read fails). A quoted
    // item runs to the next double quote; what stands between that quote and the next
    // separator is dropped. A quote never closed is a file that ended inside its item.
    bool next(RawItem& item);

  private:
    void skipSeparator();

    std::string_view in_;
    std::size_t pos_ = 0;
    bool afterComma_ = false; // an empty item may end the file right after a comma
};

} // namespace quorlyn
