// SPDX-License-Identifier: GPL-3.0-or-later
// The codec against the same work done by the plainest means: loadList against reading the
// file and putting each of its items into a string of its own in a plain loop, encodeList
// against appending the same records to a string in a plain loop. (Reading and scanning the
// bytes, copying them and copying the list are shown beside, for scale.)
#include "biglist.h"
#include "plainlist.h"
#include "ratios.h"

#include "core/listfile.h"
#include "support/tempdir.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

namespace quorlyn::bench {
namespace {

struct SavedList {
    testing::TempDir dir;
    FileContext ctx{dir.str()};
    std::string bytes;
    explicit SavedList(int names) {
        bytes = encodeList(benchList(names));
        testing::writeBytes(dir / "big.lst", bytes);
    }
};

void setBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_loadList(benchmark::State& state) {
    SavedList saved(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        LoadResult r = loadList(saved.ctx, "big.lst");
        benchmark::DoNotOptimize(r);
    }
    setBytes(state, saved.bytes.size());
}

// Reads the file into `bytes` and looks at each byte once: counts the separators.
void readAndCount(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t n = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    std::size_t separators = 0;
    for (ssize_t i = 0; i < n; ++i)
        separators +=
            bytes[static_cast<std::size_t>(i)] == ',' || bytes[static_cast<std::size_t>(i)] == '\n';
    benchmark::DoNotOptimize(separators);
}

// Reading the bytes into a fresh buffer and looking at each one once.
void BM_readAndScan(benchmark::State& state) {
    SavedList saved(static_cast<int>(state.range(0)));
    const std::string path = saved.dir / "big.lst";
    for (auto _ : state) {
        std::string bytes(saved.bytes.size(), '\0');
        readAndCount(path, bytes);
    }
    setBytes(state, saved.bytes.size());
}

// Reading the file and taking its items in the plainest loop: each quoted text into a string
// of its own, each bare item too. No code page, no checks: what any reader of the file does.
void BM_readAndSplit(benchmark::State& state) {
    SavedList saved(static_cast<int>(state.range(0)));
    const std::string path = saved.dir / "big.lst";
    for (auto _ : state) {
        std::string bytes(saved.bytes.size(), '\0');
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const ssize_t n = ::read(fd, bytes.data(), bytes.size());
        ::close(fd);
        bytes.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
        std::vector<std::string> items = splitItems(bytes);
        benchmark::DoNotOptimize(items);
    }
    setBytes(state, saved.bytes.size());
}

void BM_encodeList(benchmark::State& state) {
    const ListData list = benchList(static_cast<int>(state.range(0)));
    const std::size_t size = encodeList(list).size();
    for (auto _ : state) {
        std::string bytes = encodeList(list);
        benchmark::DoNotOptimize(bytes);
    }
    setBytes(state, size);
}

// Copying as many bytes into a fresh string.
void BM_copyBytes(benchmark::State& state) {
    const std::string source = encodeList(benchList(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::string bytes(source.size(), '\0');
        std::memcpy(bytes.data(), source.data(), source.size());
        benchmark::DoNotOptimize(bytes);
    }
    setBytes(state, source.size());
}

// The records encodeList writes, appended to a fresh string in the plainest loop: every text
// of the slots between its quotes with its line end, then the layout and color records as
// their written bytes.
void BM_appendRecords(benchmark::State& state) {
    const ListData list = benchList(static_cast<int>(state.range(0)));
    const std::string encoded = encodeList(list);
    std::size_t slotBytes = 0;
    for (int n = 1; n <= kSlotCount; ++n) {
        slotBytes += list.slot(n).name.size() + 4;
        for (int j = 1; j <= kAliasCount; ++j)
            slotBytes += list.slot(n).alias(j).size() + 4;
        for (int k = 1; k <= kFieldCount; ++k)
            slotBytes += list.slot(n).field(k).size() + 4;
    }
    const std::string rest = encoded.substr(slotBytes);
    auto record = [](std::string& out, std::string_view text) {
        out += '"';
        out += text;
        out += "\"\r\n";
    };
    for (auto _ : state) {
        std::string out;
        for (int n = 1; n <= kSlotCount; ++n) {
            const NameSlot& slot = list.slot(n);
            record(out, slot.name);
            for (int j = 1; j <= kAliasCount; ++j)
                record(out, slot.alias(j));
            for (int k = 1; k <= kFieldCount; ++k)
                record(out, slot.field(k));
        }
        out += rest;
        benchmark::DoNotOptimize(out);
    }
    setBytes(state, encoded.size());
}

// What any list in memory costs to make and throw away, without reading a byte: a copy of the
// list, one allocation for every text longer than a short string holds. loadList pays this too.
void BM_copyList(benchmark::State& state) {
    const ListData list = benchList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto copy = std::make_unique<ListData>(list);
        benchmark::DoNotOptimize(copy);
    }
}

BENCHMARK(BM_loadList)->ArgsProduct({kNamesFilled})->UseRealTime();
BENCHMARK(BM_copyList)->ArgsProduct({kNamesFilled})->UseRealTime();
BENCHMARK(BM_readAndScan)->ArgsProduct({kNamesFilled})->UseRealTime();
BENCHMARK(BM_readAndSplit)->ArgsProduct({kNamesFilled})->UseRealTime();
BENCHMARK(BM_encodeList)->ArgsProduct({kNamesFilled})->UseRealTime();
BENCHMARK(BM_copyBytes)->ArgsProduct({kNamesFilled})->UseRealTime();
BENCHMARK(BM_appendRecords)->ArgsProduct({kNamesFilled})->UseRealTime();

// Against baselines that do the same work, the figures depend little on the machine: the
// reader checks every text for the code page and fills a list of fixed slots (0.6 to 0.8 of
// the plain loop, which grows a vector), the writer checks every text too (1.1 to 1.8).
// Limits leave room for a busy machine; the other figures are shown for scale only.
const bool registered = [] {
    addRatio({"loadList", "BM_loadList", "BM_readAndSplit", 2.0});
    addRatio({"(read and scan)", "BM_readAndScan", "BM_readAndSplit", 0});
    addRatio({"(list copy)", "BM_copyList", "BM_readAndSplit", 0});
    addRatio({"encodeList", "BM_encodeList", "BM_appendRecords", 3.0});
    addRatio({"(memcpy)", "BM_copyBytes", "BM_appendRecords", 0});
    return true;
}();

} // namespace
} // namespace quorlyn::bench
