// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/listfile.h"
#include "core/workdir.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace quorlyn {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::writeBytes;

// A name gets ".lst" added unless it already ends in exactly those four lower-case characters, so
// "LIST.LST" becomes "LIST.LST.lst" and an empty name becomes ".lst". plainListPath adds nothing.
// Both put the folder in front as it stands, so the caller must give it with its separator.
TEST(Paths, TheListFileRule) {
    struct Case {
        const char* dir;
        const char* name;
        const char* listFile;
        const char* plain;
    };
    const Case cases[] = {
        {"", "List.lst", "List.lst", "List.lst"},
        {"/home/ann/", "List.lst", "/home/ann/List.lst", "/home/ann/List.lst"},
        {"/home/ann/", "Friends", "/home/ann/Friends.lst", "/home/ann/Friends"},
        {"", "LIST.LST", "LIST.LST.lst", "LIST.LST"},
        {"", "a.Lst", "a.Lst.lst", "a.Lst"},
        {"", "lst", "lst.lst", "lst"},
        {"", ".lst", ".lst", ".lst"},
        {"", "", ".lst", ""},
        {"/d/", "", "/d/.lst", "/d/"},
        {"//", "root.lst", "//root.lst", "//root.lst"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listFilePath(c.dir, c.name), c.listFile) << c.dir << c.name;
        EXPECT_EQ(plainListPath(c.dir, c.name), c.plain) << c.dir << c.name;
    }
}

// An absolute XDG_STATE_HOME comes first. When it is unset, empty or relative, ".local/state"
// under an absolute home is used instead, and with neither there is no file at all.
TEST(WorkDir, TheStateFolderOfADesktopStart) {
    struct Case {
        const char* xdgStateHome;
        const char* home;
        std::optional<std::string> file;
    };
    const Case cases[] = {
        {"/home/ann/state", "/home/ann", "/home/ann/state/quorlyn/dir.dat"},
        {"/home/ann/state/", "/home/ann", "/home/ann/state/quorlyn/dir.dat"},
        {nullptr, "/home/ann", "/home/ann/.local/state/quorlyn/dir.dat"},
        {"", "/home/ann/", "/home/ann/.local/state/quorlyn/dir.dat"},
        // A relative XDG_STATE_HOME is not to be used.
        {"state", "/home/ann", "/home/ann/.local/state/quorlyn/dir.dat"},
        {"/s", nullptr, "/s/quorlyn/dir.dat"},
        {nullptr, nullptr, std::nullopt},
        {"state", "ann", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stateWorkDirFile(c.xdgStateHome, c.home), c.file)
            << (c.xdgStateHome ? c.xdgStateHome : "(unset)") << " "
            << (c.home ? c.home : "(unset)");
}

// A desktop start keeps dir.dat in the state folder, made on the first write; nothing of the
// program goes into the working directory.
TEST(WorkDir, KeptInTheStateFolderMadeWhenFirstWritten) {
    TempDir home;
    FileContext ctx(home.str());
    // The optional may be dereferenced only because the home given here is an absolute path; a
    // relative one would give no value.
    ctx.keepWorkDirFileAt(*stateWorkDirFile(nullptr, home.str().c_str()));
    // Reading must not make the folder: a first start without dir.dat gives no value and leaves
    // the home as it was.
    EXPECT_EQ(readWorkingDirectory(ctx), std::nullopt);
    EXPECT_FALSE(testing::exists(home / ".local"));

    std::filesystem::create_directory(home / "lists");
    ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(home / "lists")));
    const std::string file = home / ".local/state/quorlyn/dir.dat";
    // The "/" binds tighter than the "+", so the closing quote and the line end are joined to the
    // path as part of the name.
    EXPECT_EQ(readBytes(file), "\"" + home / "lists/\"\r\n");
    EXPECT_EQ(readWorkingDirectory(ctx), home / "lists/");
    struct stat st {};
    ASSERT_EQ(::stat((home / ".local/state/quorlyn").c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: the new folder is open to its
    // owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    std::vector<std::string> inHome;
    for (const auto& e : std::filesystem::directory_iterator(home.str()))
        inHome.push_back(e.path().filename().string());
    // A directory iterator gives its entries in no set order.
    std::sort(inHome.begin(), inHome.end());
    EXPECT_EQ(inHome, (std::vector<std::string>{".local", "lists"}));

    // An existing folder is used as it is; where one cannot be made, the failure names
    // dir.dat, with the folder's reason.
    ASSERT_TRUE(writeWorkingDirectory(ctx, ""));
    EXPECT_EQ(readBytes(file), "\"\"\r\n");
    // A plain file stands where a parent folder is needed, so the folder below it cannot be made
    // and the system answers ENOTDIR.
    writeBytes(home / "blocked", "");
    ctx.keepWorkDirFileAt(home / "blocked/quorlyn/dir.dat");
    const WriteResult r = writeWorkingDirectory(ctx, "");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.path, home / "blocked/quorlyn/dir.dat");
    EXPECT_EQ(r.fault, Fault::system(ENOTDIR));
}

// Opening another list of the same folder finds dir.dat holding it already: the file is left
// alone (the same file, not a new one put in its place); another folder replaces it.
TEST(WorkDir, AFolderItHoldsAlreadyIsNotWrittenAgain) {
    TempDir dir;
    const FileContext ctx(dir.str());
    // The inode number tells a file left alone from a new one with the same bytes, which comparing
    // the contents could not. Zero stands for a file that is not there, hence the check on the
    // first number below.
    const auto fileId = [&dir] {
        struct stat st {};
        return ::stat((dir / "dir.dat").c_str(), &st) == 0 ? st.st_ino : 0;
    };
    ASSERT_TRUE(writeWorkingDirectory(ctx, "/lists/"));
    const ino_t first = fileId();
    ASSERT_NE(first, 0u);
    const WriteResult same = writeWorkingDirectory(ctx, "/lists/");
    EXPECT_TRUE(same.ok);
    // The result names the file even when nothing had to be written.
    EXPECT_EQ(same.path, dir / "dir.dat");
    EXPECT_EQ(fileId(), first);
    ASSERT_TRUE(writeWorkingDirectory(ctx, "/other/"));
    EXPECT_NE(fileId(), first);
    EXPECT_EQ(readBytes(dir / "dir.dat"), "\"/other/\"\r\n");
}

TEST(WorkDir, WrittenAndReadBack) {
    TempDir dir;
    const FileContext ctx(dir.str());
    // No file gives no value, while a file holding an empty text gives an empty folder; callers
    // can tell the two apart.
    EXPECT_EQ(readWorkingDirectory(ctx), std::nullopt);

    ASSERT_TRUE(writeWorkingDirectory(ctx, ""));
    EXPECT_EQ(readBytes(dir / "dir.dat"), "\"\"\r\n");
    EXPECT_EQ(readWorkingDirectory(ctx), "");

    // The folder has to exist for the reading below: writing takes any text, but a folder that is
    // gone reads back as no value.
    std::filesystem::create_directory(dir / "lists");
    ASSERT_TRUE(writeWorkingDirectory(ctx, withSeparator(dir / "lists")));
    EXPECT_EQ(readBytes(dir / "dir.dat"), "\"" + dir / "lists/\"\r\n");
    EXPECT_EQ(readWorkingDirectory(ctx), dir / "lists/");
}

// The folder form, joining a name and splitting a path: text alone, at the root too.
TEST(Paths, FoldersNamesAndParts) {
    struct Case {
        const char* path;
        const char* folder;     // withSeparator
        const char* joined;     // joinPath with "a.lst"
        const char* fileName;   // fileNameOf
        const char* normal;     // lexicallyNormal
    };
    const Case cases[] = {
        {"/", "/", "/a.lst", "", "/"},
        {"/home/ann", "/home/ann/", "/home/ann/a.lst", "ann", "/home/ann"},
        {"/home/ann/", "/home/ann/", "/home/ann/a.lst", "", "/home/ann"},
        {"", "", "/a.lst", "", "/"},
        {"List.lst", "List.lst/", "List.lst/a.lst", "List.lst", "/List.lst"},
        {"/a/./b/../c//d", "/a/./b/../c//d/", "/a/./b/../c//d/a.lst", "d", "/a/c/d"},
        {"/../..", "/../../", "/../../a.lst", "..", "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // An empty path stays empty here, while joinPath below still puts a slash before the name:
        // "" gives "/a.lst".
        EXPECT_EQ(withSeparator(c.path), c.folder);
        EXPECT_EQ(joinPath(c.path, "a.lst"), c.joined);
        EXPECT_EQ(fileNameOf(c.path), c.fileName);
        // The result starts at the root even for a relative path, and loses its last slash unless
        // it is the root itself. In "/a/./b/../c//d" the "." goes, ".." takes "b" away and the
        // double slash counts as one, leaving "/a/c/d"; a ".." at the root is dropped.
        EXPECT_EQ(lexicallyNormal(c.path), c.normal);
    }
    EXPECT_TRUE(hasListSuffix("a.lst"));
    EXPECT_FALSE(hasListSuffix("a.LST"));
    EXPECT_FALSE(hasListSuffix("lst"));
}

TEST(WorkDir, OddFiles) {
    TempDir dir;
    const FileContext ctx(dir.str());
    struct Case {
        const char* name;
        // A std::string with a given length, because a C string would end at the NUL one of the
        // rows carries.
        std::string bytes;
        std::optional<std::string> dir;
    };
    const Case cases[] = {
        {"unquoted, read to the comma", "/tmp/,more\r\n", "/tmp/"},
        {"no line end", "\"/tmp/\"", "/tmp/"},
        // A list name is joined to the folder, never to its name.
        {"no separator at the end", "\"/tmp\"\r\n", "/tmp/"},
        {"a relative folder", "\"sub\"\r\n", "sub/"},
        {"a folder that does not exist", "\"" + dir / "gone/\"\r\n", std::nullopt},
        {"a file, not a folder", "\"" + dir / "dir.dat/\"\r\n", std::nullopt},
        {"empty file", "", std::nullopt},
        {"unterminated quote", "\"/tmp", std::nullopt},
        {"a NUL inside", std::string("\"/tmp/\0x/\"\r\n", 11), std::nullopt},
        {"huge", std::string(1 << 20, 'x'), std::nullopt},
    };
    // The relative row needs this folder: "sub" is looked up under the context's folder, yet comes
    // back relative, as "sub/".
    std::filesystem::create_directory(dir / "sub");
    for (const Case& c : cases) {
        // Each row overwrites the same file, so the row that names dir.dat as its folder finds a
        // file there.
        writeBytes(dir / "dir.dat", c.bytes);
        EXPECT_EQ(readWorkingDirectory(ctx), c.dir) << c.name;
    }
}

// Each test gets a fresh fixture, and so a scratch folder of its own.
class SafeSave : public ::testing::Test {
  protected:
    // Must stay above ctx: members are initialized in the order they are declared, and ctx is
    // built from this folder's path.
    TempDir dir;
    FileContext ctx{dir.str()};
    ListData list;
    // One name makes the list differ from a default one, so a load that gave back nothing would
    // not compare equal.
    void SetUp() override { list.slot(1).name = "Ann"; }
};

TEST_F(SafeSave, ReplacesAndKeepsPermissions) {
    writeBytes(dir / "a.lst", "old");
    ::chmod((dir / "a.lst").c_str(), 0640);
    ASSERT_TRUE(saveList(ctx, "a.lst", list));
    struct stat st {};
    ::stat((dir / "a.lst").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(loadList(ctx, "a.lst").data, list);
    // The list is the only entry, so the save left no temporary beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(SafeSave, WritesThroughASymbolicLink) {
    std::filesystem::create_directory(dir / "real");
    writeBytes(dir / "real/a.lst", "old");
    // The link's target is relative and so is resolved from the folder the link is in.
    std::filesystem::create_symlink("real/a.lst", dir / "link.lst");
    ASSERT_TRUE(saveList(ctx, dir / "link.lst", list));
    // A rename onto the link's own name would have put a plain file in its place and left the real
    // list old.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.lst"));
    EXPECT_EQ(loadList(ctx, dir / "real/a.lst").data, list);
}

// The EACCES rows rely on permission bits, which do not hold back root, so they need an ordinary
// user.
TEST_F(SafeSave, FailuresLeaveTheOldFileWhole) {
    // A rename asks only for write permission on the folder, so this file would be replaced unless
    // the save heeds the file's own mode.
    writeBytes(dir / "ro.lst", "old");
    ::chmod((dir / "ro.lst").c_str(), 0444);
    std::filesystem::create_directory(dir / "rodir");
    writeBytes(dir / "rodir/a.lst", "old");
    ::chmod((dir / "rodir").c_str(), 0555);
    std::filesystem::create_directory(dir / "folder.lst");
    struct Case {
        const char* path;
        int error;
    };
    const Case cases[] = {
        {"ro.lst", EACCES},
        {"rodir/new.lst", EACCES}, // a new file needs the folder (an old one is saved in place)
        {"gone/a.lst", ENOENT},
        {"folder.lst", EISDIR},
    };
    // A missing folder is an error here: saveList does not make one, unlike the writing of
    // dir.dat.
    for (const Case& c : cases) {
        const WriteResult r = saveList(ctx, c.path, list);
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_EQ(r.fault, Fault::system(c.error)) << c.path;
        // The failure names the full path, though the save was given one relative to the context's
        // folder.
        EXPECT_EQ(r.path, dir / c.path);
    }
    EXPECT_EQ(readBytes(dir / "ro.lst"), "old");
    EXPECT_EQ(readBytes(dir / "rodir/a.lst"), "old");
    // The search goes into the subfolders too, since a temporary could have been left beside any
    // of the targets.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
        EXPECT_EQ(e.path().string().find("quorlyn-tmp"), std::string::npos) << e.path();
}

} // namespace
} // namespace quorlyn

namespace quorlyn {
namespace {

// A file of a full list's size comes back exactly; one over the limit is refused.
TEST(ReadFile, GivesExactlyTheFileWithinTheLimit) {
    testing::TempDir dir;
    const FileContext ctx(dir.str());
    std::string bytes;
    // Each block of 4096 bytes is the one before it moved on by 21 letters (byte 0 is 'A', byte
    // 4096 is 'V'), so a block read twice or left out would show.
    for (std::size_t i = 0; i < 300000; ++i)
        bytes += static_cast<char>('A' + (i * 7 + i / 4096) % 26);
    testing::writeBytes(dir / "f.lst", bytes);
    const ReadResult r = readFile(ctx, "f.lst", kMaxListFileBytes);
    ASSERT_TRUE(r.ok) << r.fault.error;
    // Compared by hand so that a failure does not print 300000 bytes.
    EXPECT_TRUE(r.bytes == bytes);
    const ReadResult limited = readFile(ctx, "f.lst", 1000);
    EXPECT_FALSE(limited.ok);
    // A refused file gives no bytes at all, not its first 1000.
    EXPECT_TRUE(limited.bytes.empty());
}

} // namespace
} // namespace quorlyn
