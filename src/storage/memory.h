// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program asks the C library to manage its memory.
namespace quorlyn {

// Nearly every command reads a whole list into fresh buffers, a few hundred kilobytes for a
// full one, and frees them again. Left alone, the C library may give buffers that large their
// own mappings from the system, or hand freed memory back, and the next command then pays for
// fresh pages: measured here, up to twice the time of reading the file. This keeps buffers of
// up to 16 MB in the program's own heap and keeps as much freed memory for reuse. Called once,
// at the start, before anything is allocated in earnest; does nothing where the C library has
// no such settings.
void keepListBuffersInHeap();

} // namespace quorlyn
