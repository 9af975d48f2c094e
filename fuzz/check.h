// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A broken property is a finding like a crash: say which one, then stop so that libFuzzer keeps
// the input.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", #cond, __FILE__, __LINE__);      \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)
