// The MIDI sequencer, driven by the command strings the game sends:
//   open "<path>" type sequencer alias <name>    play <name> [notify]    status <name> mode
//   seek <name> to start    stop <name>    close <name>
// The end of a piece played with notify posts SYS_MSG_MUSIC_DONE.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

enum SysMciResult : uint32_t {
    SYS_MCI_OK = 0,
    SYS_MCI_UNRECOGNIZED_COMMAND,
    SYS_MCI_BAD_DEVICE,    // no device of that name is open
    SYS_MCI_ALIAS_IN_USE,  // open with a name already open
    SYS_MCI_FILE_REJECTED, // the file is missing or not a playable MIDI file
};

// Carries out one command; reply (may be null) receives the answer of "status", else "".
SysMciResult SysMciSendString(const char* command, char* reply, size_t replyLength);

// Finds the standard MIDI file in file bytes: the bytes themselves, or the 'data' chunk of a
// RIFF 'RMID' file. False (why in *error) when there is none.
bool SysUnwrapMidi(const uint8_t* data, size_t size, const uint8_t** smf, size_t* smfSize,
                   std::string* error);
// Checks that the bytes are a whole standard MIDI file (format 0 or 1, ticks per quarter note)
// whose tracks hold only well-formed events. False (why in *error) otherwise.
bool SysCheckMidi(const uint8_t* smf, size_t size, std::string* error);
