/*
 * Builds file contents in memory and puts them on disk. The Put functions append to the end of a
 * Bytes vector, the 32-bit ones as two 16-bit halves, and a finished buffer goes to WriteNewFile.
 * Each call of that raises exactly one of the tally's three counters, so one tally can run through
 * many calls.
 */
#include "demo_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

void WriteNewFile(const std::string& folder, const char* gamePath, const Bytes& bytes, WriteTally* tally) {
    std::string relative = gamePath;
    for (char& c : relative)
        if (c == '\\') c = '/';
    const std::filesystem::path path = std::filesystem::path(folder) / relative;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        std::fprintf(stderr, "demo_data: can't make the folder %s: %s\n", path.parent_path().c_str(),
                     ec.message().c_str());
        ++tally->failed;
        return;
    }
    // "x": never replace a file that is there.
    std::FILE* f = std::fopen(path.c_str(), "wbx");
    if (!f) {
        if (errno == EEXIST) {
            ++tally->kept;
            return;
        }
        std::fprintf(stderr, "demo_data: can't write %s: %s\n", path.c_str(), std::strerror(errno));
        ++tally->failed;
        return;
    }
    const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose writes out what is still buffered, so it can fail after a full fwrite. The partial
    // file is removed, or the next run would find it and keep it.
    if (std::fclose(f) != 0 || !wrote) {
        std::fprintf(stderr, "demo_data: writing %s failed\n", path.c_str());
        std::filesystem::remove(path, ec);
        ++tally->failed;
        return;
    }
    ++tally->written;
}

void PutLe16(Bytes& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void PutLe32(Bytes& out, uint32_t v) {
    PutLe16(out, v & 0xFFFF);
    PutLe16(out, v >> 16);
}
void PutBe16(Bytes& out, uint32_t v) {
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}
void PutBe32(Bytes& out, uint32_t v) {
    PutBe16(out, v >> 16);
    PutBe16(out, v & 0xFFFF);
}
// Copies four bytes and no terminating zero, so fourChars must hold at least four.
void PutTag(Bytes& out, const char* fourChars) {
    out.insert(out.end(), fourChars, fourChars + 4);
}
