// SPDX-License-Identifier: GPL-3.0-or-later
// The read of a whole file into a buffer sized from what the file measured.
#include "core/systemcalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace quorlyn {
namespace {

// A file of CONTENT handed out in pieces of at most PIECE bytes, the first read cut by a signal.
class PieceReads : public SystemCalls {
  public:
    PieceReads(std::string content, std::size_t piece) : content_(std::move(content)), piece_(piece) {}
    ssize_t read(int, void* buf, std::size_t count) override {
        ++reads;
        if (!interrupted_) {
            interrupted_ = true;
            errno = EINTR;
            return -1;
        }
        const std::size_t n = std::min({count, piece_, content_.size() - at_});
        std::memcpy(buf, content_.data() + at_, n);
        at_ += n;
        return static_cast<ssize_t>(n);
    }
    int reads = 0;

  private:
    std::string content_;
    std::size_t piece_;
    std::size_t at_ = 0;
    bool interrupted_ = false;
};

TEST(ReadAll, ReadsTheWholeFileWhateverItMeasuredWithinTheLimit) {
    const std::string content = [] {
        std::string s;
        for (int i = 0; i < 200000; ++i)
            s += static_cast<char>('a' + i % 26);
        return s;
    }();
    struct Case {
        std::size_t expected; // what the file measured before the read
        std::size_t piece;    // the most one read gives
        std::size_t maxBytes;
        bool tooLarge;
    };
    const Case cases[] = {
        {content.size(), 1 << 20, 1 << 20, false}, // as measured, in one read
        {content.size(), 7777, 1 << 20, false},    // as measured, in pieces
        {10, 1 << 20, 1 << 20, false},             // grew since it was measured
        {0, 4096, 1 << 20, false},                 // measured empty
        {content.size() + 5, 1 << 20, 1 << 20, false}, // shrank
        {content.size(), 1 << 20, content.size(), false}, // exactly the limit
        {content.size() - 1, 1 << 20, content.size() - 1, true}, // grew past the limit
        {10, 3000, 100000, true},
    };
    for (const Case& c : cases) {
        PieceReads sys(content, c.piece);
        std::string bytes = "left over";
        bool tooLarge = false;
        int err = 0;
        ASSERT_TRUE(readAll(sys, 3, c.expected, c.maxBytes, bytes, tooLarge, err));
        EXPECT_EQ(tooLarge, c.tooLarge) << c.expected << " " << c.maxBytes;
        if (!c.tooLarge) {
            EXPECT_TRUE(bytes == content) << c.expected << " " << c.piece;
        }
    }
    // A file read as it measured takes one read for its bytes and one that finds the end.
    PieceReads sys(content, 1 << 20);
    std::string bytes;
    bool tooLarge = false;
    int err = 0;
    ASSERT_TRUE(readAll(sys, 3, content.size(), 1 << 20, bytes, tooLarge, err));
    EXPECT_EQ(sys.reads, 3); // the one cut by the signal, the bytes, the end
}

TEST(ReadAll, AFailedReadGivesItsReason) {
    struct Failing : SystemCalls {
        ssize_t read(int, void*, std::size_t) override {
            errno = EIO;
            return -1;
        }
    } sys;
    std::string bytes;
    bool tooLarge = false;
    int err = 0;
    EXPECT_FALSE(readAll(sys, 3, 100, 1000, bytes, tooLarge, err));
    EXPECT_EQ(err, EIO);
}

} // namespace
} // namespace quorlyn
