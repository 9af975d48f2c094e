// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/listexport.h"

#include "app/about.h"
#include "app/csv.h"
#include "app/translate.h"
#include "app/vcard.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace quorlyn {
namespace {

// The message ends in a newline and is ready to print as it stands. Callers put the resolved path
// or the path of the write result in front of the reason.
std::string line(std::string_view path, const std::string& why) {
    return std::string(kProgramName) + ": " + std::string(path) + ": " + why + "\n";
}

// An error number takes precedence over the kind: a fault of any kind that carries one gets the
// system's words, and the fixed sentences serve faults whose error is 0.
std::string faultText(const Fault& fault) {
    if (fault.kind == FaultKind::System || fault.error != 0) return std::strerror(fault.error);
    switch (fault.kind) {
    case FaultKind::NotRegularFile: return translate("CommandLine", "not a regular file");
    case FaultKind::Locked:
        return translate("CommandLine", "another program keeps the file locked");
    case FaultKind::OthersLink:
        return translate("CommandLine",
                         "a link another user made in a shared folder, not followed");
    case FaultKind::OthersFile:
        return translate("CommandLine", "another user's file in a shared folder, not written");
    case FaultKind::KeepsChanging:
        return translate("CommandLine", "the file changes under every read of it");
    default: return translate("CommandLine", "could not be written");
    }
}

} // namespace

// The match is exact and case-sensitive, so "CSV" gives nothing.
std::optional<ExportFormat> exportFormatNamed(std::string_view name) {
    if (name == "vcard") return ExportFormat::Vcard;
    if (name == "csv") return ExportFormat::Csv;
    return std::nullopt;
}

// Whatever is not Vcard is encoded as CSV, so a further format needs its own branch here.
std::string exportBytes(const ListData& list, ExportFormat format) {
    return format == ExportFormat::Vcard ? encodeVcards(list) : encodeCsv(list);
}

std::string readFailureText(const FileContext& ctx, std::string_view path,
                            const LoadResult& load) {
    const std::string shown = ctx.resolve(path);
    switch (load.failure) {
    case LoadFailure::None: return {};
    case LoadFailure::Missing:
        return line(shown, translate("CommandLine", "no such list file"));
    case LoadFailure::EndsEarly:
        return line(shown, translate("CommandLine",
                                     "the file ends before the list does (cut short, or no list)"));
    // Only this case goes on to the return below, the one that reads load.fault.
    case LoadFailure::Unreadable: break;
    }
    return line(shown, replaceArg(translate("CommandLine", "could not be read: %1"),
                                  faultText(load.fault)));
}

std::string writeFailureText(const WriteResult& write) {
    return line(write.path, replaceArg(translate("CommandLine", "could not be written: %1"),
                                       faultText(write.fault)));
}

// The list is read and encoded in memory before the output is touched, so a failed read leaves an
// existing output file alone.
ConsoleResult exportFromCommandLine(const FileContext& ctx, ExportFormat format,
                                    std::string_view list,
                                    const std::optional<std::string>& output) {
    ConsoleResult r;
    const LoadResult load = loadList(ctx, list);
    // Without this check a list cut short would be exported as if it were whole.
    if (!load.complete()) {
        r.exitCode = 1;
        r.err = readFailureText(ctx, list, load);
        return r;
    }
    std::string bytes = exportBytes(load.data, format);
    // Only the exact text "-" means standard output; "./-" goes on to be written as a file.
    if (!output || *output == "-") {
        r.out = std::move(bytes);
        return r;
    }
    // An export written over its own list would lose the list.
    if (namesOneFile(ctx, list, *output)) {
        r.exitCode = 1;
        r.err = line(ctx.resolve(*output),
                     translate("CommandLine", "is the list itself; the export is not written "
                                              "over it"));
        return r;
    }
    // The mask keeps the list's read and write bits and drops execute and special bits: 0600 stays
    // 0600, 0755 becomes 0644. The mode asked for thus grants no access that the list itself does
    // not.
    const WriteResult write = replaceFile(ctx, *output, bytes,
                                          SaveRules{static_cast<mode_t>(load.fileMode & 0666)});
    if (!write) {
        r.exitCode = 1;
        r.err = writeFailureText(write);
    }
    return r;
}

} // namespace quorlyn
