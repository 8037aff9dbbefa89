// The asset manifest: its rows, and start-up filling every slot from the demo data.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "flow/frame_dispatch.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "support/bmp_writer.h"
#include "support/harness.h"
#include "sys/files.h"
#include "sys/headless.h"
#include "sys/headless_audio.h"
#include "sys/midi.h"
#include "sys/sound.h"

namespace {

std::set<int> EmptyPictureSlotsExpected() {
    std::set<int> empty = {3, 4, 5, 9, 13, 15, 18, 19, 20, 22, 23, 24};
    for (int s = 62; s <= 69; ++s) empty.insert(s);
    for (int s = 78; s <= 99; ++s) empty.insert(s);
    return empty;
}

// A copy of the demo data made of links, without one file, or with the bytes given in its place.
std::string DemoDataWithout(const std::string& missing, const std::vector<uint8_t>* instead = nullptr) {
    namespace fs = std::filesystem;
    const fs::path source = harness::DemoDataFolder();
    const std::string folder = harness::TempFolder("demo-without");
    const fs::path target = folder;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(source)) {
        const fs::path relative = fs::relative(e.path(), source);
        if (e.is_directory())
            fs::create_directories(target / relative);
        else if (relative.generic_string() != missing)
            fs::create_symlink(e.path(), target / relative);
        else if (instead)
            harness::WriteFile((target / relative).string(), *instead);
    }
    return folder;
}

// The lines of stderr that mention a picture file.
std::vector<std::string> PictureLines(const std::string& captured) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = captured.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = captured.substr(start, end - start);
        if (line.find(".bmp") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

// Boots over the data and starts the game up: the title picture's slot stays empty, every other
// picture loads, no message box is shown, the title runs on without it, and stderr has one line for
// the picture, naming the file and what is wrong.
void ExpectTitlePictureLeftOut(const std::string& data, const std::string& problem) {
    ASSERT_TRUE(harness::Boot(data));
    SysHeadlessClearMessageBoxes();
    testing::internal::CaptureStderr();
    harness::StepPasses(2); // the second pass starts the game up
    const std::vector<std::string> lines = PictureLines(testing::internal::GetCapturedStderr());
    EXPECT_EQ(g_pictures[PIC_TITLE_1].surface, nullptr);
    int pictures = 0;
    for (const PictureSlot& slot : g_pictures) pictures += slot.surface != nullptr;
    EXPECT_EQ(pictures, 57);
    EXPECT_EQ(SysHeadlessMessageBoxCount(), 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(data + "System/title1.bmp"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(problem), std::string::npos) << lines[0];
    harness::StepPasses(60);
    EXPECT_EQ(g_sceneId, u32(SCENE_TITLE));
    EXPECT_EQ(g_pictures[PIC_TITLE_1].surface, nullptr);
}

} // namespace

TEST(Manifest, ThePictureRowsFillTheFiftyEightSlotsAndLeaveTheRestEmpty) {
    std::set<int> slots;
    for (const PictureFile& row : PICTURE_FILES) {
        EXPECT_TRUE(slots.insert(row.slot).second) << "slot " << row.slot << " twice";
        EXPECT_GE(row.slot, 0);
        EXPECT_LT(row.slot, PICTURE_SLOT_COUNT);
    }
    EXPECT_EQ(slots.size(), 58u);
    for (int s : EmptyPictureSlotsExpected()) EXPECT_EQ(slots.count(s), 0u) << "slot " << s;
    EXPECT_EQ(slots.size() + EmptyPictureSlotsExpected().size(), 100u);

    // The mask is loaded first of all; a few rows against the table.
    EXPECT_EQ(PICTURE_FILES[0].slot, PIC_MASK);
    EXPECT_STREQ(PICTURE_FILES[0].path, "effect\\mask.bmp");
    EXPECT_EQ(PICTURE_FILES[1].slot, 1);
    EXPECT_STREQ(PICTURE_FILES[20].path, "CharSet\\0000000018.bmp");
    EXPECT_EQ(PICTURE_FILES[20].slot, 45);
    EXPECT_EQ(PICTURE_FILES[37].slot, 6);
    EXPECT_STREQ(PICTURE_FILES[37].path, "Panorama\\000001.bmp");
    EXPECT_EQ(PICTURE_FILES[46].slot, 16);
    EXPECT_STREQ(PICTURE_FILES[46].path, "effect\\00000001.bmp");
    EXPECT_EQ(PICTURE_FILES[48].slot, 0);
    EXPECT_STREQ(PICTURE_FILES[48].path, "System\\system.bmp");
    EXPECT_EQ(PICTURE_FILES[57].slot, 77);
    EXPECT_STREQ(PICTURE_FILES[57].path, "System\\event.bmp");
}

TEST(Manifest, TheSoundRowsAreOneToEighty) {
    EXPECT_EQ(SOUND_FILES[0], nullptr);
    std::set<std::string> files;
    for (int id = 1; id <= 80; ++id) {
        ASSERT_NE(SOUND_FILES[id], nullptr) << id;
        EXPECT_TRUE(files.insert(SOUND_FILES[id]).second) << SOUND_FILES[id];
    }
    EXPECT_STREQ(SOUND_FILES[SND_DEATH], "Sound\\original\\death.wav");
    EXPECT_STREQ(SOUND_FILES[SND_CLOTH_C], "Sound\\felgrun\\ClothC@16.wav");
    EXPECT_STREQ(SOUND_FILES[SND_JET2], "Sound\\original\\jet2.wav");
    EXPECT_STREQ(SOUND_FILES[SND_BOOM_B], "Sound\\felgrun\\BoomB@11.wav");
    EXPECT_STREQ(SOUND_FILES[SND_EXPLOSION_A], "Sound\\felgrun\\ExplosionA@11St.wav");
    EXPECT_STREQ(SOUND_FILES[SND_STG_01], "Sound\\marnov\\stg_01.wav");
    EXPECT_STREQ(MUSIC_FILES[MUSIC_MAIN_THEME], "Music\\maintheme.mid");
    EXPECT_STREQ(MUSIC_FILES[MUSIC_SILENCE], "Music\\silence.mid");
    EXPECT_STREQ(MUSIC_FILES[MUSIC_INTRO2], "Music\\intro2.mid");
}

TEST(Manifest, StartUpFillsEverySlotFromTheDemoDataWithoutAMessage) {
    ASSERT_TRUE(harness::Boot(harness::DemoDataFolder()));
    SysHeadlessClearMessageBoxes();
    harness::StepPasses(2); // the second pass starts the game up
    const std::set<int> empty = EmptyPictureSlotsExpected();
    for (int s = 0; s < PICTURE_SLOT_COUNT; ++s) {
        if (empty.count(s))
            EXPECT_EQ(g_pictures[s].surface, nullptr) << "picture slot " << s;
        else
            EXPECT_NE(g_pictures[s].surface, nullptr) << "picture slot " << s;
    }
    for (int s = 0; s < SOUND_SLOT_COUNT; ++s) {
        if (s >= 1 && s <= 80)
            EXPECT_NE(g_sounds[s], nullptr) << "sound slot " << s;
        else
            EXPECT_EQ(g_sounds[s], nullptr) << "sound slot " << s;
    }
    EXPECT_EQ(SysHeadlessMessageBoxCount(), 0);
    for (int i = 0; i < SysHeadlessMessageBoxCount(); ++i) ADD_FAILURE() << SysHeadlessMessageBoxText(i);
}

TEST(Manifest, AMissingSoundGivesOneMessageAndTheOthersLoad) {
    ASSERT_TRUE(harness::Boot(DemoDataWithout("Sound/felgrun/HitA@11.wav")));
    SysHeadlessClearMessageBoxes();
    harness::StepPasses(2);
    ASSERT_EQ(SysHeadlessMessageBoxCount(), 1);
    EXPECT_STREQ(SysHeadlessMessageBoxText(0), "ファイルオープンに失敗しました");
    int loaded = 0;
    for (int id = 1; id <= 80; ++id) loaded += g_sounds[id] != nullptr;
    EXPECT_EQ(loaded, 79);
    EXPECT_EQ(g_sounds[SND_HIT_A], nullptr);
    int pictures = 0;
    for (const PictureSlot& slot : g_pictures) pictures += slot.surface != nullptr;
    EXPECT_EQ(pictures, 58);
}

TEST(Manifest, AMissingPictureLeavesItsSlotEmptyAndSaysWhichFile) {
    ExpectTitlePictureLeftOut(DemoDataWithout("System/title1.bmp"), "can't be opened");
}

TEST(Manifest, ADamagedPictureLeavesItsSlotEmptyAndSaysWhatIsWrong) {
    const std::vector<uint8_t> cut = harness::MakeBmp24(64, 64, [](int, int) {
        return harness::Rgb{0, 0, 143};
    });
    const std::vector<uint8_t> damaged(cut.begin(), cut.begin() + 200); // rows cut off
    ExpectTitlePictureLeftOut(DemoDataWithout("System/title1.bmp", &damaged), "truncated pixel data");
}

TEST(Manifest, EveryDemoMusicPieceIsAPlayableMidiFile) {
    SysSetProgramFolder(harness::DemoDataFolder());
    for (int id = 1; id < MUSIC_COUNT; ++id) {
        std::FILE* f = SysOpenFile(SysProgramFolder() + MUSIC_FILES[id], "rb");
        ASSERT_NE(f, nullptr) << MUSIC_FILES[id];
        std::vector<uint8_t> bytes(1 << 20);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
        std::fclose(f);
        const uint8_t* smf = nullptr;
        size_t size = 0;
        std::string error;
        EXPECT_TRUE(SysUnwrapMidi(bytes.data(), bytes.size(), &smf, &size, &error) &&
                    SysCheckMidi(smf, size, &error))
            << MUSIC_FILES[id] << ": " << error;
    }
}

TEST(Manifest, TheDemoPicturesAndSoundsLoadToTheSamePixelsAndSamples) {
    // Pins what loading makes of the demo data as it was before loading was reworked for speed:
    // every slot's size, pitch, colour key and pixels, and the mix of all 80 sounds played at once.
    ASSERT_TRUE(harness::Boot(harness::DemoDataFolder()));
    LoadAllAssets();
    uint64_t pictures = harness::Checksum(nullptr, 0);
    for (int s = 0; s < PICTURE_SLOT_COUNT; ++s) {
        const PictureSlot& slot = g_pictures[s];
        if (!slot.surface) continue;
        const int32_t fields[] = {
            s, slot.width, slot.height, slot.pitch, slot.surface->hasColorKey, slot.surface->colorKey};
        pictures = harness::Checksum(fields, sizeof fields, pictures);
        for (int y = 0; y < slot.height; ++y)
            pictures = harness::Checksum(SysSurfaceRow(slot.surface, y), size_t(slot.width) * 2, pictures);
    }
    EXPECT_EQ(pictures, 10093812398745692060ull);

    for (int id = 1; id <= 80; ++id) PlaySoundBuffer(g_sounds[id]);
    std::vector<int16_t> out(20000 * 2); // the longest sound, 0.4 s, has ended by then
    SysHeadlessRenderAudio(out.data(), 20000);
    for (int id = 1; id <= 80; ++id) EXPECT_FALSE(SysSoundPlaying(g_sounds[id])) << id;
    EXPECT_EQ(harness::Checksum(out.data(), out.size() * 2), 14279797698334497783ull);
}

TEST(Manifest, LoadingEveryPictureAgainTakesNoMoreMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory aside on purpose";
#else
    // Each slot's new picture is made before its old one is freed; the old one's memory must serve
    // the next picture of that size, so the heap stays the size of one set of pictures.
    ASSERT_TRUE(harness::Boot(harness::DemoDataFolder()));
    LoadAllAssets();
    auto heapMegabytes = [] {
        const struct mallinfo2 m = mallinfo2();
        return double(m.arena + m.hblkhd) / (1 << 20);
    };
    const double once = heapMegabytes();
    for (int i = 0; i < 3; ++i) LoadAllAssets();
    EXPECT_LT(heapMegabytes(), once + 8) << "once: " << once << " MB";
#endif
}
