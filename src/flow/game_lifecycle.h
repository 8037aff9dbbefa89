// Start-up, quitting and the return to the title.
#pragma once

void StartUp();
// Asks for the end of the program, once; the pass in progress finishes first.
void QuitGame();
// Carries out a requested quit between passes: music off, every object deleted, the joystick
// released, the window asked to close.
void FinishQuit();
void ResetToTitle();
// Deletes every object of the spawn table, the shot ring and the pickup list.
void DeleteAllObjects();
