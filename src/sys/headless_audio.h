// Controls of the test backend's audio: there is no device, so tests render the mix on demand.
#pragma once
#include <cstdint>

// Mixes frames x 2 samples (stereo) of output into out, as the device callback would.
void SysHeadlessRenderAudio(int16_t* out, int frames);
// Make opening the audio device fail, to test silent play.
void SysHeadlessFailAudio(bool fail);
