/*
 * Locates the program's folder, turns game paths into paths that exist on a case-sensitive disk,
 * and opens and reads files. SysOpenFile passes its path through SysResolvePath, so callers can
 * hand it game paths as written. Relative paths start at the working directory; nothing here puts
 * the program folder in front. SysReadWholeFile leaves closing the file to its caller.
 */
#include "sys/files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

static std::string s_programFolderOverride;

// The result ends in '/', so a file name can be appended directly: "/opt/game/run" gives
// "/opt/game/". An override wins over the link.
std::string SysProgramFolder() {
    if (!s_programFolderOverride.empty()) return s_programFolderOverride;
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return "./";
        // readlink cuts a long path without saying so; a completely filled buffer may hold a cut
        // one, so it is doubled and read again.
        if (size_t(n) < buffer.size()) {
            std::string path(buffer.data(), size_t(n));
            const size_t slash = path.rfind('/');
            return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
        }
        buffer.resize(buffer.size() * 2);
    }
}

// An empty folder removes the override.
void SysSetProgramFolder(const std::string& folder) {
    s_programFolderOverride = folder;
    if (!s_programFolderOverride.empty() && s_programFolderOverride.back() != '/')
        s_programFolderOverride += '/';
}

static bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Finds an entry of the folder whose name matches ignoring case.
static bool MatchInFolder(const std::string& folder, const std::string& name, std::string* found) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    bool ok = false;
    while (dirent* entry = readdir(dir)) {
        // If several names differ only in case, the first one readdir returns wins.
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            *found = entry->d_name;
            ok = true;
            break;
        }
    }
    closedir(dir);
    return ok;
}

// With "data/pic.bmp" on disk, "Data\PIC.bmp" resolves to it. An exact match returns at once,
// without reading folders.
std::string SysResolvePath(const std::string& gamePath) {
    std::string path = gamePath;
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path.empty() || Exists(path)) return path;

    // Walk the components, matching each case-insensitively where the exact name is missing.
    std::string resolved;
    size_t pos = 0;
    if (path[0] == '/') {
        resolved = "/";
        pos = 1;
    }
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        const size_t partStart = pos;
        const std::string part = path.substr(pos, next - pos);
        pos = next + 1;
        // Skips the empty parts made by doubled or trailing slashes.
        if (part.empty()) continue;
        std::string candidate = resolved + part;
        // An exact name is preferred at every level, so the folder is searched only when it is
        // missing.
        if (!Exists(candidate)) {
            std::string found;
            // Nothing matches: the rest stays as given (a file about to be written, say).
            if (part == "." || part == ".." || !MatchInFolder(resolved, part, &found))
                return resolved + path.substr(partStart);
            candidate = resolved + found;
        }
        resolved = candidate;
        if (next < path.size()) resolved += '/';
    }
    return resolved;
}

std::FILE* SysOpenFile(const std::string& gamePath, const char* mode) {
    return std::fopen(SysResolvePath(gamePath).c_str(), mode);
}

// Returns nullptr on success, else the reason, with *out left empty.
const char* SysReadWholeFile(std::FILE* f, SysFileBytes* out, size_t limit) {
    *out = SysFileBytes{};
    // One byte more than the file's length, so that the read which fills it also meets its end.
    struct stat st;
    size_t capacity = 1 << 16;
    if (fstat(fileno(f), &st) == 0 && st.st_size > 0) {
        if (uint64_t(st.st_size) > limit) return "file too large";
        capacity = size_t(st.st_size) + 1;
    }
    std::unique_ptr<uint8_t[]> data = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    size_t size = 0;
    for (;;) {
        size += std::fread(data.get() + size, 1, capacity - size, f);
        if (size > limit) return "file too large";
        // A short read means end of file or an error, which ferror tells apart below. A 100-byte
        // file gets 101 bytes of room, so one pass is enough.
        if (size < capacity) break;
        // The file grew, or its length was not known: room for more.
        std::unique_ptr<uint8_t[]> more = std::make_unique_for_overwrite<uint8_t[]>(capacity * 2);
        std::memcpy(more.get(), data.get(), size);
        data = std::move(more);
        capacity *= 2;
    }
    if (std::ferror(f)) return "read error";
    // The buffer may be longer than size, and the bytes past size are uninitialised.
    out->data = std::move(data);
    out->size = size;
    return nullptr;
}
