// MIDI files fed to the sequencer: the RIFF unwrapping and the file check on every input, and the
// inputs that pass them played through FluidSynth and mixed. No crash, no read out of bounds, no hang.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "sys/headless.h"
#include "sys/headless_audio.h"
#include "sys/message_queue.h"
#include "sys/midi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uint8_t* smf = nullptr;
    size_t smfSize = 0;
    std::string error;
    if (!SysUnwrapMidi(data, size, &smf, &smfSize, &error)) return 0;
    if (!SysCheckMidi(smf, smfSize, &error)) return 0;

    // The sequencer reads files: hand it the input through one of this process's own.
    static const std::string path = "/tmp/fuzz_midi_" + std::to_string(getpid()) + ".mid";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    const std::string open = "open \"" + path + "\" type sequencer alias midi";
    if (SysMciSendString(open.c_str(), nullptr, 0) == SYS_MCI_OK) {
        SysMciSendString("play midi notify", nullptr, 0);
        int16_t out[1024 * 2];
        for (int i = 0; i < 4; ++i) SysHeadlessRenderAudio(out, 1024);
        SysMciSendString("stop midi", nullptr, 0);
        SysMciSendString("close midi", nullptr, 0);
    }
    // The end notices pile up in the queue with nobody to take them.
    SysClearMessages();
    SysHeadlessClearMessageBoxes();
    return 0;
}
