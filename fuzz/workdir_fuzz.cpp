// SPDX-License-Identifier: GPL-3.0-or-later
// dir.dat as anything may have left it: the directory read from it never holds a NUL (it would
// cut the path short), and a directory that is written back reads back as itself, so the next
// command finds the list where the last one left it.
#include "check.h"
#include "scratch.h"

#include "core/workdir.h"

#include <cstdint>
#include <string>

using namespace quorlyn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = fuzzScratchDirectory();
    const FileContext ctx(dir);
    writeScratchFile(dir + "/dir.dat", data, size);

    // What the bytes say, unless that folder does not exist here.
    const auto read = readWorkingDirectory(ctx);
    FUZZ_CHECK(!read || read == workingDirectoryOf(
                                    std::string_view(reinterpret_cast<const char*>(data), size)));
    if (!read) return 0;
    FUZZ_CHECK(read->empty() || read->back() == kPathSeparator);
    FUZZ_CHECK(read->find('\0') == std::string::npos);

    // The directory joined with a list name is a path; it never loses the directory part.
    FUZZ_CHECK(listFilePath(*read, "x").rfind(*read, 0) == 0);

    if (writeWorkingDirectory(ctx, *read).ok) {
        FUZZ_CHECK(readWorkingDirectory(ctx) == read);
    } else {
        // Only a name the record cannot carry is refused, and then dir.dat stays as it was.
        FUZZ_CHECK(read->find('"') != std::string::npos);
        FUZZ_CHECK(readWorkingDirectory(ctx) == read);
    }
    return 0;
}
