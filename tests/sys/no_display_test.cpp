// Where no display can be reached, the game says so and ends instead of drawing into nothing; a
// driver without a display that the user chose runs the game as always.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/harness.h"
#include "sys/video_driver.h"

extern char** environ;

TEST(NoDisplay, TheGameStopsOnlyWhereSdlSettledOnADriverThatShowsNothingUnasked) {
    struct Case {
        const char* requested; // SDL_VIDEODRIVER as the user set it (null: unset)
        const char* current;   // the driver SDL runs on
        bool stops;
    } cases[] = {
        {nullptr, "offscreen", true}, // no display answered: SDL fell back by itself
        {nullptr, "dummy", true},
        {"", "offscreen", true}, // set but empty: SDL chooses, as when unset
        {nullptr, nullptr, true},
        {nullptr, "x11", false},
        {nullptr, "wayland", false},
        {nullptr, "kmsdrm", false},
        {"dummy", "dummy", false}, // chosen by the user: runs without a display on purpose
        {"offscreen", "offscreen", false},
        {"x11,offscreen", "offscreen", false},
        {"x11", "x11", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SysNoDisplayReached(c.requested, c.current), c.stops)
            << (c.requested ? c.requested : "(unset)") << " / " << (c.current ? c.current : "(none)");
}

TEST(NoDisplay, TheMessageIsOneLineNamingWhatWasTriedAndTheWayToRunWithoutADisplay) {
    EXPECT_EQ(SysNoDisplayMessage(":7", nullptr),
              "game: no display could be reached (DISPLAY=:7, WAYLAND_DISPLAY not set); to run the game "
              "without a display on purpose, set SDL_VIDEODRIVER=dummy");
    const std::string neither = SysNoDisplayMessage(nullptr, "");
    EXPECT_NE(neither.find("(DISPLAY not set, WAYLAND_DISPLAY not set)"), std::string::npos) << neither;
    // A value with a line break in it cannot break the line.
    const std::string odd = SysNoDisplayMessage("host:0\nx", "wayland-0\x1b");
    EXPECT_NE(odd.find("(DISPLAY=host:0?x, WAYLAND_DISPLAY=wayland-0?)"), std::string::npos) << odd;
}

namespace {

// A display number no X server of this machine listens on, by socket file or abstract socket.
int UnusedDisplayNumber() {
    std::ifstream unixSockets("/proc/net/unix");
    std::stringstream listing;
    listing << unixSockets.rdbuf();
    const std::string sockets = listing.str();
    for (int number = 4711;; ++number) {
        const std::string socket = std::string("/tmp/.X11-unix/X").append(std::to_string(number));
        if (!std::filesystem::exists(socket) && sockets.find(socket) == std::string::npos) return number;
    }
}

struct GameRun {
    bool ended = false; // by itself or after the signal, before the deadline
    int status = 0;     // as waitpid gives it
    double seconds = 0; // from the start to its end
    std::string errors; // what it wrote on stderr
};

// Runs a copy of the real game, with no data beside it, in `folder` with the environment changed
// as given (an empty value removes the variable). When `readyText` is given, `stopSignal` is sent
// once stderr shows it. Gives up, killing the game, after `deadlineSeconds`.
GameRun RunGame(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& changes,
                const char* readyText, int stopSignal, double deadlineSeconds) {
    namespace fs = std::filesystem;
    const fs::path program = fs::path(folder) / "game";
    fs::copy_file(GAME_EXECUTABLE, program, fs::copy_options::overwrite_existing);

    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        bool changed = false;
        for (const auto& change : changes)
            changed |= variable.size() > change.first.size() && variable.starts_with(change.first) &&
                       variable[change.first.size()] == '=';
        if (!changed) variables.push_back(variable);
    }
    for (const auto& change : changes)
        if (!change.second.empty())
            variables.push_back(std::string(change.first).append("=").append(change.second));
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    GameRun run;
    if (spawned != 0) {
        ADD_FAILURE() << "could not start " << path << ": " << std::strerror(spawned);
        close(pipeEnds[0]);
        return run;
    }

    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    bool signalled = false;
    for (;;) {
        const double left = deadlineSeconds - elapsed();
        if (left <= 0) break;
        pollfd readable{pipeEnds[0], POLLIN, 0};
        if (poll(&readable, 1, int(left * 1000) + 1) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n <= 0) break; // the game has ended (or closed its stderr)
        run.errors.append(buffer, size_t(n));
        if (readyText && !signalled && run.errors.find(readyText) != std::string::npos) {
            kill(pid, stopSignal);
            signalled = true;
        }
    }
    close(pipeEnds[0]);
    for (;;) {
        if (waitpid(pid, &run.status, WNOHANG) == pid) {
            run.ended = true;
            break;
        }
        if (elapsed() > deadlineSeconds) {
            kill(pid, SIGKILL);
            waitpid(pid, &run.status, 0);
            break;
        }
        usleep(10000);
    }
    run.seconds = elapsed();
    std::error_code ignored;
    fs::remove(program, ignored); // a sanitizer build's program is large
    return run;
}

} // namespace

TEST(NoDisplay, TheGameEndsAtOnceWithTheMessageWhereTheDisplayNamesNoServer) {
    const std::string folder = harness::TempFolder("no-display");
    const std::string display = std::string(":").append(std::to_string(UnusedDisplayNumber()));
    const GameRun run = RunGame(folder,
                                {{"SDL_VIDEODRIVER", ""},
                                 {"WAYLAND_DISPLAY", ""},
                                 {"DISPLAY", display},
                                 {"SDL_AUDIODRIVER", "dummy"}},
                                nullptr, 0, 10.0);
    ASSERT_TRUE(run.ended) << "still running after " << run.seconds << " s; it wrote:\n" << run.errors;
    ASSERT_TRUE(WIFEXITED(run.status)) << run.errors;
    EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.errors;
    EXPECT_LT(run.seconds, 5.0);
    EXPECT_NE(run.errors.find(SysNoDisplayMessage(display.c_str(), nullptr) + "\n"), std::string::npos)
        << run.errors;
    // It stopped before the game began: no data was looked for and nothing was written.
    EXPECT_EQ(run.errors.find("game: the "), std::string::npos) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(folder + "SaveData"));
}

TEST(NoDisplay, TheDummyDriverChosenByTheUserRunsTheGameUntilItIsClosed) {
    const std::string folder = harness::TempFolder("dummy-display");
    // SDL turns the terminate signal into a close of the window, which the game handles as its
    // own close: it ends with 0.
    const GameRun run =
        RunGame(folder, {{"SDL_VIDEODRIVER", "dummy"}, {"DISPLAY", ""}, {"SDL_AUDIODRIVER", "dummy"}},
                "game: the picture file", SIGTERM, 30.0);
    ASSERT_TRUE(run.ended) << "still running after " << run.seconds << " s; it wrote:\n" << run.errors;
    ASSERT_TRUE(WIFEXITED(run.status)) << run.errors;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.errors;
    EXPECT_EQ(run.errors.find("no display"), std::string::npos) << run.errors;
}
