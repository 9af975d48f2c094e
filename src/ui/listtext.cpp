// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/listtext.h"

#include "storage/codepage.h"

namespace quorlyn::ui {

bool isCarriable(const QString& text) {
    for (char32_t c : text.toUcs4())
        if (!quorlyn::isCarriable(c)) return false;
    return true;
}

QValidator::State ListTextValidator::validate(QString& input, int&) const {
    return isCarriable(input) ? Acceptable : Invalid;
}

void refuseUncarriable(QLineEdit* edit) {
    edit->setValidator(new ListTextValidator(edit));
}

} // namespace quorlyn::ui
