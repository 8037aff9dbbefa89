// The MIDI sequencer: FluidSynth's player and synthesiser rendering into the mixer.
//
// FluidSynth's player goes on reporting "playing" for a while after its last event, so the end
// of a piece is taken from its position reaching the file's length, checked after every mixed
// chunk on the audio side.
#include <fluidsynth.h>
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "sys/files.h"
#include "sys/midi.h"
#include "sys/mixer.h"
#include "sys/record.h"
#include "sys/sound.h"
#include "sys/window.h"

#ifndef GAME_SOUNDFONT_PATH
#define GAME_SOUNDFONT_PATH "/usr/share/sounds/sf2/TimGM6mb.sf2"
#endif

namespace {

constexpr double SYNTH_GAIN = 0.7;

// The one piece that can be open at a time. SysMixMusic reads and changes it on the audio side, so
// the code here changes it under SysAudioLock.
struct MidiDevice {
    bool open = false;
    std::string alias;
    std::vector<uint8_t> smf; // the standard MIDI file the player reads
    fluid_player_t* player = nullptr;
    bool playing = false;    // as the game sees it: played and not yet at its end or stopped
    bool notify = false;     // post the end of the piece
    bool unreadable = false; // the player could not read the file: it plays nothing
};

fluid_settings_t* s_settings = nullptr;
fluid_synth_t* s_synth = nullptr;
// Set before the first attempt, so a synth that can't be made isn't tried again for each piece;
// SysShutdownMusic clears it.
bool s_synthTried = false;
MidiDevice s_device;

// FluidSynth's errors go to stderr under our name; its chatter is dropped.
void LogFromSynth(int level, const char* message, void*) {
    // Lower levels are graver, so this lets panics and errors through and drops warnings and
    // below.
    if (level <= FLUID_ERR) std::fprintf(stderr, "game: music: %s\n", message);
}

// Made on the first piece opened, not at start-up: the soundfont takes a while to read.
fluid_synth_t* Synth() {
    if (s_synth || s_synthTried) return s_synth;
    s_synthTried = true;
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, LogFromSynth, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings) return nullptr;
    // The rate is read once, here, so the mixer's rate must be settled before the first piece is
    // played.
    fluid_settings_setnum(settings, "synth.sample-rate", double(SysMixerRate()));
    fluid_settings_setnum(settings, "synth.gain", SYNTH_GAIN);
    // The player is driven by the rendered samples, not by a timer thread of its own.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (!synth) {
        delete_fluid_settings(settings);
        return nullptr;
    }
    // A missing soundfont doesn't drop the synth: the player still advances with the rendered
    // samples, so a silent piece reaches its end and its notice is posted.
    if (fluid_synth_sfload(synth, GAME_SOUNDFONT_PATH, 1) == FLUID_FAILED)
        std::fprintf(stderr, "game: music: the soundfont %s could not be read; music is silent\n",
                     GAME_SOUNDFONT_PATH);
    // Taken only to hand over the finished synth. The slow loading above doesn't hold up the mix,
    // which sees either no synth or a complete one.
    SysAudioLock lock;
    s_settings = settings;
    s_synth = synth;
    return s_synth;
}

// Stops and deletes the player under the lock, so the mix can't be using it meanwhile. The other
// fields stay; callers that close the piece reset them afterwards.
void DropPlayer() {
    if (!s_device.player) return;
    SysAudioLock lock;
    fluid_player_stop(s_device.player);
    delete_fluid_player(s_device.player);
    s_device.player = nullptr;
    s_device.playing = false;
    // Channel -1 means all channels. Sounds off cuts the notes at once, without their release, so
    // nothing rings on after the piece is gone.
    if (s_synth) fluid_synth_all_sounds_off(s_synth, -1);
}

// Splits at blanks and keeps a quoted part as one word without its quotes: open "my songs/a.mid"
// alias m gives four words. A quote left open runs to the end of the command.
std::vector<std::string> Tokenize(const char* command) {
    std::vector<std::string> words;
    const char* p = command;
    while (*p) {
        while (*p == ' ' || *p == '\t') ++p;
        if (!*p) break;
        std::string word;
        if (*p == '"') {
            ++p;
            while (*p && *p != '"') word += *p++;
            if (*p == '"') ++p;
        } else {
            while (*p && *p != ' ' && *p != '\t') word += *p++;
        }
        words.push_back(word);
    }
    return words;
}

bool Same(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

// A longer text is cut to fit and still ends in a zero; a null or zero-length buffer is left
// alone.
void Reply(char* reply, size_t length, const char* text) {
    if (!reply || length == 0) return;
    std::snprintf(reply, length, "%s", text);
}

// Appends to *out. After a read error it returns false with the bytes read so far still in *out.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* out) {
    std::FILE* f = SysOpenFile(path, "rb");
    if (!f) return false;
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out->insert(out->end(), chunk, chunk + n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// The whole command is parsed, and the file read and checked, before the device changes, so a
// refused open leaves the device as it was.
SysMciResult Open(const std::vector<std::string>& w) {
    // open <path> [type sequencer] [alias <name>]
    if (w.size() < 2) return SYS_MCI_UNRECOGNIZED_COMMAND;
    // Without an alias the path itself is the name later commands must use.
    std::string alias = w[1];
    for (size_t i = 2; i < w.size(); ++i) {
        if (Same(w[i], "type") && i + 1 < w.size()) {
            if (!Same(w[i + 1], "sequencer")) return SYS_MCI_UNRECOGNIZED_COMMAND;
            ++i;
        } else if (Same(w[i], "alias") && i + 1 < w.size()) {
            alias = w[++i];
        } else {
            return SYS_MCI_UNRECOGNIZED_COMMAND;
        }
    }
    // Any open piece blocks another, whatever its alias, until it is closed.
    if (s_device.open) return SYS_MCI_ALIAS_IN_USE;

    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(w[1], &bytes)) {
        std::fprintf(stderr, "game: music: %s: the file can't be read\n", w[1].c_str());
        return SYS_MCI_FILE_REJECTED;
    }
    const uint8_t* smf = nullptr;
    size_t smfSize = 0;
    std::string error;
    // The check runs only when unwrapping succeeded, since smf is set only then.
    if (!SysUnwrapMidi(bytes.data(), bytes.size(), &smf, &smfSize, &error) ||
        !SysCheckMidi(smf, smfSize, &error)) {
        std::fprintf(stderr, "game: music: %s: %s\n", w[1].c_str(), error.c_str());
        return SYS_MCI_FILE_REJECTED;
    }
    SysAudioLock lock;
    s_device = MidiDevice{};
    // smf points into bytes, which goes away on return, so the device takes its own copy. The
    // player is made later, by the first play.
    s_device.smf.assign(smf, smf + smfSize);
    s_device.open = true;
    s_device.alias = alias;
    return SYS_MCI_OK;
}

// Makes the player for the open piece if there is none yet.
void NeedPlayer() {
    // A player once made serves every later play of the piece. If any step below fails it stays
    // null, and Play still answers OK with nothing to hear.
    if (s_device.player) return;
    fluid_synth_t* synth = Synth();
    if (!synth) return;
    fluid_player_t* player = new_fluid_player(synth);
    if (!player) return;
    if (fluid_player_add_mem(player, s_device.smf.data(), s_device.smf.size()) != FLUID_OK) {
        delete_fluid_player(player);
        return;
    }
    // The synth and the file are prepared before this lock, which covers only the hand-over.
    SysAudioLock lock;
    s_device.player = player;
}

SysMciResult Play(const std::vector<std::string>& w) {
    bool notify = false;
    for (size_t i = 2; i < w.size(); ++i) {
        if (Same(w[i], "notify"))
            notify = true;
        else
            return SYS_MCI_UNRECOGNIZED_COMMAND;
    }
    NeedPlayer();
    SysAudioLock lock;
    // Answers OK but leaves playing false, so status says stopped and no end notice follows that
    // could prompt yet another play.
    if (s_device.unreadable) return SYS_MCI_OK;
    s_device.notify = notify;
    s_device.playing = true;
    // Stop doesn't rewind, so a play after it goes on from there; a seek to the start comes first
    // to hear the piece anew.
    if (s_device.player) fluid_player_play(s_device.player);
    return SYS_MCI_OK;
}

SysMciResult Seek(const std::vector<std::string>& w) {
    if (w.size() != 4 || !Same(w[2], "to") || !Same(w[3], "start")) return SYS_MCI_UNRECOGNIZED_COMMAND;
    SysAudioLock lock;
    // Seeking stops the piece, as the sequencer does.
    s_device.playing = false;
    // A cancelled play must not post its end notice later.
    s_device.notify = false;
    if (s_device.player) {
        fluid_player_stop(s_device.player);
        fluid_player_seek(s_device.player, 0);
        // Notes off releases the held notes and lets them fade, unlike the hard cut in Stop.
        if (s_synth) fluid_synth_all_notes_off(s_synth, -1);
    }
    return SYS_MCI_OK;
}

// Keeps the player and its position; only closing the piece or shutting down deletes it.
SysMciResult Stop() {
    SysAudioLock lock;
    s_device.playing = false;
    s_device.notify = false;
    if (s_device.player) fluid_player_stop(s_device.player);
    if (s_synth) fluid_synth_all_sounds_off(s_synth, -1);
    return SYS_MCI_OK;
}

} // namespace

SysMciResult SysMciSendString(const char* command, char* reply, size_t replyLength) {
    // Emptied first, so every path that has no answer to give leaves an empty string.
    Reply(reply, replyLength, "");
    if (!command) return SYS_MCI_UNRECOGNIZED_COMMAND;
    // Recorded before parsing, so malformed and refused commands are in the record too.
    if (g_sysRecord.enabled) g_sysRecord.music.emplace_back(command);
    const std::vector<std::string> w = Tokenize(command);
    if (w.size() < 2) return SYS_MCI_UNRECOGNIZED_COMMAND;
    // Handled before the alias test because the second word is a path here; for the other commands
    // it names the open piece.
    if (Same(w[0], "open")) return Open(w);

    if (!s_device.open || !Same(w[1], s_device.alias.c_str())) return SYS_MCI_BAD_DEVICE;
    if (Same(w[0], "play")) return Play(w);
    if (Same(w[0], "seek")) return Seek(w);
    if (Same(w[0], "stop")) return w.size() == 2 ? Stop() : SYS_MCI_UNRECOGNIZED_COMMAND;
    if (Same(w[0], "status")) {
        if (w.size() != 3 || !Same(w[2], "mode")) return SYS_MCI_UNRECOGNIZED_COMMAND;
        bool playing;
        {
            // SysMixMusic may clear this flag on the audio side at the end of the piece.
            SysAudioLock lock;
            playing = s_device.playing;
        }
        Reply(reply, replyLength, playing ? "playing" : "stopped");
        return SYS_MCI_OK;
    }
    if (Same(w[0], "close")) {
        if (w.size() != 2) return SYS_MCI_UNRECOGNIZED_COMMAND;
        // The player goes first: resetting the device would lose the only pointer to it.
        DropPlayer();
        SysAudioLock lock;
        s_device = MidiDevice{};
        return SYS_MCI_OK;
    }
    return SYS_MCI_UNRECOGNIZED_COMMAND;
}

// Adds the music to the interleaved stereo sums, then looks for the end of the piece. It takes no
// lock itself, so the caller must hold the audio lock.
void SysMixMusic(int32_t* accumulator, int frames) {
    if (!s_synth) return;
    constexpr int CHUNK = 1024;
    // Rendered in pieces that fit these buffers: 2500 frames go as 1024, 1024 and 452. Being
    // static they stay off the audio thread's stack, but two calls must not overlap.
    static float left[CHUNK], right[CHUNK];
    for (int done = 0; done < frames;) {
        const int n = frames - done < CHUNK ? frames - done : CHUNK;
        fluid_synth_write_float(s_synth, n, left, 0, 1, right, 0, 1);
        int32_t* acc = accumulator + 2 * done;
        for (int i = 0; i < n; ++i) {
            // Scaled to the 16-bit range but not limited here: a sample of 1.5 adds 49150, which
            // the 32-bit sum has room for.
            acc[2 * i] += int32_t(left[i] * 32767.0f);
            acc[2 * i + 1] += int32_t(right[i] * 32767.0f);
        }
        done += n;
    }
    fluid_player_t* player = s_device.player;
    if (!s_device.playing || !player) return;
    const int total = fluid_player_get_total_ticks(player);
    const bool done = fluid_player_get_status(player) == FLUID_PLAYER_DONE;
    // A total of 0 on a player that isn't done means it hasn't loaded the file yet, so that isn't
    // taken for the end. With a total of 960, tick 959 goes on and tick 960 ends the piece.
    if (!done && (total <= 0 || fluid_player_get_current_tick(player) < total)) return;
    fluid_player_stop(player);
    // Cleared before the notice is posted, so status already says stopped when the game takes the
    // message.
    s_device.playing = false;
    if (done && total <= 0) {
        // Finished without a tick to play: the player refused the file. It stays silent rather
        // than being restarted at every end notice.
        s_device.unreadable = true;
        s_device.notify = false;
        return;
    }
    if (s_device.notify) {
        // Each play posts at most one notice; the next must ask for its own.
        s_device.notify = false;
        SysPostMessage(SYS_MSG_MUSIC_DONE);
    }
}

void SysShutdownMusic() {
    // The player works on the synth, so it is deleted while the synth still exists.
    DropPlayer();
    fluid_synth_t* synth;
    fluid_settings_t* settings;
    {
        SysAudioLock lock;
        s_device = MidiDevice{};
        synth = s_synth;
        settings = s_settings;
        // With the pointer gone SysMixMusic returns at once, so the deletion below can run without
        // the lock.
        s_synth = nullptr;
        s_settings = nullptr;
    }
    if (synth) delete_fluid_synth(synth);
    // The synth uses its settings, so they must outlive it.
    if (settings) delete_fluid_settings(settings);
    // Lets a later piece make a new synth, at whatever rate the mixer has by then.
    s_synthTried = false;
}

// --- the file format -------------------------------------------------------------------------

static uint32_t Be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
// RIFF lengths have the low byte first, MIDI ones the high byte first: 6 is 06 00 00 00 here and
// 00 00 00 06 for Be32.
static uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}
static uint16_t Be16(const uint8_t* p) {
    return uint16_t(p[0] << 8 | p[1]);
}

// Finds the MIDI data without copying it: *smf points into data, which must outlive it. Anything
// that isn't a RIFF MIDI form is passed on whole for SysCheckMidi to judge.
bool SysUnwrapMidi(const uint8_t* data, size_t size, const uint8_t** smf, size_t* smfSize,
                   std::string* error) {
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "RMID", 4) == 0) {
        // The chunks of the RIFF form, each padded to an even length.
        size_t end = std::min(size, size_t(8) + Le32(data + 4));
        // The first chunk follows the RIFF tag, the form's length and the RMID tag, four bytes
        // each.
        size_t pos = 12;
        while (pos + 8 <= end) {
            const uint32_t length = Le32(data + pos + 4);
            if (std::memcmp(data + pos, "data", 4) == 0) {
                // The loop condition keeps end - pos - 8 from going below zero, and comparing by
                // subtraction avoids an overflow from a huge length.
                if (length > end - pos - 8) {
                    *error = "the RIFF 'data' chunk runs past the end of the file";
                    return false;
                }
                *smf = data + pos + 8;
                *smfSize = length;
                return true;
            }
            if (length > end - pos - 8) break;
            // A chunk of 5 bytes moves pos by 8 + 5 + 1 = 14.
            pos += 8 + size_t(length) + (length & 1);
        }
        *error = "a RIFF MIDI file without a 'data' chunk";
        return false;
    }
    *smf = data;
    *smfSize = size;
    return true;
}

// Reads a variable-length quantity of at most four bytes.
static bool ReadVarLength(const uint8_t* p, size_t end, size_t* pos, uint32_t* value) {
    // Each byte gives seven bits, high ones first, and its top bit says another follows: 81 48 is
    // 1 * 128 + 72 = 200. A fourth byte that still asks for more is refused.
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        if (*pos >= end) return false;
        const uint8_t b = p[(*pos)++];
        v = v << 7 | (b & 0x7Fu);
        if (!(b & 0x80)) {
            *value = v;
            return true;
        }
    }
    return false;
}

// Walks the events from pos to end, both offsets into the whole file p, and succeeds only at an
// end-of-track event. pos stays at or below end throughout, so end - pos can't wrap.
static bool CheckTrack(const uint8_t* p, size_t pos, size_t end, std::string* error) {
    // Zero means no event yet; a real status has its top bit set.
    uint8_t running = 0;
    while (pos < end) {
        uint32_t delta;
        if (!ReadVarLength(p, end, &pos, &delta)) {
            *error = "a track ends inside an event time";
            return false;
        }
        if (pos >= end) {
            *error = "a track ends after an event time";
            return false;
        }
        // A data byte where a status belongs repeats the event before, whatever its kind: the
        // player reads a meta or system-exclusive event that way too.
        uint8_t status = p[pos];
        if (status & 0x80) {
            ++pos;
        } else if (running) {
            // pos isn't moved here: the byte just seen is the first byte of the repeated event's
            // contents.
            status = running;
        } else {
            *error = "a track event has no status byte";
            return false;
        }
        running = status;
        if (status < 0xF0) {
            // Statuses C0 to DF carry one data byte, the other channel events two: D3 & E0 is C0,
            // so one; 93 & E0 is 80, so two.
            const size_t dataBytes = (status & 0xE0) == 0xC0 ? 1 : 2;
            if (end - pos < dataBytes) {
                *error = "a track ends inside a channel event";
                return false;
            }
            for (size_t i = 0; i < dataBytes; ++i)
                if (p[pos + i] & 0x80) {
                    *error = "a channel event has a data byte above 127";
                    return false;
                }
            pos += dataBytes;
            continue;
        }
        if (status == 0xFF) {
            if (pos >= end) {
                *error = "a track ends inside a meta event";
                return false;
            }
            const uint8_t type = p[pos++];
            uint32_t length;
            if (!ReadVarLength(p, end, &pos, &length) || length > end - pos) {
                *error = "a meta event runs past the end of its track";
                return false;
            }
            // The player refuses these meta events at any other length.
            const int fixedLength = type == 0x2F   ? 0
                                    : type == 0x51 ? 3
                                    : type == 0x54 ? 5
                                    : type == 0x58 ? 4
                                    : type == 0x59 ? 2
                                                   : -1;
            // With -1 any length passes. Type 51 must have 3 bytes, so a length of 4 is refused.
            if (fixedLength >= 0 && length != uint32_t(fixedLength)) {
                *error = "a meta event of a fixed length has another length";
                return false;
            }
            pos += length;
            if (type == 0x2F) return true; // end of track; anything after it is ignored
        } else if (status == 0xF0) {
            uint32_t length;
            if (!ReadVarLength(p, end, &pos, &length) || length > end - pos) {
                *error = "a system-exclusive event runs past the end of its track";
                return false;
            }
            pos += length;
        } else if (status == 0xF7) {
            *error = "a track holds a system-exclusive continuation, which the player can't read";
            return false;
        } else {
            *error = "a track holds a status byte that has no place in a file";
            return false;
        }
    }
    *error = "a track has no end-of-track event";
    return false;
}

// Checks the header and each track before FluidSynth is given the file, stopping at the first
// problem with its reason in *error.
bool SysCheckMidi(const uint8_t* smf, size_t size, std::string* error) {
    // 14 bytes are the chunk's name and length plus six bytes of header, which covers the fixed
    // offsets read below.
    if (size < 14 || std::memcmp(smf, "MThd", 4) != 0) {
        *error = "not a standard MIDI file (no 'MThd' header)";
        return false;
    }
    const uint32_t headerLength = Be32(smf + 4);
    if (headerLength != 6) {
        *error = "the 'MThd' header has a bad length";
        return false;
    }
    const uint16_t format = Be16(smf + 8);
    const uint16_t tracks = Be16(smf + 10);
    const uint16_t division = Be16(smf + 12);
    if (format > 1) {
        *error = "only MIDI file formats 0 and 1 are played";
        return false;
    }
    // Format 0 is a single track by definition; format 1 may have one or more.
    if (tracks == 0 || (format == 0 && tracks != 1)) {
        *error = "the header's track count doesn't fit the format";
        return false;
    }
    // The top bit marks a division in film-frame time. 480, or 01E0, passes; E728 doesn't.
    if (division == 0 || (division & 0x8000)) {
        *error = "the time division must be ticks per quarter note";
        return false;
    }
    size_t pos = 8 + size_t(headerLength);
    // Counts only MTrk chunks; others are stepped over and don't use up the header's count.
    int found = 0;
    while (found < tracks) {
        // pos can't pass size, as each chunk's length is checked before stepping over it, so the
        // subtraction doesn't wrap.
        if (size - pos < 8) {
            *error = "the file holds fewer tracks than its header names";
            return false;
        }
        const uint32_t length = Be32(smf + pos + 4);
        if (length > size - pos - 8) {
            *error = "a chunk runs past the end of the file";
            return false;
        }
        for (int i = 0; i < 4; ++i)
            if (smf[pos + i] < 0x20 || smf[pos + i] > 0x7E) {
                *error = "a chunk's name is not text";
                return false;
            }
        if (std::memcmp(smf + pos, "MTrk", 4) == 0) {
            if (!CheckTrack(smf, pos + 8, pos + 8 + length, error)) return false;
            ++found;
        }
        // No padding byte after an odd length, unlike in RIFF. Bytes after the last counted track
        // aren't looked at.
        pos += 8 + size_t(length);
    }
    return true;
}
