// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exportdialog.h"

#include "app/currentlist.h"
#include "core/paths.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace quorlyn {
namespace {

// Picks a target file and writes the stored list to it as vCard or CSV. The constructor starts the
// browser in the list's folder, or in the current directory when that folder is unknown or empty;
// setList, chooseFile and setFormat then adjust the file name, which path joins to the browser's
// folder. exportList reads the list from disk, not from the window. It answers AskFirst for an
// existing target, and the caller runs it again with replace set once the user agrees.
std::string startDirectory(const FileContext& ctx, const MainWindowState& w) {
    const auto d = listFolder(ctx, w);
    return d && !d->empty() ? *d : ctx.currentDirectory();
}

// The list's name without ".lst", with the format's ending.
std::string defaultName(std::string_view listName, ExportFormat format) {
    std::string name(listName);
    if (hasListSuffix(name)) name.resize(name.size() - 4);
    return name.empty() ? std::string() : name + std::string(exportSuffix(format));
}

} // namespace

std::string_view exportSuffix(ExportFormat format) {
    return format == ExportFormat::Vcard ? ".vcf" : ".csv";
}

ExportDialog::ExportDialog(const FileContext& ctx, const MainWindowState& w)
    : browser(ctx, startDirectory(ctx, w)) {
    browser.showFilesEnding(std::string(exportSuffix(format_)));
    setList(defaultName(w.listName(), format_));
}

std::string ExportDialog::path() const {
    return joinPath(browser.path(), txtList_);
}

void ExportDialog::setList(std::string text) {
    txtList_ = std::move(text);
}

void ExportDialog::chooseFile(int index) {
    if (index < 0 || index >= static_cast<int>(browser.files().size())) return;
    setList(browser.files()[static_cast<std::size_t>(index)]);
}

void ExportDialog::setFormat(ExportFormat format) {
    if (format == format_) return;
    // Read before format_ changes, as afterwards the old ending could not be recognized. From
    // vCard to CSV, "friends.vcf" loses its last 4 characters and becomes "friends.csv";
    // "friends.txt" stays as typed.
    const std::string_view old = exportSuffix(format_);
    format_ = format;
    browser.showFilesEnding(std::string(exportSuffix(format_)));
    if (txtList_.ends_with(old))
        txtList_ = txtList_.substr(0, txtList_.size() - old.size()) +
                   std::string(exportSuffix(format_));
}

ExportStep ExportDialog::exportList(MainWindowState& w, const FileContext& ctx,
                                    bool replace) const {
    if (!cmdExportEnabled()) return ExportStep::StayOpen;
    const std::string target = path();
    struct stat st{};
    if (!replace && ctx.sys().fstatat(AT_FDCWD, ctx.resolve(target).c_str(), &st, 0) == 0)
        return ExportStep::AskFirst;
    const CurrentList list = loadCurrentList(ctx, w);
    if (!reportRead(w, ctx, list)) return ExportStep::StayOpen;
    WriteResult write;
    if (namesOneFile(ctx, list.path, target)) {
        // Exported over its own list, the list would be lost.
        write.path = ctx.resolve(target);
        write.fault = Fault::system(EEXIST);
    } else {
        // The new file takes the list file's read and write bits but no execute bits: 0755 gives
        // 0644, 0600 stays 0600.
        write = replaceFile(ctx, target, exportBytes(list.load.data, format_),
                            SaveRules{static_cast<mode_t>(list.load.fileMode & 0666)});
    }
    reportWrite(w, write);
    return write ? ExportStep::Written : ExportStep::StayOpen;
}

} // namespace quorlyn
