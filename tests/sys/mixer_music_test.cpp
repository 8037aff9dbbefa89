// The MIDI sequencer behind the command strings, rendered through the mixer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/harness.h"
#include "sys/headless_audio.h"
#include "sys/midi.h"
#include "sys/window.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Most significant byte first, as MIDI files store chunk lengths: 22 becomes 0, 0, 0, 22.
void Be32(Bytes& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
}

// A format 0 file, 96 ticks per quarter note, at 120 beats a minute (a quarter is 0.5 s),
// holding the given track events.
Bytes Smf(const Bytes& events) {
    Bytes track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}; // 500000 us a quarter
    track.insert(track.end(), events.begin(), events.end());
    Bytes out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
    // The length covers the tempo event as well as the given events. For OneNote that is 7 + 15 =
    // 22, which makes a file of 44 bytes with the 14-byte header chunk and the 8 bytes of track
    // name and length.
    Be32(out, uint32_t(track.size()));
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

// One piano note of a quarter note, then the end: the piece lasts half a second.
Bytes OneNote() {
    // The delay 0x60 before the note-off is 96 ticks, one quarter by the header in Smf. The end of
    // track follows with delay 0, so the piece ends at frame 22050.
    return Smf({0x00, 0xC0, 0x00, 0x00, 0x90, 60, 110, 0x60, 0x80, 60, 0x00, 0x00, 0xFF, 0x2F, 0x00});
}

// Folder and name are joined as they are, so the folder must bring its own trailing separator. The
// path is returned so that the call can be nested inside Open.
std::string WriteFile(const std::string& folder, const std::string& name, const Bytes& bytes) {
    const std::string path = folder + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    // An empty vector may have a null data pointer, so the write is skipped; the file still exists
    // with length 0.
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

std::string Status() {
    // Starts as "x" so that a command which leaves the buffer alone can be told from one that
    // answers with an empty string.
    char reply[32] = "x";
    SysMciSendString("status midi mode", reply, sizeof reply);
    return reply;
}

// Empties the whole queue and drops messages of other types too, so a second call counts just what
// was posted since the first.
int CountMusicDone() {
    int count = 0;
    SysMessage m;
    while (SysPeekMessage(&m))
        if (m.type == SYS_MSG_MUSIC_DONE) ++count;
    return count;
}

// Renders in device-sized blocks until the end of the piece is posted; the frames it took, or -1.
int FramesUntilDone(int limitFrames, double* rms = nullptr) {
    std::vector<int16_t> block(1024 * 2);
    double sum = 0;
    // The limit is rounded up to whole blocks: 44100 frames become 44 blocks, or 45056 frames.
    for (int frames = 0; frames < limitFrames; frames += 1024) {
        SysHeadlessRenderAudio(block.data(), 1024);
        for (int16_t s : block) sum += double(s) * s;
        // The queue is looked at after a block is rendered, so the result is a multiple of 1024.
        // An end at frame 22050 falls in the 22nd block and gives 22528 at the earliest.
        if (CountMusicDone() > 0) {
            // The sum runs over both channels, hence the extra division by 2. When the limit is
            // reached without a notice, *rms is left untouched.
            if (rms) *rms = std::sqrt(sum / double(frames + 1024) / 2);
            return frames + 1024;
        }
    }
    return -1;
}

// The quotes keep a path with spaces in one piece. The alias given here is the name the other
// commands use for the device.
std::string Open(const std::string& path) {
    return "open \"" + path + "\" type sequencer alias midi";
}

// Every case leaves the device closed and the queue empty behind it.
class Sequencer : public ::testing::Test {
  protected:
    // Runs after a failed ASSERT as well. Results are ignored because a test may have closed the
    // device already, and the queue is drained last so that an end posted before the stop cannot
    // leak into the next test.
    void TearDown() override {
        SysMciSendString("stop midi", nullptr, 0);
        SysMciSendString("close midi", nullptr, 0);
        CountMusicDone();
    }
};

} // namespace

TEST_F(Sequencer, APiecePlaysToItsEndPostsTheEndOnceAndPlaysAgainFromTheStart) {
    const std::string folder = harness::TempFolder("music-end");
    const std::string path = WriteFile(folder, "tune.mid", OneNote());
    ASSERT_EQ(SysMciSendString(Open(path).c_str(), nullptr, 0), SYS_MCI_OK);
    EXPECT_EQ(Status(), "stopped") << "open, not yet played";
    ASSERT_EQ(SysMciSendString("seek midi to start", nullptr, 0), SYS_MCI_OK);
    ASSERT_EQ(SysMciSendString("play midi notify", nullptr, 0), SYS_MCI_OK);
    EXPECT_EQ(Status(), "playing");

    // Half a second is 22050 frames; the end is seen after the block in which it falls.
    double rms = 0;
    const int frames = FramesUntilDone(44100 * 3, &rms);
    EXPECT_GE(frames, 22050);
    // Two blocks of slack: 22528 and 23552 pass, 24576 does not.
    EXPECT_LE(frames, 22050 + 2048);
    EXPECT_GT(rms, 100.0) << "the note is heard";
    EXPECT_EQ(Status(), "stopped");
    EXPECT_EQ(FramesUntilDone(44100), -1) << "the end is posted once";

    SysMciSendString("seek midi to start", nullptr, 0);
    SysMciSendString("play midi notify", nullptr, 0);
    EXPECT_EQ(Status(), "playing");
    // A full-length second run proves the rewind; a piece resumed from some later point would end
    // sooner.
    const int again = FramesUntilDone(44100 * 3);
    EXPECT_GE(again, 22050);
    EXPECT_LE(again, 22050 + 2048);
    SysMciSendString("stop midi", nullptr, 0);
    SysMciSendString("close midi", nullptr, 0);
}

TEST_F(Sequencer, PlayWithoutNotifyEndsSilently) {
    const std::string folder = harness::TempFolder("music-quiet-end");
    ASSERT_EQ(SysMciSendString(Open(WriteFile(folder, "a.mid", OneNote())).c_str(), nullptr, 0), SYS_MCI_OK);
    SysMciSendString("play midi", nullptr, 0);
    // Here -1 is the wanted result. Two seconds are four times the length of the piece, and the
    // status check below shows that it did end and is not merely still playing.
    EXPECT_EQ(FramesUntilDone(44100 * 2), -1);
    EXPECT_EQ(Status(), "stopped");
}

TEST_F(Sequencer, StopEndsThePieceWithoutANotification) {
    const std::string folder = harness::TempFolder("music-stop");
    ASSERT_EQ(SysMciSendString(Open(WriteFile(folder, "a.mid", OneNote())).c_str(), nullptr, 0), SYS_MCI_OK);
    SysMciSendString("play midi notify", nullptr, 0);
    std::vector<int16_t> block(1024 * 2);
    // One block is about 23 ms, so the stop lands in the middle of the note.
    SysHeadlessRenderAudio(block.data(), 1024);
    EXPECT_EQ(SysMciSendString("stop midi", nullptr, 0), SYS_MCI_OK);
    EXPECT_EQ(Status(), "stopped");
    EXPECT_EQ(FramesUntilDone(44100 * 2), -1);
    EXPECT_EQ(SysMciSendString("close midi", nullptr, 0), SYS_MCI_OK);
    char reply[32] = "x";
    // Once closed, the alias is unknown, and the refused command still clears the reply: "x"
    // becomes an empty string.
    EXPECT_EQ(SysMciSendString("status midi mode", reply, sizeof reply), SYS_MCI_BAD_DEVICE);
    EXPECT_STREQ(reply, "");
}

TEST_F(Sequencer, ARiffWrappedFileIsUnwrapped) {
    const Bytes smf = OneNote();
    Bytes riff = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'R', 'M', 'I', 'D'};
    // A chunk of another kind (odd length, padded) before the data chunk.
    const Bytes info = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // The chunk states length 3 but takes up 4 bytes. A reader that forgets the padding byte would
    // look for the data chunk one byte too early.
    riff.insert(riff.end(), info.begin(), info.end());
    // RIFF sizes are stored least significant byte first, the reverse of Be32.
    const uint32_t n = uint32_t(smf.size());
    riff.insert(riff.end(),
                {'d', 'a', 't', 'a', uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)});
    riff.insert(riff.end(), smf.begin(), smf.end());
    // The size leaves out the "RIFF" tag and the size field itself: 76 bytes in all give 68. It
    // can be filled in only now that the chunks are in place.
    const uint32_t riffSize = uint32_t(riff.size() - 8);
    for (int i = 0; i < 4; ++i) riff[size_t(4 + i)] = uint8_t(riffSize >> (8 * i));

    const uint8_t* inner = nullptr;
    size_t innerSize = 0;
    std::string error;
    ASSERT_TRUE(SysUnwrapMidi(riff.data(), riff.size(), &inner, &innerSize, &error)) << error;
    EXPECT_EQ(Bytes(inner, inner + innerSize), smf);

    const std::string folder = harness::TempFolder("music-rmid");
    ASSERT_EQ(SysMciSendString(Open(WriteFile(folder, "a.rmi", riff)).c_str(), nullptr, 0), SYS_MCI_OK);
    SysMciSendString("play midi notify", nullptr, 0);
    const int frames = FramesUntilDone(44100 * 3);
    EXPECT_GE(frames, 22050);
    EXPECT_LE(frames, 22050 + 2048);

    // The size 4 covers just the "RMID" tag, so the wrapper is well formed but has no data chunk
    // to return.
    const Bytes noData = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'R', 'M', 'I', 'D'};
    EXPECT_FALSE(SysUnwrapMidi(noData.data(), noData.size(), &inner, &innerSize, &error));
}

TEST_F(Sequencer, AFileThatCannotBeOpenedPlaysNothingAndBreaksNothing) {
    const std::string folder = harness::TempFolder("music-missing");
    const std::string garbage = WriteFile(folder, "bad.mid", Bytes{'n', 'o', 't', ' ', 'm', 'i', 'd', 'i'});
    for (const std::string& path : {folder + "missing.mid", garbage}) {
        EXPECT_EQ(SysMciSendString(Open(path).c_str(), nullptr, 0), SYS_MCI_FILE_REJECTED) << path;
        // Sent although the open failed, as a caller that ignores the result would do; neither
        // command may make a sound or post an end.
        SysMciSendString("seek midi to start", nullptr, 0);
        SysMciSendString("play midi notify", nullptr, 0);
        char reply[32] = "x";
        EXPECT_NE(SysMciSendString("status midi mode", reply, sizeof reply), SYS_MCI_OK);
        EXPECT_STREQ(reply, "") << "no answer begins with \"st\", so nothing is restarted";
        // Filled with ones so that a render which wrote nothing would not pass for silence. Of the
        // 100 blocks, about 2.3 seconds, the last one is compared.
        std::vector<int16_t> block(1024 * 2, 1);
        for (int i = 0; i < 100; ++i)
            SysHeadlessRenderAudio(block.data(), 1024); // any earlier tail dies away
        EXPECT_EQ(block, std::vector<int16_t>(1024 * 2, 0));
        EXPECT_EQ(CountMusicDone(), 0);
        SysMciSendString("stop midi", nullptr, 0);
        SysMciSendString("close midi", nullptr, 0);
    }
    // The device is free again for a good file.
    EXPECT_EQ(SysMciSendString(Open(WriteFile(folder, "good.mid", OneNote())).c_str(), nullptr, 0),
              SYS_MCI_OK);
}

TEST_F(Sequencer, CommandsOutsideTheSequencersSetAreRefused) {
    const std::string folder = harness::TempFolder("music-commands");
    ASSERT_EQ(SysMciSendString(Open(WriteFile(folder, "a.mid", OneNote())).c_str(), nullptr, 0), SYS_MCI_OK);
    // The alias is still held by the first open, so even the same file is refused.
    EXPECT_EQ(SysMciSendString(Open(folder + "a.mid").c_str(), nullptr, 0), SYS_MCI_ALIAS_IN_USE);
    EXPECT_EQ(SysMciSendString("play other notify", nullptr, 0), SYS_MCI_BAD_DEVICE);
    EXPECT_EQ(SysMciSendString("pause midi", nullptr, 0), SYS_MCI_UNRECOGNIZED_COMMAND);
    EXPECT_EQ(SysMciSendString("seek midi to end", nullptr, 0), SYS_MCI_UNRECOGNIZED_COMMAND);
    EXPECT_EQ(SysMciSendString("", nullptr, 0), SYS_MCI_UNRECOGNIZED_COMMAND);
    // Room for two characters and the terminator. Cutting "stopped" to fit still counts as
    // success.
    char tiny[3];
    EXPECT_EQ(SysMciSendString("status midi mode", tiny, sizeof tiny), SYS_MCI_OK);
    EXPECT_STREQ(tiny, "st") << "the answer is cut to the reply buffer";
}

TEST_F(Sequencer, TheFileCheckRefusesBrokenFiles) {
    const Bytes good = OneNote();
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Overwrites bytes in a copy, leaving the good file as it is. The offsets used are 4 for the
    // header length, 8 for the format, 10 for the track count, 12 for the time division and 18 for
    // the track length.
    auto with = [&good](size_t at, std::initializer_list<uint8_t> values) {
        Bytes b = good;
        size_t i = at;
        for (uint8_t v : values) b[i++] = v;
        return b;
    };
    // Cases built through Smf get a correct track length, so the fault lies in the events alone.
    // Those made by patching the good file break one header or length field, such as a track
    // length of 256 where 22 bytes follow.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"no header", Bytes(good.begin() + 4, good.end())},
        {"header length 5", with(4, {0, 0, 0, 5})},
        {"header length 8", with(4, {0, 0, 0, 8})},
        {"header longer than the file", with(4, {0x7F, 0, 0, 0})},
        {"format 2", with(8, {0, 2})},
        {"no track", with(10, {0, 0})},
        {"format 0 with two tracks", with(10, {0, 2})},
        {"SMPTE time", with(12, {0xE7, 0x28})},
        {"no time division", with(12, {0, 0})},
        {"track longer than the file", with(18, {0, 0, 1, 0})},
        {"cut inside the track", Bytes(good.begin(), good.end() - 5)},
        {"event without status", Smf({0x00, 0x3C, 0x40})},
        {"data byte above 127", Smf({0x00, 0x90, 0x3C, 0xC0})},
        {"status F1", Smf({0x00, 0xF1, 0x00})},
        {"meta past the track", Smf({0x00, 0xFF, 0x01, 0x40, 'a'})},
        {"sysex past the track", Smf({0x00, 0xF0, 0x40, 0x01})},
        {"time of five bytes", Smf({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 0x3C, 0x40})},
        {"end of track with a length", Smf({0x00, 0xFF, 0x2F, 0x01, 0x00})},
        {"tempo of two bytes", Smf({0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1})},
        {"no end of track", Smf({0x00, 0x90, 60, 100})},
        {"chunk name not text before the track",
         [&good] {
             // The 14-byte header stays first, then comes a chunk of length 0 whose name is not
             // text. Its length is valid, so the name is what must be refused.
             Bytes b(good.begin(), good.begin() + 14);
             b.insert(b.end(), {0x01, 0x02, 0x03, 0x04, 0, 0, 0, 0});
             b.insert(b.end(), good.begin() + 14, good.end());
             return b;
         }()},
        {"running status after a sysex", Smf({0x00, 0x90, 60, 100, 0x00, 0xF0, 0x01, 0xF7, 0x10, 60, 0})},
        {"sysex continuation packet", Smf({0x00, 0xF7, 0x02, 0x01, 0x02, 0x00, 0xFF, 0x2F, 0x00})},
    };
    std::string error;
    // Must hold first: if the good file were refused, the cases derived from it would be refused
    // for the wrong reason.
    ASSERT_TRUE(SysCheckMidi(good.data(), good.size(), &error)) << error;
    for (const Case& c : cases) {
        // Cleared so that a message left by an earlier case cannot satisfy the check that this one
        // gives a reason.
        error.clear();
        EXPECT_FALSE(SysCheckMidi(c.bytes.data(), c.bytes.size(), &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // Running status, also after a meta event (where it repeats the meta event, as the player
    // reads it), and a sysex are fine.
    const Bytes fine = Smf({0x00, 0x90, 60,   100,  0x10, 62,   100,  0x00, 0xFF, 0x01, 0x01, 'a',
                            0x10, 0x01, 0x00, 0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00, 0xFF, 0x2F, 0x00});
    // After the text event, the bytes 0x10, 0x01, 0x00 are a delay of 16 ticks and, under the
    // repeated 0xFF, a text event of length 0.
    EXPECT_TRUE(SysCheckMidi(fine.data(), fine.size(), &error)) << error;
}

TEST_F(Sequencer, APieceWithNothingToPlayEndsWithoutANoticeAndIsNotRestarted) {
    // The player finishes such a piece without a tick played; restarting it at every end notice
    // would only spin, so it stays silent.
    const Bytes empty = Smf({0x00, 0xFF, 0x2F, 0x00});
    const std::string folder = harness::TempFolder("music-empty");
    ASSERT_EQ(SysMciSendString(Open(WriteFile(folder, "a.mid", empty)).c_str(), nullptr, 0), SYS_MCI_OK);
    SysMciSendString("play midi notify", nullptr, 0);
    EXPECT_EQ(FramesUntilDone(44100 * 8), -1);
    EXPECT_EQ(Status(), "stopped");
    SysMciSendString("seek midi to start", nullptr, 0);
    SysMciSendString("play midi notify", nullptr, 0);
    // Read before a block is rendered: where OneNote reports "playing" at this point, this piece
    // is already over.
    EXPECT_EQ(Status(), "stopped");
    EXPECT_EQ(FramesUntilDone(44100), -1);
}
