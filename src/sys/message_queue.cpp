/*
 * Holds the posted messages in order, and the back buffer pointer. Taking a message off also
 * updates the key flags, so SysIsKeyDown follows what the game has taken, not what is still
 * waiting.
 */
#include "sys/message_queue.h"

#include <deque>
#include <mutex>

#include "sys/keyboard.h"

static std::mutex s_queueLock; // the audio thread posts the end of a piece
static std::deque<SysMessage> s_queue;

void SysPostMessage(SysMessageType type, uint32_t param) {
    std::lock_guard<std::mutex> lock(s_queueLock);
    s_queue.push_back(SysMessage{type, param});
}

bool SysPeekMessage(SysMessage* out) {
    SysPumpEvents();
    {
        // Locked only after the pump, which may post: SysPostMessage takes this same mutex, and it
        // isn't recursive.
        std::lock_guard<std::mutex> lock(s_queueLock);
        if (s_queue.empty()) return false;
        *out = s_queue.front();
        s_queue.pop_front();
    }
    if (out->type == SYS_MSG_KEYDOWN) SysSetKeyDown(int(out->param), true);
    if (out->type == SYS_MSG_KEYUP) SysSetKeyDown(int(out->param), false);
    return true;
}

void SysClearMessages() {
    std::lock_guard<std::mutex> lock(s_queueLock);
    s_queue.clear();
}

SysSurface* g_sysBackBuffer = nullptr;

SysSurface* SysBackBuffer() {
    return g_sysBackBuffer;
}
