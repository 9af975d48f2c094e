// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short forms of the outcomes the tests expect on the status line.
#include "app/outcome.h"

#include <string>

namespace quorlyn {

inline Outcome couldNotRead(std::string path, int error) {
    return Outcome::readFailed(std::move(path), Fault::system(error));
}
inline Outcome couldNotRead(std::string path, FaultKind kind) {
    return Outcome::readFailed(std::move(path), Fault::of(kind));
}
inline Outcome couldNotSave(std::string path, int error) {
    return Outcome::saveFailed(std::move(path), Fault::system(error));
}
inline Outcome couldNotSave(std::string path, FaultKind kind) {
    return Outcome::saveFailed(std::move(path), Fault::of(kind));
}
// What a status line says went wrong: none for a command that went through, whatever it
// tells of that.
inline Outcome failureOf(const Outcome& o) {
    return o.success() ? Outcome{} : o;
}
} // namespace quorlyn
