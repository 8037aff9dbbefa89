// Controls of the test backend: a settable clock and scripted input.
#pragma once
#include <cstdint>

void SysHeadlessSetTicks(uint32_t ticks);
uint32_t SysHeadlessTicks();
void SysHeadlessSetCalendarSeconds(uint32_t seconds);
// Queue key messages as the keyboard would.
void SysHeadlessKeyDown(int virtualKey);
void SysHeadlessKeyUp(int virtualKey);
// Make window creation fail, to test start-up failures.
void SysHeadlessFailWindow(bool fail);
// Messages shown with SysShowMessageBox, oldest first.
int SysHeadlessMessageBoxCount();
const char* SysHeadlessMessageBoxText(int index);
void SysHeadlessClearMessageBoxes();
// Presents, paced on the settable clock at 60 Hz: how many frames reached the screen, and the
// pixels (640 x 480 RGB565) of the last one while the screen is watched (nullptr before any).
int SysHeadlessPresentCount();
void SysHeadlessWatchScreen(bool watch);
const uint16_t* SysHeadlessScreen();
