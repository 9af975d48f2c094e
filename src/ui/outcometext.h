// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line's words for what a command came to, in the user's language: the one place
// where an Outcome of the application becomes a sentence.
#include "app/outcome.h"

#include <QString>

#include <utility>
#include <vector>

namespace quorlyn::ui {

// Why a file could not be read or written: the system's own words for its errno, or ours.
QString faultText(const Fault& fault);
// The name a command that writes the list goes by in the Undo and Redo items: "Delete Name".
QString stepName(ListStepKind step);
// The status line for OUTCOME; empty when it has no news.
QString outcomeText(const Outcome& outcome);

// The same line, with where each path in it is (its start and length in the text), so that a
// line too long for its window shortens its paths, never the words around them.
struct StatusWords {
    QString text;
    std::vector<std::pair<qsizetype, qsizetype>> paths;
};
StatusWords outcomeWords(const Outcome& outcome);

} // namespace quorlyn::ui
