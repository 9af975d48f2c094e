// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh directory per test, removed afterwards, with small helpers to read and write files.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace quorlyn::testing {

// Gives a test its own directory under the system's temporary one and deletes it with all its
// contents when the object goes out of scope. The free functions work on plain paths, which the
// "/" operator supplies as strings, so a test can write a file, run the code and compare bytes,
// names or a whole snapshot.
class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        for (;;) {
            path_ = std::filesystem::temp_directory_path() /
                    ("quorlyn-test-" + std::to_string(rd()) + std::to_string(rd()));
            // False means that the directory already exists, so another name is drawn. Other
            // failures throw and end the loop.
            if (std::filesystem::create_directory(path_)) break;
        }
    }
    ~TempDir() {
        std::error_code ec;
        // Give back write permission a test may have taken, so everything can go.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        // The walk above visits only what lies below path_, so the directory itself needs its own
        // call.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        // Links are removed themselves, not what they point to. Errors go to ec because an
        // exception leaving a destructor would end the program.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same directory a second time.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The names in a folder, sorted.
inline std::vector<std::string> namesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    // The iterator gives names in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

// Follows links, so a dangling link does not exist here.
inline bool exists(const std::string& path) {
    return std::filesystem::exists(path);
}

// Everything under a directory: regular files by content, anything else by its kind.
inline std::map<std::string, std::string> snapshot(const std::filesystem::path& root) {
    std::map<std::string, std::string> s;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        // Does not follow links, so a link is recorded by its kind and not by its target's
        // content.
        const auto st = e.symlink_status();
        const std::string key = e.path().string();
        if (std::filesystem::is_regular_file(st))
            s[key] = readBytes(key);
        else
            s[key] = "<kind " + std::to_string(static_cast<int>(st.type())) + ">";
    }
    return s;
}

} // namespace quorlyn::testing
