// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list saved in a temporary directory that dir.dat names, shown in a main window: where the
// name and alias commands find their list. Checks compare the file's bytes with a list built
// in the test.
#include "app/mainwindowstate.h"
#include "core/listfile.h"
#include "core/workdir.h"

#include "support/outcomes.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace quorlyn::testing {

// Names for slots 1.. in order; "" leaves a slot free.
inline ListData listOf(std::initializer_list<const char*> names) {
    ListData d;
    int n = 1;
    for (const char* name : names)
        d.slot(n++).name = name;
    return d;
}

inline void giveAliases(NameSlot& slot, std::initializer_list<const char*> aliases) {
    int j = 1;
    for (const char* a : aliases)
        slot.setAlias(j++, a);
}

// Plain, so a table of cases can make a fresh one per case.
struct CommandWindow {
    TempDir dir;
    FileContext ctx{dir.str()};
    MainWindowState w;
    std::string directory = withSeparator(dir.str()); // what dir.dat holds
    std::string listName = "Friends.lst";

    std::string file() const { return listFilePath(directory, listName); }

    // Saves the list where the window's list name points and shows it, with a name and an
    // alias typed into the two boxes.
    void show(const ListData& list, const std::string& name, const std::string& alias = "") {
        ASSERT_TRUE(writeWorkingDirectory(ctx, directory));
        ASSERT_TRUE(saveList(ctx, file(), list));
        w.setListName(listName);
        w.setNameText(name);
        w.setAliasText(alias);
    }

    void expectFile(const ListData& want) const {
        const LoadResult back = decodeList(readBytes(file()));
        ASSERT_TRUE(back.complete());
        for (int n = 1; n <= kSlotCount; ++n)
            EXPECT_EQ(back.data.slot(n), want.slot(n)) << "slot " << n;
        EXPECT_TRUE(readBytes(file()) == encodeList(want)) << "the bytes of " << file();
    }

    void writeProtect() const { ::chmod(file().c_str(), 0444); }

    // The command states as buttonenable gives them for the window's three texts.
    void expectFlags(bool nameCommands, bool aliasCommands) const {
        for (Control c : kListCommands)
            EXPECT_TRUE(w.enabled(c)) << "control " << static_cast<int>(c);
        for (Control c : kNameCommands)
            EXPECT_EQ(w.enabled(c), nameCommands) << "control " << static_cast<int>(c);
        for (Control c : kAliasCommands)
            EXPECT_EQ(w.enabled(c), aliasCommands) << "control " << static_cast<int>(c);
    }
};

using Items = std::vector<std::string>;

} // namespace quorlyn::testing
