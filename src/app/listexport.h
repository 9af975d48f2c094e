// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Export: a list as stored on disk, as vCard cards or as a CSV table, written as safely as a
// list is (a failed write leaves an old file whole).
#include "core/filecontext.h"
#include "core/listdata.h"
#include "core/listfile.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorlyn {

enum class ExportFormat { Vcard, Csv };

// "vcard" or "csv", as the command line names them.
std::optional<ExportFormat> exportFormatNamed(std::string_view name);

std::string exportBytes(const ListData& list, ExportFormat format);

// What the program prints and its exit status, for a run without windows.
struct ConsoleResult {
    int exitCode = 0;
    std::string out; // for standard output (the export itself, without OUTPUT)
    std::string err; // for standard error
};

// `--export=FORMAT LIST [OUTPUT]`: LIST as given (relative to the current directory) read
// whole, then OUTPUT replaced, or the bytes for standard output when OUTPUT is absent or "-".
// A list not read whole, or OUTPUT that is the list itself or cannot be written: one line
// naming the file and why, exit status 1, nothing written.
ConsoleResult exportFromCommandLine(const FileContext& ctx, ExportFormat format,
                                    std::string_view list,
                                    const std::optional<std::string>& output);

// The words for a list that could not be read whole and for a file that could not be
// written, as the command line says them.
std::string readFailureText(const FileContext& ctx, std::string_view path,
                            const LoadResult& load);
std::string writeFailureText(const WriteResult& write);

} // namespace quorlyn
