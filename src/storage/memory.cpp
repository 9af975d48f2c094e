// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quorlyn {

// Raises glibc's mmap and trim thresholds to 16 MiB, which also turns off glibc's own adjusting of
// them.
void keepListBuffersInHeap() {
#if defined(__GLIBC__)
    constexpr int kHeapBytes = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, kHeapBytes);
    mallopt(M_TRIM_THRESHOLD, kHeapBytes);
#endif
}

} // namespace quorlyn
