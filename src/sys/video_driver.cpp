/*
 * Judges from SDL driver names whether anything reaches a screen, and words the error line from
 * values the caller passes in.
 */
#include "sys/video_driver.h"

#include <cstring>

bool SysDriverShowsNothing(const char* driver) {
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

bool SysNoDisplayReached(const char* requested, const char* current) {
    const bool chosenByUser = requested && requested[0];
    return !chosenByUser && SysDriverShowsNothing(current);
}

// "NAME=value" or "NAME not set".
static std::string DescribeVariable(const char* name, const char* value) {
    std::string text = name;
    if (!value || !value[0]) return text + " not set";
    text += '=';
    for (const char* c = value; *c; ++c) {
        // Through unsigned char, UTF-8 bytes from 0x80 up stay out of the below-0x20 test even
        // where char is signed, so they are kept as they are.
        const unsigned char byte = static_cast<unsigned char>(*c);
        text += byte < 0x20 || byte == 0x7F ? '?' : *c;
    }
    return text;
}

std::string SysNoDisplayMessage(const char* display, const char* waylandDisplay) {
    return "game: no display could be reached (" + DescribeVariable("DISPLAY", display) + ", " +
           DescribeVariable("WAYLAND_DISPLAY", waylandDisplay) +
           "); to run the game without a display on purpose, set SDL_VIDEODRIVER=dummy";
}
