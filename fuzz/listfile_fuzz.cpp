// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever loadList makes of a file, saveList writes a file that loadList reads back complete
// as the same ListData, and writing that again gives the same bytes: a list never changes by
// being opened and saved, however odd the file it came from.
#include "check.h"
#include "scratch.h"

#include "core/listfile.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

using namespace quorlyn;

namespace {

std::size_t lineEnds(const std::string& bytes) {
    std::size_t n = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == '\r' && bytes[i + 1] == '\n') ++n;
    return n;
}

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = fuzzScratchDirectory();
    const FileContext ctx(dir);
    writeScratchFile(dir + "/input.lst", data, size);

    const LoadResult first = loadList(ctx, "input.lst");
    FUZZ_CHECK(saveList(ctx, "saved.lst", first.data).ok);
    const LoadResult second = loadList(ctx, "saved.lst");
    FUZZ_CHECK(second.complete());
    FUZZ_CHECK(second.data == first.data);

    // Written as read: the same bytes again, always the 11,010 records of the layout.
    const std::string written = contentOf(dir + "/saved.lst");
    FUZZ_CHECK(encodeList(second.data) == written);
    FUZZ_CHECK(lineEnds(written) == 11010);
    return 0;
}
