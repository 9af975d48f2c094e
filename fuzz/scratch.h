// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private scratch directory for the targets that go through the file system, in memory
// (/dev/shm) where there is one, so that the fsync of every save costs little. It goes away
// when the fuzzer exits normally.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

inline const std::string& fuzzScratchDirectory() {
    static const std::string dir = [] {
        std::string base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string templ = base + "/quorlyn-fuzz-XXXXXX";
        if (::mkdtemp(templ.data()) == nullptr) std::abort();
        return templ;
    }();
    static const bool cleanup = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        });
        return true;
    }();
    (void)cleanup;
    return dir;
}

inline void writeScratchFile(const std::string& path, const unsigned char* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}
