// SDL keycodes as the game's virtual-key codes.
#pragma once

// 0 for keys the game has no code for.
int SysVirtualKeyFromSdl(int sdlKeycode);
