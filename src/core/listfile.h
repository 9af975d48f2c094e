// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing a whole list file: 100 slots of 110 one-item records, nine layout
// records and one colors record; 11,010 lines, 11,032 items.
#include "core/filecontext.h"
#include "core/listdata.h"

#include <array>
#include <string>
#include <string_view>

namespace quorlyn {

// Why a list could not be read.
enum class LoadFailure {
    None,       // it was read completely
    Missing,    // there is no file of that name
    Unreadable, // the file could not be opened or read (the fault says why)
    EndsEarly,  // the file ends before the list does: cut short, or no list at all
};

struct LoadResult {
    LoadFailure failure = LoadFailure::EndsEarly;
    // When not complete: every item read before the failure, fresh values after it.
    ListData data;
    Fault fault = Fault::of(FaultKind::EndsEarly); // why it could not be read completely
    // The line (from 1) of each layout record, then of the colors record, that holds a width
    // or color the window cannot take (a text that spells no number, a number out of range);
    // 0 for the records that are fine.
    std::array<int, kFieldCount + 1> unusableLines{};
    mode_t fileMode = 0; // the permissions of the file it was read from, when it was read
    bool complete() const { return failure == LoadFailure::None; }
};

// Lists are small (a full one is a few megabytes); anything far larger is not a list.
constexpr std::size_t kMaxListFileBytes = std::size_t{256} << 20;

// Decoding and encoding without the file system, for the codec's own tests and benchmarks.
LoadResult decodeList(std::string_view bytes);
std::string encodeList(const ListData& list);

LoadResult loadList(const FileContext& ctx, std::string_view path);
// The list in a file's bytes as loadList reads them (readSavedFile), or why there is none.
LoadResult loadResultOf(const ReadResult& file);
WriteResult saveList(const FileContext& ctx, std::string_view path, const ListData& list);

} // namespace quorlyn
