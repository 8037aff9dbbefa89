// When the back buffer reaches the screen: at most once per display refresh, since the screen can
// show no more, and always the newest whole frame. The passes never wait for it: a frame finished
// less than one refresh after the last one shown stays in the back buffer until the next pass
// draws over it, or until a flush shows it.
// Times are readings of one steady clock, in its own units.
#pragma once
#include <cstdint>

struct SysPresentPacer {
    uint64_t interval = 0;     // clock units per refresh, rounded up
    uint64_t lastShown = 0;    // when a frame was last shown
    bool shownAny = false;     // nothing has been shown yet: the first frame is due at once
    bool frameWaiting = false; // the back buffer holds a whole frame that is not yet shown

    // The display's refresh rate; 0 (not known) counts as 60 Hz.
    void SetRate(uint64_t clockUnitsPerSecond, int refreshHz);
    // A pass has drawn over the back buffer: a frame waiting there is gone.
    void FrameBegun();
    // A pass has finished its frame at `now`. True when the back buffer is to be shown now.
    bool FrameDone(uint64_t now);
    // Before a message box or the end of the window: true when a whole frame waits to be shown;
    // it then counts as shown.
    bool Flush(uint64_t now);
};
