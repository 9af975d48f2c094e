// SPDX-License-Identifier: GPL-3.0-or-later
// The faults the random sequences found, each as the shortest sequence that showed it.
#include "actions.h"

namespace quorlyn::model {

std::vector<Regression> regressions() {
    using namespace act;
    return {
        {"a field over 4 KB edited at its end: Save keeps the whole text",
         {open("D1", "List.lst"), down(), editField(7, FieldEdit::EndBackspace), save()},
         Pending::LongTextEdit},
        {"New, then Save, after a List.lst was opened from another folder: Save creates it",
         {open("D1", "List.lst"), newList(), save()},
         Pending::NewThenSave},
    };
}

} // namespace quorlyn::model
