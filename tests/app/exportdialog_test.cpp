// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exportdialog.h"

#include "exportsample.h"
#include "support/outcomes.h"

#include <gtest/gtest.h>

namespace quorlyn {
namespace {

using testing::exportSample;
using testing::readBytes;
using testing::SavedList;
using testing::writeBytes;

class ExportWindow : public SavedList {};

TEST_F(ExportWindow, StartsBesideTheListWithItsNameAndTheFormatsFiles) {
    save(exportSample(), "Friends.lst");
    writeBytes(pathOf("a.vcf"), "");
    writeBytes(pathOf("b.csv"), "");
    ExportDialog d(ctx, w);
    // The proposed name is the list's own with the ending of the format, which is vCard at first.
    // The browser shows only files with that ending.
    EXPECT_EQ(d.txtList(), "Friends.vcf");
    EXPECT_EQ(d.browser.files(), std::vector<std::string>{"a.vcf"});
    d.setFormat(ExportFormat::Csv);
    EXPECT_EQ(d.txtList(), "Friends.csv");
    EXPECT_EQ(d.browser.files(), std::vector<std::string>{"b.csv"});
    // A name of the user's own keeps its ending.
    d.setList("cards.txt");
    d.setFormat(ExportFormat::Vcard);
    EXPECT_EQ(d.txtList(), "cards.txt");
    d.setList("");
    EXPECT_FALSE(d.cmdExportEnabled());
    // Exporting checks the empty name itself and does not rely on the button being disabled.
    EXPECT_EQ(d.exportList(w, ctx), ExportStep::StayOpen);
}

TEST_F(ExportWindow, WritesTheListAsStoredAndReplacesAFileOnlyWhenTold) {
    save(exportSample());
    ExportDialog d(ctx, w);
    d.setFormat(ExportFormat::Csv);
    ASSERT_EQ(d.txtList(), "Friends.csv");
    EXPECT_EQ(d.exportList(w, ctx), ExportStep::Written);
    EXPECT_EQ(readBytes(pathOf("Friends.csv")), exportBytes(exportSample(), ExportFormat::Csv));
    EXPECT_TRUE(w.status.none());

    // Different bytes in the file make an unwanted overwrite visible. AskFirst leaves them alone,
    // and the same call with true then replaces them.
    writeBytes(pathOf("Friends.csv"), "kept");
    EXPECT_EQ(d.exportList(w, ctx), ExportStep::AskFirst);
    EXPECT_EQ(readBytes(pathOf("Friends.csv")), "kept");
    EXPECT_EQ(d.exportList(w, ctx, true), ExportStep::Written);
    EXPECT_EQ(readBytes(pathOf("Friends.csv")), exportBytes(exportSample(), ExportFormat::Csv));
}

TEST_F(ExportWindow, NeitherOverItsOwnListNorFromAListNotReadWhole) {
    save(exportSample());
    const std::string list = readBytes(pathOf("Friends.lst"));
    ExportDialog d(ctx, w);
    d.setList("Friends.lst");
    // Passing true rules out AskFirst, so the refusal comes from the target being the list itself,
    // and permission to replace does not lift it.
    EXPECT_EQ(d.exportList(w, ctx, true), ExportStep::StayOpen);
    EXPECT_EQ(w.status.what, Happened::SaveFailed);
    EXPECT_EQ(readBytes(pathOf("Friends.lst")), list);

    // The list is cut short after the window was opened on the whole one, so ReadFailed shows that
    // the export reads the file again. No output file may be left behind.
    writeBytes(pathOf("Friends.lst"), list.substr(0, 300));
    d.setList("out.vcf");
    EXPECT_EQ(d.exportList(w, ctx), ExportStep::StayOpen);
    EXPECT_EQ(w.status.what, Happened::ReadFailed);
    EXPECT_FALSE(std::filesystem::exists(pathOf("out.vcf")));
}

} // namespace
} // namespace quorlyn
