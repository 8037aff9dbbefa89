// Sound effects (the WAV reader, one-shot play, stopping) and the music of PlayMusic.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/sound.h"
#include "support/harness.h"
#include "sys/headless.h"
#include "sys/headless_audio.h"
#include "sys/record.h"
#include "sys/sound.h"
#include "sys/window.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Appends the low byte first, the byte order of WAV files: 0x1234 becomes 34 12. Anything above 16
// bits is dropped.
void Le16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
// Low half first, so the four bytes also run from lowest to highest.
void Le32(Bytes& b, uint32_t v) {
    Le16(b, v & 0xFFFF);
    Le16(b, v >> 16);
}

// Builds one RIFF chunk: a four-character id, a length, the body. The length is the body's real
// size unless the caller declares another, which is how the tests make files that promise more
// than they hold. The default 0xFFFFFFFF stands for "use the real size", so that value itself
// can't be declared.
Bytes Chunk(const char* id, const Bytes& body, uint32_t declared = 0xFFFFFFFFu) {
    Bytes b(id, id + 4);
    Le32(b, declared == 0xFFFFFFFFu ? uint32_t(body.size()) : declared);
    b.insert(b.end(), body.begin(), body.end());
    // Chunks start at even offsets. The pad byte isn't counted in the length, so a reader has to
    // step over it by itself: a body of 3 bytes takes up 4.
    if (body.size() & 1) b.push_back(0);
    return b;
}

// Fills in the 16 bytes of a format chunk, with the byte rate and frame size worked out from the
// other values: 44100 Hz, mono, 16 bits gives 88200 bytes a second and 2 a frame. The length then
// cuts the result or extends it with zeros; 14 loses the bits field at the end.
Bytes Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, size_t length = 16) {
    Bytes b;
    Le16(b, tag);
    Le16(b, channels);
    Le32(b, rate);
    Le32(b, rate * channels * bits / 8);
    Le16(b, uint16_t(channels * bits / 8));
    Le16(b, bits);
    b.resize(length, 0);
    return b;
}

// Negative samples are stored in two's complement, so -1 becomes FF FF.
Bytes Samples16(const std::vector<int>& samples) {
    Bytes b;
    for (int s : samples) Le16(b, uint32_t(uint16_t(int16_t(s))));
    return b;
}

// The whole file is itself a chunk whose body starts with WAVE, so Chunk does the outer header
// too.
Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    return Chunk("RIFF", body);
}

// A 44100 Hz 16-bit mono file: plays at the mixer's own rate, sample for sample.
Bytes Wave(const std::vector<int>& samples) {
    // Format tag 1 is plain PCM.
    return Riff({Chunk("fmt ", Fmt(1, 1, 44100, 16)), Chunk("data", Samples16(samples))});
}

// Returns the path so that a call can stand directly inside LoadSound's argument.
std::string WriteFile(const std::string& path, const Bytes& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr) << path;
    if (f) {
        // An empty file is still created when there are no bytes; one of the broken cases needs
        // it.
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

// Runs the mixer on by this many frames and keeps the left channel, which is every second sample
// of the stereo output. Each call goes on where the last one stopped, so the order of calls in a
// test matters.
std::vector<int> RenderLeft(int frames) {
    std::vector<int16_t> out(size_t(frames) * 2);
    SysHeadlessRenderAudio(out.data(), frames);
    std::vector<int> left;
    for (int i = 0; i < frames; ++i) left.push_back(out[size_t(2 * i)]);
    return left;
}

// Each sample tells its own position: the value 399 can only be sample 299. It starts at 100 so
// that no sample looks like silence.
std::vector<int> Ramp(int n) {
    std::vector<int> r;
    for (int i = 0; i < n; ++i) r.push_back(100 + i);
    return r;
}

// Opens only the sound part, without booting the rest of the platform. Message boxes are cleared
// first, so that a test counts just its own, and TearDown empties the sound slots, which the tests
// share as globals. File names are added directly to the folder, which therefore ends in a
// separator.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = harness::TempFolder("sound");
        SysHeadlessClearMessageBoxes();
        ASSERT_TRUE(InitDirectSound());
    }
    void TearDown() override { ReleaseDirectSound(); }
    std::string folder;
};

} // namespace

TEST_F(SoundTest, BrokenFilesGiveTheirMessageOnceAndLeaveTheSlotEmpty) {
    const Bytes pcm = Samples16({1, 2, 3, 4});
    const Bytes fmt = Chunk("fmt ", Fmt(1, 1, 22050, 16));
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    // Each file breaks at a different stage of reading, and the message tells which: finding the
    // WAVE and its format, reading the format, finding the data, reading it, or making the buffer.
    // "short" declares 1000 data bytes and has 8; "fmt-past-end" declares 40 and has 16. Three
    // channels and empty data are read without trouble and fail only when the buffer is made.
    const std::vector<Case> cases = {
        {"not-pcm", Riff({Chunk("fmt ", Fmt(3, 1, 22050, 32)), Chunk("data", pcm)}),
         "不正なウエイブフォーマットです"},
        {"no-data", Riff({fmt, Chunk("LIST", {'x', 'y'})}), "ウエイブファイルにデータがありません"},
        {"short", Riff({fmt, Chunk("data", pcm, 1000)}), "ウエイブデータ読み込みに失敗しました"},
        {"cut-in-fmt",
         [] {
             Bytes b = Wave({1});
             // 12 bytes of RIFF header, 8 of chunk header and 6 of format make 26.
             b.resize(26); // the format chunk's header and 6 of its 16 bytes
             return b;
         }(),
         "ウエイブフォーマットを読み込めません"},
        {"no-riff", Bytes{'j', 'u', 'n', 'k', 0, 0, 0, 0}, "ウエイブファイルが見つかりません"},
        {"riff-not-wave", Chunk("RIFF", {'A', 'V', 'I', ' '}), "ウエイブファイルが見つかりません"},
        {"no-fmt", Riff({Chunk("data", pcm)}), "ウエイブファイルが見つかりません"},
        {"small-fmt", Riff({Chunk("fmt ", Fmt(1, 1, 22050, 16, 14)), Chunk("data", pcm)}),
         "ウエイブフォーマットを読み込めません"},
        {"fmt-past-end", Riff({Chunk("fmt ", Fmt(1, 1, 22050, 16), 40)}),
         "ウエイブファイルにアクセスできません"},
        {"three-channels", Riff({Chunk("fmt ", Fmt(1, 3, 22050, 16)), Chunk("data", Samples16({1, 2, 3}))}),
         "サウンドバッファの生成に失敗しました"},
        {"empty-data", Riff({fmt, Chunk("data", {})}), "サウンドバッファの生成に失敗しました"},
        {"empty-file", Bytes{}, "ウエイブファイルが見つかりません"},
    };
    for (const Case& c : cases) {
        // Cleared for every case, so that the count of one below belongs to this file alone.
        SysHeadlessClearMessageBoxes();
        const std::string path = WriteFile(folder + c.name + ".wav", c.bytes);
        SysSoundBuffer* slot = nullptr;
        EXPECT_FALSE(LoadSound(&slot, path.c_str())) << c.name;
        EXPECT_EQ(slot, nullptr) << c.name;
        ASSERT_EQ(SysHeadlessMessageBoxCount(), 1) << c.name;
        EXPECT_STREQ(SysHeadlessMessageBoxText(0), c.message) << c.name;
    }
}

TEST_F(SoundTest, AMissingFileCannotBeOpened) {
    SysSoundBuffer* slot = nullptr;
    EXPECT_FALSE(LoadSound(&slot, (folder + "Sound\\none.wav").c_str()));
    EXPECT_EQ(slot, nullptr);
    ASSERT_EQ(SysHeadlessMessageBoxCount(), 1);
    EXPECT_STREQ(SysHeadlessMessageBoxText(0), "ファイルオープンに失敗しました");
}

TEST_F(SoundTest, FormatChunksOfSixteenBytesOrMoreAndOtherChunksAreRead) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Bytes pcm = Samples16({100, 200, 300});
    // The format chunk of 19 bytes and the LIST chunk of 3 have odd sizes, so the data chunk is
    // found only if their pad bytes are skipped.
    const std::vector<Case> cases = {
        {"fmt-16", Riff({Chunk("fmt ", Fmt(1, 1, 44100, 16, 16)), Chunk("data", pcm)})},
        {"fmt-18", Riff({Chunk("fmt ", Fmt(1, 1, 44100, 16, 18)), Chunk("data", pcm)})},
        {"fmt-odd-padded", Riff({Chunk("fmt ", Fmt(1, 1, 44100, 16, 19)), Chunk("data", pcm)})},
        {"list-between",
         Riff({Chunk("fmt ", Fmt(1, 1, 44100, 16)), Chunk("LIST", {'a', 'b', 'c'}), Chunk("data", pcm)})},
        {"junk-after",
         [&] {
             Bytes b = Riff({Chunk("fmt ", Fmt(1, 1, 44100, 16)), Chunk("data", pcm)});
             // These bytes lie behind the end of the RIFF chunk and aren't counted in its length.
             b.insert(b.end(), {'j', 'u', 'n', 'k'});
             return b;
         }()},
    };
    for (const Case& c : cases) {
        SysHeadlessClearMessageBoxes();
        const std::string path = WriteFile(folder + c.name + ".wav", c.bytes);
        // The same slot is loaded again for each case, so this also covers replacing a sound that
        // has been played.
        ASSERT_TRUE(LoadSound(&g_sounds[1], path.c_str())) << c.name;
        EXPECT_EQ(SysHeadlessMessageBoxCount(), 0) << c.name;
        PlaySoundBuffer(g_sounds[1]);
        // The fourth frame is silent: the sound plays once, and nothing behind its data is heard.
        EXPECT_EQ(RenderLeft(4), (std::vector<int>{100, 200, 300, 0})) << c.name;
    }
}

TEST_F(SoundTest, ReloadingASlotThatFailsLeavesItEmpty) {
    ASSERT_TRUE(LoadSound(&g_sounds[5], WriteFile(folder + "good.wav", Wave({1, 2})).c_str()));
    ASSERT_NE(g_sounds[5], nullptr);
    // The old sound is gone even though the new one failed. Pictures behave the other way round: a
    // failed LoadPicture keeps the old one.
    EXPECT_FALSE(LoadSound(&g_sounds[5], WriteFile(folder + "bad.wav", Bytes{1, 2, 3}).c_str()));
    EXPECT_EQ(g_sounds[5], nullptr);
    PlaySoundBuffer(g_sounds[5]); // an empty slot is skipped
}

TEST_F(SoundTest, PlayingASoundThatStillSoundsCutsItOffAndStartsItAgain) {
    ASSERT_TRUE(LoadSound(&g_sounds[SND_JUMP1], WriteFile(folder + "ramp.wav", Wave(Ramp(1000))).c_str()));
    g_sysRecord.enabled = true;
    PlaySoundBuffer(g_sounds[SND_JUMP1]);
    EXPECT_EQ(RenderLeft(300)[299], 399);
    PlaySoundBuffer(g_sounds[SND_JUMP1]);
    // If the first play went on beside the second, the samples would be sums, beginning with 400 +
    // 100 = 500.
    EXPECT_EQ(RenderLeft(3), (std::vector<int>{100, 101, 102})) << "one voice, back at its start";
    // Both plays are recorded, although the second one cut off the first.
    EXPECT_EQ(g_sysRecord.sounds, (std::vector<const void*>{g_sounds[SND_JUMP1], g_sounds[SND_JUMP1]}));
    // The record is global, so it is switched off again for the tests that follow.
    g_sysRecord.enabled = false;
}

TEST_F(SoundTest, StopAllSoundsStopsAndRewindsEverySound) {
    ASSERT_TRUE(LoadSound(&g_sounds[1], WriteFile(folder + "a.wav", Wave(Ramp(1000))).c_str()));
    // 1 and 80 are the first and last slots the game's sound list fills, so stopping has to cover
    // the whole range.
    ASSERT_TRUE(LoadSound(&g_sounds[80], WriteFile(folder + "b.wav", Wave(Ramp(1000))).c_str()));
    PlaySoundBuffer(g_sounds[1]);
    PlaySoundBuffer(g_sounds[80]);
    // Both ramps start at 100 and are mixed by adding, which shows that two sounds play at once.
    EXPECT_EQ(RenderLeft(1)[0], 200);
    StopAllSounds();
    EXPECT_FALSE(SysSoundPlaying(g_sounds[1]));
    EXPECT_FALSE(SysSoundPlaying(g_sounds[80]));
    EXPECT_EQ(RenderLeft(2), (std::vector<int>{0, 0}));
    // Rewound: playing goes on from the start even without PlaySoundBuffer's own rewind.
    SysPlaySound(g_sounds[1]);
    // Had the sound only been stopped, it would go on with its second sample, 101.
    EXPECT_EQ(RenderLeft(1)[0], 100);
    StopSoundBuffer(nullptr); // an empty slot is skipped
}

TEST_F(SoundTest, ReleaseDirectSoundEmptiesEverySlot) {
    ASSERT_TRUE(LoadSound(&g_sounds[3], WriteFile(folder + "a.wav", Wave({5})).c_str()));
    // TearDown releases once more after this, so a second release has to be harmless.
    ReleaseDirectSound();
    for (SysSoundBuffer* slot : g_sounds) EXPECT_EQ(slot, nullptr);
}

TEST(SoundSilent, WithoutAnAudioDeviceTheGameStartsAndSoundsLoadAndPlayQuietly) {
    // Set before Boot, so that opening the device fails during start-up, as it would on a machine
    // without one.
    SysHeadlessFailAudio(true);
    const std::string folder = harness::TempFolder("sound-silent");
    ASSERT_TRUE(harness::Boot(folder));
    EXPECT_FALSE(SysAudioOpen());
    EXPECT_TRUE(LoadSound(&g_sounds[1], WriteFile(folder + "a.wav", Wave({1, 2})).c_str()));
    PlaySoundBuffer(g_sounds[1]);
    PlayMusic(MUSIC_MAIN_THEME);
    // The piece is stored as current even though it can't be heard.
    EXPECT_EQ(g_currentMusic, 1u);
}

// --- music -----------------------------------------------------------------------------------

namespace {

// Hands over the commands recorded so far and empties the list, so each check sees only what was
// sent since the last one.
std::vector<std::string> MusicCommands() {
    std::vector<std::string> c = g_sysRecord.music;
    g_sysRecord.music.clear();
    return c;
}

// The path is in quotes because the folder may contain spaces. The alias "midi" is the name the
// later stop, seek and play commands use.
std::string OpenCommand(const char* file) {
    return std::string("open \"") + GetProgramFolder() + file + "\" type sequencer alias midi";
}

} // namespace

TEST(Music, PlayMusicSwitchesPiecesAndLeavesTheCurrentOneAlone) {
    const std::string folder = harness::TempFolder("music-switch");
    ASSERT_TRUE(harness::Boot(folder));
    g_sysRecord.enabled = true;

    PlayMusic(MUSIC_MAIN_THEME);
    EXPECT_EQ(MusicCommands(), (std::vector<std::string>{OpenCommand("Music\\maintheme.mid"),
                                                         "seek midi to start", "play midi notify"}));
    EXPECT_EQ(g_currentMusic, 1u);
    EXPECT_EQ(g_midiOpen, 1);

    PlayMusic(MUSIC_MAIN_THEME);
    EXPECT_TRUE(MusicCommands().empty()) << "the piece that plays is not restarted";

    PlayMusic(MUSIC_INTRO2);
    // The old piece is stopped and closed before the new one opens, since both use the alias
    // "midi".
    EXPECT_EQ(MusicCommands(),
              (std::vector<std::string>{"stop midi", "close midi", OpenCommand("Music\\intro2.mid"),
                                        "seek midi to start", "play midi notify"}));
    EXPECT_EQ(g_currentMusic, 24u);
}

TEST(Music, NoneAndNumbersAbove24StopTheMusicAndAreStored) {
    const std::string folder = harness::TempFolder("music-stop-ids");
    ASSERT_TRUE(harness::Boot(folder));
    g_sysRecord.enabled = true;

    PlayMusic(MUSIC_NONE);
    EXPECT_TRUE(MusicCommands().empty()) << "0 while nothing plays only stores 0";
    EXPECT_EQ(g_currentMusic, 0u);

    struct Case {
        u32 id;
    };
    // The largest value would be -1 as a signed number; it has to count as above 24, not as below
    // 1.
    for (const Case& c : {Case{0}, Case{25}, Case{1000}, Case{0xFFFFFFFFu}}) {
        PlayMusic(MUSIC_DAY1);
        // Throws away the commands that started the piece, leaving only those of the stop.
        MusicCommands();
        PlayMusic(c.id);
        EXPECT_EQ(MusicCommands(), (std::vector<std::string>{"stop midi", "close midi"})) << c.id;
        EXPECT_EQ(g_currentMusic, c.id);
        EXPECT_EQ(g_midiOpen, 0) << c.id;
    }
    PlayMusic(25);
    PlayMusic(26);
    // The number changes from 25 to 26, but no piece is open to be stopped, so only the stored
    // number follows.
    EXPECT_TRUE(MusicCommands().empty()) << "stopping with nothing open sends nothing";
    EXPECT_EQ(g_currentMusic, 26u);
}

TEST(Music, APieceLoopsThroughTheWindowProcedureWhenItEnds) {
    // A one-note piece of half a second (96 ticks a quarter at 120 beats a minute).
    const std::string folder = harness::TempFolder("music-loop");
    // WriteFile creates the file but not its folder.
    std::filesystem::create_directories(folder + "Music");
    const Bytes smf = {'M',  'T',  'h',  'd',  0,  0,   0,    6,    0,    0,    0,    1,    0,    96,   'M',
                       'T',  'r',  'k',  0,    0,  0,   22,   0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00,
                       0xC0, 0x00, 0x00, 0x90, 60, 110, 0x60, 0x80, 60,   0x00, 0x00, 0xFF, 0x2F, 0x00};
    WriteFile(folder + "Music/maintheme.mid", smf);
    ASSERT_TRUE(harness::Boot(folder));
    PlayMusic(MUSIC_MAIN_THEME);
    // Recording starts only after the piece has been opened, so that the first loop sees the same
    // commands as the later ones.
    g_sysRecord.enabled = true;

    for (int loop = 0; loop < 3; ++loop) {
        // Render until the end of the piece is posted, then let the window procedure handle it.
        int frames = 0;
        SysMessage message{};
        bool done = false;
        // The limit of three seconds ends the loop if the notice never comes, and the assertion
        // below then fails.
        while (!done && frames < 44100 * 3) {
            RenderLeft(1024);
            frames += 1024;
            while (SysPeekMessage(&message)) {
                EXPECT_EQ(message.type, SYS_MSG_MUSIC_DONE);
                // The window procedure starts the piece again here, which is what makes the next
                // round of the outer loop possible.
                MainWndProc(message);
                done = true;
            }
        }
        ASSERT_TRUE(done) << "loop " << loop;
        EXPECT_GE(frames, 22050);
        // Half a second is 22050 frames at 44100 Hz, but the count rises in blocks of 1024, so the
        // earliest possible value is 22 * 1024 = 22528. The upper limit leaves room for one block
        // more, 23552.
        EXPECT_LE(frames, 22050 + 2048);
        // The mode is asked for first, then the piece is rewound and played. There is no close or
        // open, so the device stays open from one loop to the next.
        EXPECT_EQ(MusicCommands(),
                  (std::vector<std::string>{"status midi mode", "seek midi to start", "play midi notify"}));
    }
    EXPECT_EQ(g_currentMusic, 1u);
}

TEST(Music, AnEndNoticeForAPieceNoLongerPlayingChangesNothing) {
    const std::string folder = harness::TempFolder("music-late-notice");
    ASSERT_TRUE(harness::Boot(folder));
    g_sysRecord.enabled = true;
    // The notice is handed straight to the window procedure with no piece ever started. Not even
    // the mode is asked for, so the check for an open device comes before any command.
    MainWndProc(SysMessage{SYS_MSG_MUSIC_DONE, 0});
    EXPECT_TRUE(MusicCommands().empty()) << "no device open";
}
