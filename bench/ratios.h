// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every figure is a ratio: the time of the program's own work against a baseline of plain
// work on the same bytes, both measured in the same run on the same machine.
#include <string>
#include <vector>

namespace quorlyn::bench {

struct Ratio {
    std::string figure;   // what the table calls it
    std::string subject;  // benchmark of the program's work
    std::string baseline; // benchmark of the plain work, same arguments, or SUBJECT.COUNTER:
                          // a counter of the subject's, the plain work's seconds per iteration
                          // timed beside it
    double limit;         // the most the ratio may be on the full list (0: shown only)
};

void addRatio(Ratio r);
const std::vector<Ratio>& ratios();

} // namespace quorlyn::bench
