// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment loses nothing: a child process saves two lists in turn to one
// file and is killed with SIGKILL at random moments; after every kill the file reads back
// complete as one of the two, and what the killed save left behind is neither taken for a
// list nor left to pile up. Both ways of saving are hit: by a rename, and in place (the list
// has a second hard link beside it), where a read through either name finds the copy of the
// old bytes while the list is torn.
#include "core/listfile.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorlyn {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// A list as large as they get, so that a save takes long enough to be hit in every phase.
ListData bigList(char letter) {
    ListData d;
    for (int n = 1; n <= kSlotCount; ++n) {
        d.slot(n).name = std::string(32, letter) + std::to_string(n);
        for (int j = 1; j <= kAliasCount; ++j)
            d.slot(n).setAlias(j, std::string(32, letter) + std::to_string(j));
        for (int k = 1; k <= kFieldCount; ++k)
            d.slot(n).setField(k, std::string(64, letter));
    }
    d.layout(1).fieldName = std::string(1, letter);
    return d;
}

ListData smallList() {
    ListData d;
    d.slot(1).name = "Ann";
    d.slot(1).setAlias(1, "ann99");
    return d;
}

enum class Way { Rename, InPlace };

class CrashDuringSave : public ::testing::TestWithParam<Way> {};

TEST_P(CrashDuringSave, EveryKillLeavesOneWholeListAndNoPileOfTemporaries) {
    TempDir dir;
    const FileContext ctx(dir.str());
    if (GetParam() == Way::InPlace) {
        testing::writeBytes(dir / "crash.lst", "");
        fs::create_hard_link(dir / "crash.lst", dir / "link.lst");
    }
    const ListData lists[2] = {bigList('a'), smallList()};
    const std::string bytes[2] = {encodeList(lists[0]), encodeList(lists[1])};
    ASSERT_TRUE(saveList(ctx, "crash.lst", lists[1]));

    // How long the two saves take here, so that the kills fall anywhere within them.
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(saveList(ctx, "crash.lst", lists[0]));
        ASSERT_TRUE(saveList(ctx, "crash.lst", lists[1]));
    }
    const auto pair = (std::chrono::steady_clock::now() - t0) / 3;
    const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(pair * 2);

    std::mt19937 rng(20261222);
    std::uniform_int_distribution<long> delay(0, std::max<long>(longest.count(), 200));
    int seen[2] = {0, 0};
    const int kills = 220;
    for (int k = 0; k < kills; ++k) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;)
                for (const ListData& l : lists)
                    if (!saveList(ctx, "crash.lst", l)) ::_exit(3);
        }
        ::usleep(static_cast<useconds_t>(delay(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, kill " << k;

        SCOPED_TRACE("kill " + std::to_string(k));
        const LoadResult r = loadList(ctx, "crash.lst");
        ASSERT_TRUE(r.complete());
        const std::string now = readSavedFile(ctx, "crash.lst", kMaxListFileBytes).bytes;
        const int which = now == bytes[0] ? 0 : now == bytes[1] ? 1 : -1;
        ASSERT_NE(which, -1) << "the file is neither list";
        EXPECT_EQ(r.data, lists[which]);
        if (GetParam() == Way::InPlace) {
            EXPECT_EQ(loadList(ctx, "link.lst").data, lists[which]);
        }
        ++seen[which];

        // At most the one temporary of the save that was killed, and never a name a list
        // could have: hidden, and not ending in ".lst".
        int others = 0;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (name == "crash.lst" || name == "link.lst") continue;
            ++others;
            EXPECT_EQ(name.front(), '.') << name;
            EXPECT_FALSE(name.ends_with(".lst")) << name;
        }
        EXPECT_LE(others, 1);
    }
    // The kills fell both before and after the saves of either list had gone through.
    EXPECT_GT(seen[0], 10);
    EXPECT_GT(seen[1], 10);

    // The next save takes the place of whatever temporary is left.
    ASSERT_TRUE(saveList(ctx, "crash.lst", lists[0]));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
              GetParam() == Way::InPlace ? 2 : 1);
    if (GetParam() == Way::InPlace) {
        EXPECT_EQ(testing::readBytes(dir / "link.lst"), bytes[0]) << "the link was split";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, CrashDuringSave, ::testing::Values(Way::Rename, Way::InPlace),
                         [](const auto& info) {
                             return info.param == Way::Rename ? "Rename" : "InPlace";
                         });

} // namespace
} // namespace quorlyn
