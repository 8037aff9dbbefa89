#include "world/screen_shake.h"

#include "platform/app_shell.h"

i32 g_shakeAmplitude = 0;
i32 g_shakeDuration = 0;
f64 g_shakePhase = 0;
i32 g_shakeOffsetY = 0;
i32 g_shakeOffsetX = 0;

void StartScreenShake(i32 amplitude, i32 duration) {
    g_shakeAmplitude = amplitude;
    g_shakeDuration = duration;
    g_shakePhase = 0;
    g_shakeOffsetY = 0;
}

void UpdateScreenShake() {
    if (g_shakeAmplitude <= 0) return;
    const i32 a = g_shakeAmplitude;
    g_shakePhase += 100.0 * g_frameSeconds; // in double, like every product with the frame time
    // A triangle of period 12 steps: 0, A, 2A, 3A, 2A, A, 0, -A, -2A, -3A, -2A, -A.
    const i32 step = i32(g_shakePhase) % 12;
    if (step < 3 || step >= 9) {
        g_shakeOffsetY = a * (i32(g_shakePhase + 3) % 12) - 3 * a;
    } else {
        g_shakeOffsetY = 3 * a - a * (i32(g_shakePhase + 9) % 12);
    }
    // Past its duration the shake ends only on a step at or next to offset 0.
    const bool nearRest = step <= 2 || step >= 10;
    if (g_shakeDuration < g_shakePhase && nearRest) {
        g_shakeAmplitude = 0;
        g_shakeDuration = 0;
        g_shakePhase = 0;
        g_shakeOffsetY = 0;
    }
}
