/*
 * Prepares data folders for a test, starts the shell, queues keys and moves the clock, then reads
 * the back buffer or saves it as a picture. Boot clears the flag that says the loop has ended;
 * once a quit sets it, StepPasses runs nothing more until the next Boot. The other shared flag,
 * which keeps the hero from harm, is read on each loop iteration and is not reset by Boot.
 */
#include "support/harness.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "sys/files.h"
#include "sys/headless.h"
#include "sys/window.h"

namespace harness {

static bool s_loopEnded = false;
static bool s_keepFromHarm = false;

std::string TempFolder(const std::string& name) {
    namespace fs = std::filesystem;
    // The process id keeps parallel test processes apart. Within one process the same name gives
    // the same folder, emptied again on each call.
    const fs::path path = fs::path(GAME_TEST_DATA_DIR) / "tmp" / (name + "-" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(path, ec);
    fs::create_directories(path);
    return path.string() + "/";
}

std::string DemoDataFolder() {
    namespace fs = std::filesystem;
    const std::string folder = std::string(GAME_TEST_DATA_DIR) + "/demo/";
    const std::string tool = GAME_DEMO_DATA_TOOL;
    if (tool.empty()) return folder;
    // Tests run in parallel: one writes the data under a lock, the others wait for it. The data is
    // written again whenever the tool is newer than it.
    fs::create_directories(GAME_TEST_DATA_DIR);
    const std::string lockPath = std::string(GAME_TEST_DATA_DIR) + "/demo.lock";
    const int lock = open(lockPath.c_str(), O_CREAT | O_RDWR, 0644);
    if (lock >= 0) flock(lock, LOCK_EX);
    std::error_code ec;
    const fs::path stamp = fs::path(folder) / "System";
    const bool stale = !fs::exists(stamp) || fs::last_write_time(tool, ec) > fs::last_write_time(stamp, ec);
    if (stale) {
        // The tool writes to a staging folder that replaces the old data only after the tool
        // succeeds, so a failed run leaves the previous set in place.
        const std::string staging = TempFolder("demo-staging");
        const std::string command = "'" + tool + "' '" + staging + "' > /dev/null";
        if (std::system(command.c_str()) == 0) {
            fs::remove_all(folder, ec);
            fs::rename(staging, folder, ec);
        }
    }
    if (lock >= 0) close(lock); // releases the lock
    return folder;
}

std::string DemoFolderWithOwnSave(const std::string& name) {
    namespace fs = std::filesystem;
    const std::string demo = DemoDataFolder();
    const std::string folder = TempFolder(name);
    // The links lead to the shared data, so a test that writes through them changes it for the
    // others. Only SaveData is left out.
    for (const fs::directory_entry& entry : fs::directory_iterator(demo))
        if (entry.path().filename() != "SaveData")
            fs::create_directory_symlink(entry.path(), fs::path(folder) / entry.path().filename());
    return folder;
}

bool Boot(const std::string& dataFolder, uint32_t startTicks) {
    // The folder and the clock are set before the shell starts, so that startup already sees them.
    SysSetProgramFolder(dataFolder);
    SysHeadlessSetTicks(startTicks);
    s_loopEnded = false;
    return StartShell();
}

int StepPasses(int count, uint32_t stepMs) {
    int ran = 0;
    bool advanced = false;
    int idle = 0; // iterations since the last pass: the loop must never spin without passing
    while (ran < count && !s_loopEnded) {
        if (++idle > 100000) {
            ADD_FAILURE() << "the message loop ran 100000 iterations without a pass";
            break;
        }
        if (s_keepFromHarm) {
            // Invulnerable afresh, so that the blinking never runs out.
            g_invulnerable = 1;
            g_invulnerableTicks = 0;
        }
        // The clock moves once per pass, not once per iteration: three messages followed by a pass
        // at stepMs 16 advance it by 16, not 64.
        if (!advanced) {
            SysHeadlessSetTicks(SysHeadlessTicks() + stepMs);
            advanced = true;
        }
        switch (RunLoopIteration()) {
        case LOOP_QUIT: s_loopEnded = true; break;
        case LOOP_PASS:
            ++ran;
            advanced = false;
            idle = 0;
            break;
        case LOOP_MESSAGE: break;
        }
    }
    return ran;
}

bool LoopEnded() {
    return s_loopEnded;
}

void KeepHeroFromHarm(bool on) {
    s_keepFromHarm = on;
}

void PressKey(int virtualKey) {
    SysHeadlessKeyDown(virtualKey);
}
void ReleaseKey(int virtualKey) {
    SysHeadlessKeyUp(virtualKey);
}

void TapKey(int virtualKey, uint32_t stepMs) {
    PressKey(virtualKey);
    StepPasses(1, stepMs);
    // The release is queued after the pass, so it waits for the next StepPasses.
    ReleaseKey(virtualKey);
}

uint16_t Pixel(int x, int y) {
    SysSurface* back = SysBackBuffer();
    // Outside the buffer, or without one, the result is 0, which is also what a black pixel gives.
    if (!back || x < 0 || y < 0 || x >= back->width || y >= back->height) return 0;
    return SysSurfaceRow(back, y)[x];
}

uint64_t Checksum(const SysSurface* surface) {
    if (!surface) surface = SysBackBuffer();
    uint64_t hash = 0xcbf29ce484222325ull;
    if (!surface) return hash;
    // Each pixel low byte first, as the pixels lie in memory on this little-endian machine.
    static_assert(std::endian::native == std::endian::little);
    for (int y = 0; y < surface->height; ++y) {
        // Each row goes on from the hash of the one before, two bytes a pixel, so any bytes
        // between rows stay out of the result.
        hash = Checksum(SysSurfaceRow(const_cast<SysSurface*>(surface), y), size_t(surface->width) * 2, hash);
    }
    return hash;
}

// A minimal PNG writer: 8-bit RGB, deflate in stored blocks.
static uint32_t Crc(const uint8_t* data, size_t n, uint32_t crc = 0xFFFFFFFFu) {
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        // The subtraction turns the low bit into a mask of all ones or all zeros, so the
        // polynomial is applied only when that bit is set. The final inversion is left to the
        // caller.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

// PNG numbers go high byte first: 0x01020304 is pushed as 1, 2, 3, 4.
static void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

static void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    // The length counts the body alone, while the checksum also covers the four type letters.
    Put32(out, uint32_t(body.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    Put32(out, Crc(typed.data(), typed.size()) ^ 0xFFFFFFFFu);
}

bool SavePng(const std::string& path, const SysSurface* surface) {
    if (!surface) surface = SysBackBuffer();
    if (!surface) return false;
    const int w = surface->width, h = surface->height;
    std::vector<uint8_t> raw;
    raw.reserve(size_t(h) * (size_t(w) * 3 + 1));
    for (int y = 0; y < h; ++y) {
        // Each row starts with a filter byte; 0 means the pixels follow unfiltered.
        raw.push_back(0);
        const uint16_t* row = SysSurfaceRow(const_cast<SysSurface*>(surface), y);
        for (int x = 0; x < w; ++x) {
            const uint16_t p = row[x];
            // Stretches 5 or 6 bits to the full 0 to 255 range, rounding down: red 31 becomes 255
            // and red 16 becomes 131.
            raw.push_back(uint8_t(((p >> 11) & 31) * 255 / 31));
            raw.push_back(uint8_t(((p >> 5) & 63) * 255 / 63));
            raw.push_back(uint8_t((p & 31) * 255 / 31));
        }
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    // The Adler-32 sums that end the zlib stream, taken over the raw bytes and not the stored
    // blocks. A single byte 5 gives a = 6 and b = 6.
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block's length has 16 bits, so a 640 x 480 picture of 922080 raw bytes takes 14
    // full blocks and a last one of 4590. The test for pos 0 still writes one final block when
    // there are no bytes.
    for (size_t pos = 0; pos < raw.size() || pos == 0;) {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n >= raw.size();
        z.push_back(last ? 1 : 0);
        // The length goes low byte first, followed by its complement, which a decoder checks.
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
        pos += n;
        if (last) break;
    }
    Put32(z, (b << 16) | a);
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, uint32_t(w));
    Put32(ihdr, uint32_t(h));
    // Eight bits a channel, colour type 2 for RGB, then the standard compression and filter
    // methods and no interlacing.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    return std::fclose(f) == 0 && ok;
}

uint64_t Checksum(const void* bytes, size_t size, uint64_t hash) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    // The product wraps at 64 bits. Hashing two pieces in turn, passing the first result on,
    // equals hashing them joined; size 0 returns the hash unchanged.
    for (size_t i = 0; i < size; ++i) hash = (hash ^ p[i]) * 0x100000001B3ull;
    return hash;
}

} // namespace harness
