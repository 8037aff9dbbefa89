/*
 * Decides when a finished frame is shown, from the caller's clock readings and the flags kept
 * between calls.
 */
#include "sys/present_pacer.h"

void SysPresentPacer::SetRate(uint64_t clockUnitsPerSecond, int refreshHz) {
    const uint64_t hz = refreshHz > 0 ? uint64_t(refreshHz) : 60;
    // Rounds up: 1000 units at 60 Hz give 17, not 16.
    interval = (clockUnitsPerSecond + hz - 1) / hz;
}

void SysPresentPacer::FrameBegun() {
    frameWaiting = false;
}

bool SysPresentPacer::FrameDone(uint64_t now) {
    frameWaiting = true;
    if (shownAny && now - lastShown < interval) return false;
    return Flush(now);
}

bool SysPresentPacer::Flush(uint64_t now) {
    if (!frameWaiting) return false;
    frameWaiting = false;
    shownAny = true;
    lastShown = now;
    return true;
}
