// Which of SDL's video drivers reach a screen, and what the game says when none was found.
#pragma once
#include <string>

// Whether the named video driver shows nothing on any screen (SDL's "offscreen" and "dummy"; no
// driver at all counts as one that shows nothing).
bool SysDriverShowsNothing(const char* driver);

// Whether the game must stop for want of a display: the user chose no driver (the requested
// driver list is null or empty), so SDL tried the real ones, and it ended up on one that shows
// nothing. A driver the user chose, whichever it is, is used as chosen.
bool SysNoDisplayReached(const char* requested, const char* current);

// The line (without its newline) that tells the user no display was found: what was tried, and
// how to run without a display on purpose. The variables' values are shown with control
// characters replaced, so the message stays one line.
std::string SysNoDisplayMessage(const char* display, const char* waylandDisplay);
