/*
 * Runs the program from start-up to close as a loop that handles one waiting message per iteration
 * and runs a game pass only when the queue is empty. StartShell must succeed first, because the
 * passes need the window, the back buffer and a first tick. A close message tears everything down
 * and posts the quit message, which a later iteration reads to end the loop. The remaining helpers
 * show errors, draw random numbers and build data paths.
 */
#include "platform/app_shell.h"

#include <cstdio>

#include "flow/frame_dispatch.h"
#include "flow/game_lifecycle.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "sys/files.h"
#include "sys/random.h"

bool g_mainWindow = false;
u32 g_lastTick = 0;
f32 g_frameSeconds = 0;
std::string g_programFolder;
u8 g_quitRequested = 0;

bool StartShell() {
    // The real backend has said why on stderr.
    if (!SysCreateWindow("DEFAULT")) return false;
    g_mainWindow = true;
    // What the window's creation does: every picture and sound slot starts empty.
    EmptyPictureSlots();
    EmptySoundSlots();
    if (!InitDirectDraw()) {
        SysShowMessageBox("ダイレクトドローの初期化に失敗しました", "");
        return false;
    }
    if (!InitDirectSound()) {
        SysShowMessageBox("ダイレクトサウンドの初期化に失敗しました", "");
        return false;
    }
    g_lastTick = SysGetTicks();
    SysShowCursor(false);
    return true;
}

void RunPass() {
    // The unsigned difference survives the counter's wrap-around.
    const u32 elapsed = SysGetTicks() - g_lastTick;
    // Milliseconds become seconds: 16 elapsed ticks give 0.016.
    g_frameSeconds = f32(double(elapsed) / 1000.0);
    g_lastTick = SysGetTicks();
    SysBeginFrame();
    ClearBackBuffer();
    RunFrame();
    SysPresent();
}

LoopStep RunLoopIteration() {
    SysMessage message;
    if (SysPeekMessage(&message)) {
        if (message.type == SYS_MSG_QUIT) return LOOP_QUIT;
        MainWndProc(message);
        FinishQuit();
        return LOOP_MESSAGE;
    }
    if (g_quitRequested || !g_mainWindow) {
        // A quit asked for between passes is finished here, so the loop reaches the close.
        FinishQuit();
        return LOOP_MESSAGE;
    }
    RunPass();
    FinishQuit();
    return LOOP_PASS;
}

int GameMain() {
    if (!StartShell()) return 1;
    while (RunLoopIteration() != LOOP_QUIT) {
    }
    return 0;
}

void MainWndProc(const SysMessage& message) {
    switch (message.type) {
    case SYS_MSG_KEYDOWN:
        // Once the end is asked for, no key reaches the game any more.
        if (!g_quitRequested) HandleKeyDown(message.param);
        break;
    case SYS_MSG_MUSIC_DONE: OnMusicFinished(); break;
    case SYS_MSG_CLOSE:
        // Undoes the hiding done at the end of StartShell.
        SysShowCursor(true);
        ReleaseDirectDraw();
        ReleaseDirectSound();
        StopMidi();
        SysDestroyWindow();
        g_mainWindow = false;
        // Handled directly rather than queued; only the quit message it posts goes through the
        // queue.
        MainWndProc(SysMessage{SYS_MSG_DESTROY, 0});
        break;
    case SYS_MSG_DESTROY: SysPostMessage(SYS_MSG_QUIT); break;
    default: break;
    }
}

// The constant false lets a failing function report and return in one statement.
bool ShowErrorBox(const char* text) {
    SysShowMessageBox(text, "エラー発生");
    return false;
}

i32 RandomRange(i32 lo, i32 hi) {
    const int r = SysRandom();
    // For readings from 0 to 32767 the quotient stays below 1, so hi is reachable and never
    // exceeded when lo is not negative. With lo 1 and hi 6, 0 gives 1 and 32767 gives 6.99998, cut
    // to 6.
    return i32(double(r) / 32767.1 * (double(hi) - double(lo) + 1.0) + double(lo));
}

const char* GetProgramFolder() {
    // Kept in a global so the returned pointer outlives the call; the next call may invalidate it.
    g_programFolder = SysProgramFolder();
    return g_programFolder.c_str();
}

std::string DataPath(const char* relativePath) {
    return std::string(GetProgramFolder()) + relativePath;
}

void ReportFileNotLoaded(const char* kind, const char* path, const char* problem) {
    std::fprintf(stderr, "game: the %s file %s %s\n", kind, SysResolvePath(path).c_str(), problem);
}
