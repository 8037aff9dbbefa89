// The slot numbers of every picture, sound and music piece the game loads.
#pragma once

// Picture slots of g_pictures; slots not named here stay empty.
enum PictureId : int {
    // The numbers index g_pictures directly, so each must stay below PICTURE_SLOT_COUNT (100) and
    // be used once: loading a second picture into a slot frees the surface of the first. The order
    // of the lines here is free, because each row of PICTURE_FILES names its slot.
    PIC_MASK = 10,
    // Here the slot equals the number in the name; slots 3 to 5 behind the pair stay empty.
    PIC_CHIPSET_1 = 1,
    PIC_CHIPSET_2 = 2,
    // Stands apart from the other PIC_CHARSET slots: 22 to 24 are empty, so adding 1 to this value
    // does not reach PIC_CHARSET_2.
    PIC_CHARSET_1 = 21,
    // From here to PIC_CHARSET_17 the slot is the number in the name plus 23: 2 gives 25 and 17
    // gives 40.
    PIC_CHARSET_2 = 25,
    PIC_CHARSET_3 = 26,
    PIC_CHARSET_4 = 27,
    PIC_CHARSET_5 = 28,
    PIC_CHARSET_6 = 29,
    PIC_CHARSET_7 = 30,
    PIC_CHARSET_8 = 31,
    PIC_CHARSET_9 = 32,
    PIC_CHARSET_10 = 33,
    PIC_CHARSET_11 = 34,
    PIC_CHARSET_12 = 35,
    PIC_CHARSET_13 = 36,
    PIC_CHARSET_14 = 37,
    PIC_CHARSET_15 = 38,
    PIC_CHARSET_16 = 39,
    PIC_CHARSET_17 = 40,
    // The run resumes behind the four PIC_OVERLAY slots, so from here to PIC_CHARSET_34 the slot
    // is the number in the name plus 27: 18 gives 45 and 34 gives 61. Arithmetic on slots must not
    // cross the gap from 40 to 45.
    PIC_CHARSET_18 = 45,
    PIC_CHARSET_19 = 46,
    PIC_CHARSET_20 = 47,
    PIC_CHARSET_21 = 48,
    PIC_CHARSET_22 = 49,
    PIC_CHARSET_23 = 50,
    PIC_CHARSET_24 = 51,
    PIC_CHARSET_25 = 52,
    PIC_CHARSET_26 = 53,
    PIC_CHARSET_27 = 54,
    PIC_CHARSET_28 = 55,
    PIC_CHARSET_29 = 56,
    PIC_CHARSET_30 = 57,
    PIC_CHARSET_31 = 58,
    PIC_CHARSET_32 = 59,
    PIC_CHARSET_33 = 60,
    PIC_CHARSET_34 = 61,
    // The slot is the number in the name plus 5; the next slot, 9, is empty.
    PIC_PANORAMA_1 = 6,
    PIC_PANORAMA_2 = 7,
    PIC_PANORAMA_3 = 8,
    PIC_EFFECT_1 = 11,
    PIC_EFFECT_2 = 12,
    // These four fill 41 to 44, between PIC_CHARSET_17 and PIC_CHARSET_18.
    PIC_OVERLAY_1 = 41,
    PIC_OVERLAY_2 = 42,
    PIC_OVERLAY_3 = 43,
    PIC_OVERLAY_4 = 44,
    // The file names have eight digits where the overlays in the same folder have six:
    // effect\00000001.bmp belongs here, effect\000001.bmp to PIC_OVERLAY_1.
    PIC_SPRITES_1 = 16,
    PIC_SPRITES_2 = 17,
    // Zero is a real slot, so a PictureId of 0 cannot stand for "no picture", and a zeroed one
    // selects this picture.
    PIC_SYSTEM = 0,
    PIC_LOGOS = 14,
    // Slots 70 to 77 are one unbroken block of pictures from the System folder; the folder's other
    // two, PIC_SYSTEM and PIC_LOGOS, sit at 0 and 14.
    PIC_TITLE_1 = 70,
    PIC_TITLE_2 = 71,
    PIC_TITLE_3 = 72,
    PIC_MAP_1 = 73,
    PIC_MAP_2 = 74,
    PIC_OMAKE = 75,
    PIC_OPENING = 76,
    // The highest slot in use; 78 to 99 are free.
    PIC_EVENT = 77,
};

// Sound slots of g_sounds; 0 and 81..99 stay empty.
enum SoundId : int {
    // Each number is also the position of its path in SOUND_FILES, and LoadAllAssets loads row n
    // into g_sounds[n]. Inserting or moving a value therefore means moving its path as well; the
    // compiler does not notice a mismatch, and the wrong sound would play.
    SND_DEATH = 1,
    SND_GAMEOVER = 2,
    SND_STAGECLEAR = 3,
    // Not followed by SND_BREAK2, which is 25.
    SND_BREAK1 = 4,
    SND_SOUL = 5,
    SND_UP_1 = 6,
    SND_DAMAGE = 7,
    SND_CHANGE_OUT = 8,
    // The digits in such names come from the file name, not from the slot: rpg_05.wav is sound 9
    // and rpg_20.wav is sound 47.
    SND_RPG_05 = 9,
    SND_RPG_07 = 10,
    SND_PAGE_A = 11,
    // The three jump sounds are consecutive, 12 to 14.
    SND_JUMP1 = 12,
    SND_JUMP2 = 13,
    SND_JUMP3 = 14,
    SND_ACT_WAV05 = 15,
    SND_CLOTH_C = 16,
    SND_SHOT01 = 17,
    SND_SHOCK01 = 18,
    SND_THROW01 = 19,
    SND_SWORD_G = 20,
    SND_BURST_D = 21,
    SND_BOMBER2 = 22,
    SND_FLASH_A = 23,
    SND_ACT_WAV14 = 24,
    SND_BREAK2 = 25,
    SND_HIT_A = 26,
    SND_CHAKI_D = 27,
    SND_METAL_C = 28,
    SND_SWING_A = 29,
    SND_STG_15 = 30,
    SND_BOOM_A = 31,
    // Four consecutive numbers, 32 to 35, in the order of the rows in SOUND_FILES.
    SND_MARIMBA_FS = 32,
    SND_MARIMBA_G = 33,
    SND_MARIMBA_GS = 34,
    SND_MARIMBA_A = 35,
    SND_FIRE00 = 36,
    SND_ACT_WAV03 = 37,
    // The SND_JET sounds are scattered over 38, 41 and 46, so they must be chosen by name and not
    // by adding to the first.
    SND_JET1 = 38,
    SND_WIND1 = 39,
    SND_ACT_WAV11 = 40,
    SND_JET2 = 41,
    SND_OTHER01 = 42,
    SND_BOOM_B = 43,
    SND_PI = 44,
    SND_SWITCH_F00 = 45,
    SND_JET3 = 46,
    SND_RPG_20 = 47,
    SND_FLASH_B = 48,
    SND_FLASH_D = 49,
    SND_STG_09 = 50,
    SND_STG_18 = 51,
    SND_STEAM_E = 52,
    // The six SND_MUSIC_BOX sounds run without a gap from 53 to 58.
    SND_MUSIC_BOX_A = 53,
    SND_MUSIC_BOX_AS = 54,
    SND_MUSIC_BOX_B = 55,
    SND_MUSIC_BOX_C = 56,
    SND_MUSIC_BOX_CS = 57,
    SND_MUSIC_BOX_D = 58,
    SND_SWORD_A = 59,
    SND_SWORD_B = 60,
    SND_ACT_WAV10 = 61,
    SND_ACT_WAV21 = 62,
    SND_ICE = 63,
    SND_GUN_C = 64,
    SND_LASER = 65,
    SND_HIT_B = 66,
    SND_KARAKARA_A = 67,
    SND_OK = 68,
    SND_CANCEL = 69,
    SND_CURSOR = 70,
    SND_CLOTH_A = 71,
    SND_TAIKO = 72,
    SND_DOOR03_CLOSE = 73,
    SND_WIND2 = 74,
    SND_DOWN = 75,
    SND_FALL = 76,
    SND_EXPLOSION_A = 77,
    SND_GUN_F = 78,
    SND_FIRE = 79,
    // The last sound. One numbered 81 would need a path at the end of SOUND_FILES, a
    // SOUND_FILE_COUNT of 82 and a wider loop in StopAllSounds, which stops at 80.
    SND_STG_01 = 80,
};

// Music numbers of PlayMusic; 0 stops the music.
enum MusicId : unsigned {
    // Equals the starting value of g_currentMusic, so asking for it before any piece has been
    // chosen returns from PlayMusic at once.
    MUSIC_NONE = 0,
    // From here on the number picks the row of MUSIC_FILES. Asking again for the piece that is
    // already current does not restart it.
    MUSIC_MAIN_THEME = 1,
    MUSIC_NIGHT = 2,
    MUSIC_DAY1 = 3,
    MUSIC_DAY2 = 4,
    MUSIC_CAVE = 5,
    MUSIC_LAST_STAGE = 6,
    MUSIC_STAR = 7,
    MUSIC_CASTLE = 8,
    MUSIC_FANTASY = 9,
    MUSIC_SNOW = 10,
    MUSIC_TOWER = 11,
    MUSIC_SPECIAL = 12,
    MUSIC_MAP = 13,
    // The three MUSIC_BOSS numbers are not consecutive: 14, 17 and 23.
    MUSIC_BOSS1 = 14,
    MUSIC_VICTORY = 15,
    MUSIC_FLAME = 16,
    MUSIC_BOSS2 = 17,
    MUSIC_INTRO1 = 18,
    // PlayMusic gives this number no special treatment: unlike MUSIC_NONE it is not the request to
    // stop, but selects a row of its own as the other pieces do.
    MUSIC_SILENCE = 19,
    MUSIC_ENDING1 = 20,
    MUSIC_ENDING2 = 21,
    MUSIC_EVENT = 22,
    MUSIC_BOSS3 = 23,
    // MUSIC_COUNT has to be greater than this, because PlayMusic takes a number from MUSIC_COUNT
    // up as a request to stop.
    MUSIC_INTRO2 = 24,
};

// A picture file and the slot it fills.
struct PictureFile {
    // Used unchecked as the index into g_pictures, both for loading and for setting the colour
    // key.
    PictureId slot;
    // Appended to the program folder with no separator put between them, so it starts with a
    // folder name and not with a backslash.
    const char* path; // relative to the program folder
};

// Must equal the number of rows below. A smaller value does not compile; a larger one leaves
// trailing rows with slot 0 and a null path, which LoadAllAssets would pass to DataPath, where
// appending a null pointer to a string is undefined.
constexpr int PICTURE_FILE_COUNT = 58;
// Every picture, in the order in which it is loaded.
inline constexpr PictureFile PICTURE_FILES[PICTURE_FILE_COUNT] = {
    {PIC_MASK, "effect\\mask.bmp"},
    {PIC_CHIPSET_1, "ChipSet\\000001.bmp"},
    {PIC_CHIPSET_2, "ChipSet\\000002.bmp"},
    {PIC_CHARSET_1, "CharSet\\0000000001.bmp"},
    {PIC_CHARSET_2, "CharSet\\0000000002.bmp"},
    {PIC_CHARSET_3, "CharSet\\0000000003.bmp"},
    {PIC_CHARSET_4, "CharSet\\0000000004.bmp"},
    {PIC_CHARSET_5, "CharSet\\0000000005.bmp"},
    {PIC_CHARSET_6, "CharSet\\0000000006.bmp"},
    {PIC_CHARSET_7, "CharSet\\0000000007.bmp"},
    {PIC_CHARSET_8, "CharSet\\0000000008.bmp"},
    {PIC_CHARSET_9, "CharSet\\0000000009.bmp"},
    {PIC_CHARSET_10, "CharSet\\0000000010.bmp"},
    {PIC_CHARSET_11, "CharSet\\0000000011.bmp"},
    {PIC_CHARSET_12, "CharSet\\0000000012.bmp"},
    {PIC_CHARSET_13, "CharSet\\0000000013.bmp"},
    {PIC_CHARSET_14, "CharSet\\0000000014.bmp"},
    {PIC_CHARSET_15, "CharSet\\0000000015.bmp"},
    {PIC_CHARSET_16, "CharSet\\0000000016.bmp"},
    {PIC_CHARSET_17, "CharSet\\0000000017.bmp"},
    {PIC_CHARSET_18, "CharSet\\0000000018.bmp"},
    {PIC_CHARSET_19, "CharSet\\0000000019.bmp"},
    {PIC_CHARSET_20, "CharSet\\0000000020.bmp"},
    {PIC_CHARSET_21, "CharSet\\0000000021.bmp"},
    {PIC_CHARSET_22, "CharSet\\0000000022.bmp"},
    {PIC_CHARSET_23, "CharSet\\0000000023.bmp"},
    {PIC_CHARSET_24, "CharSet\\0000000024.bmp"},
    {PIC_CHARSET_25, "CharSet\\0000000025.bmp"},
    {PIC_CHARSET_26, "CharSet\\0000000026.bmp"},
    {PIC_CHARSET_27, "CharSet\\0000000027.bmp"},
    {PIC_CHARSET_28, "CharSet\\0000000028.bmp"},
    {PIC_CHARSET_29, "CharSet\\0000000029.bmp"},
    {PIC_CHARSET_30, "CharSet\\0000000030.bmp"},
    {PIC_CHARSET_31, "CharSet\\0000000031.bmp"},
    {PIC_CHARSET_32, "CharSet\\0000000032.bmp"},
    {PIC_CHARSET_33, "CharSet\\0000000033.bmp"},
    {PIC_CHARSET_34, "CharSet\\0000000034.bmp"},
    {PIC_PANORAMA_1, "Panorama\\000001.bmp"},
    {PIC_PANORAMA_2, "Panorama\\000002.bmp"},
    {PIC_PANORAMA_3, "Panorama\\000003.bmp"},
    {PIC_EFFECT_1, "effect\\effect1.bmp"},
    {PIC_EFFECT_2, "effect\\effect2.bmp"},
    {PIC_OVERLAY_1, "effect\\000001.bmp"},
    {PIC_OVERLAY_2, "effect\\000002.bmp"},
    {PIC_OVERLAY_3, "effect\\000003.bmp"},
    {PIC_OVERLAY_4, "effect\\000004.bmp"},
    {PIC_SPRITES_1, "effect\\00000001.bmp"},
    {PIC_SPRITES_2, "effect\\00000002.bmp"},
    {PIC_SYSTEM, "System\\system.bmp"},
    {PIC_LOGOS, "System\\logos.bmp"},
    {PIC_TITLE_1, "System\\title1.bmp"},
    {PIC_TITLE_2, "System\\title2.bmp"},
    {PIC_TITLE_3, "System\\title3.bmp"},
    {PIC_MAP_1, "System\\map1.bmp"},
    {PIC_MAP_2, "System\\map2.bmp"},
    {PIC_OMAKE, "System\\omake.bmp"},
    {PIC_OPENING, "System\\opening.bmp"},
    {PIC_EVENT, "System\\event.bmp"},
};

// The 80 sounds plus the null row 0, which keeps index and SoundId equal. The loading loop starts
// at 1 because DataPath cannot append a null path. A count larger than the list would add null
// rows at the end, and the loop would reach those.
constexpr int SOUND_FILE_COUNT = 81;
// The sound files by SoundId, relative to the program folder; 0 is no sound.
inline constexpr const char* SOUND_FILES[SOUND_FILE_COUNT] = {
    nullptr,
    "Sound\\original\\death.wav",          // SND_DEATH
    "Sound\\original\\gameover.wav",       // SND_GAMEOVER
    "Sound\\original\\stageclear.wav",     // SND_STAGECLEAR
    "Sound\\original\\break1.wav",         // SND_BREAK1
    "Sound\\original\\soul.wav",           // SND_SOUL
    "Sound\\original\\up_1.wav",           // SND_UP_1
    "Sound\\original\\damage.wav",         // SND_DAMAGE
    "Sound\\original\\change_out.wav",     // SND_CHANGE_OUT
    "Sound\\marnov\\rpg_05.wav",           // SND_RPG_05
    "Sound\\marnov\\rpg_07.wav",           // SND_RPG_07
    "Sound\\felgrun\\PageA@22.wav",        // SND_PAGE_A
    "Sound\\original\\jump1.wav",          // SND_JUMP1
    "Sound\\original\\jump2.wav",          // SND_JUMP2
    "Sound\\original\\jump3.wav",          // SND_JUMP3
    "Sound\\marnov\\act_wav05.wav",        // SND_ACT_WAV05
    "Sound\\felgrun\\ClothC@16.wav",       // SND_CLOTH_C
    "Sound\\original\\shot01.wav",         // SND_SHOT01
    "Sound\\original\\shock01.wav",        // SND_SHOCK01
    "Sound\\felgrun\\Throw01@22.wav",      // SND_THROW01
    "Sound\\felgrun\\SwordG@16.wav",       // SND_SWORD_G
    "Sound\\felgrun\\BurstD@11.wav",       // SND_BURST_D
    "Sound\\original\\bomber2.wav",        // SND_BOMBER2
    "Sound\\felgrun\\FlashA@22.wav",       // SND_FLASH_A
    "Sound\\marnov\\act_wav14.wav",        // SND_ACT_WAV14
    "Sound\\original\\break2.wav",         // SND_BREAK2
    "Sound\\felgrun\\HitA@11.wav",         // SND_HIT_A
    "Sound\\felgrun\\ChakiD@22.wav",       // SND_CHAKI_D
    "Sound\\felgrun\\MetalC@11.wav",       // SND_METAL_C
    "Sound\\felgrun\\SwingA@11.wav",       // SND_SWING_A
    "Sound\\marnov\\stg_15.wav",           // SND_STG_15
    "Sound\\felgrun\\BoomA@22.wav",        // SND_BOOM_A
    "Sound\\original\\marimba_fs.wav",     // SND_MARIMBA_FS
    "Sound\\original\\marimba_g.wav",      // SND_MARIMBA_G
    "Sound\\original\\marimba_gs.wav",     // SND_MARIMBA_GS
    "Sound\\original\\marimba_a.wav",      // SND_MARIMBA_A
    "Sound\\felgrun\\Fire00@11.wav",       // SND_FIRE00
    "Sound\\marnov\\act_wav03.wav",        // SND_ACT_WAV03
    "Sound\\original\\jet1.wav",           // SND_JET1
    "Sound\\original\\wind1.wav",          // SND_WIND1
    "Sound\\marnov\\act_wav11.wav",        // SND_ACT_WAV11
    "Sound\\original\\jet2.wav",           // SND_JET2
    "Sound\\original\\other01.wav",        // SND_OTHER01
    "Sound\\felgrun\\BoomB@11.wav",        // SND_BOOM_B
    "Sound\\original\\pi.wav",             // SND_PI
    "Sound\\felgrun\\SwitchF00@11.wav",    // SND_SWITCH_F00
    "Sound\\original\\jet3.wav",           // SND_JET3
    "Sound\\marnov\\rpg_20.wav",           // SND_RPG_20
    "Sound\\felgrun\\FlashB@22.wav",       // SND_FLASH_B
    "Sound\\felgrun\\FlashD@22.wav",       // SND_FLASH_D
    "Sound\\marnov\\stg_09.wav",           // SND_STG_09
    "Sound\\marnov\\stg_18.wav",           // SND_STG_18
    "Sound\\felgrun\\SteamE@22.wav",       // SND_STEAM_E
    "Sound\\original\\music_box_a.wav",    // SND_MUSIC_BOX_A
    "Sound\\original\\music_box_as.wav",   // SND_MUSIC_BOX_AS
    "Sound\\original\\music_box_b.wav",    // SND_MUSIC_BOX_B
    "Sound\\original\\music_box_c.wav",    // SND_MUSIC_BOX_C
    "Sound\\original\\music_box_cs.wav",   // SND_MUSIC_BOX_CS
    "Sound\\original\\music_box_d.wav",    // SND_MUSIC_BOX_D
    "Sound\\felgrun\\SwordA@22.wav",       // SND_SWORD_A
    "Sound\\felgrun\\SwordB@22.wav",       // SND_SWORD_B
    "Sound\\marnov\\act_wav10.wav",        // SND_ACT_WAV10
    "Sound\\marnov\\act_wav21.wav",        // SND_ACT_WAV21
    "Sound\\original\\ice.wav",            // SND_ICE
    "Sound\\felgrun\\GunC@11.wav",         // SND_GUN_C
    "Sound\\original\\laser.wav",          // SND_LASER
    "Sound\\felgrun\\HitB@11.wav",         // SND_HIT_B
    "Sound\\felgrun\\KarakaraA@11.wav",    // SND_KARAKARA_A
    "Sound\\original\\ok.wav",             // SND_OK
    "Sound\\original\\cancel.wav",         // SND_CANCEL
    "Sound\\original\\cursor.wav",         // SND_CURSOR
    "Sound\\felgrun\\ClothA@16.wav",       // SND_CLOTH_A
    "Sound\\original\\taiko.wav",          // SND_TAIKO
    "Sound\\felgrun\\Door03Close@11.wav",  // SND_DOOR03_CLOSE
    "Sound\\original\\wind2.wav",          // SND_WIND2
    "Sound\\original\\down.wav",           // SND_DOWN
    "Sound\\original\\fall.wav",           // SND_FALL
    "Sound\\felgrun\\ExplosionA@11St.wav", // SND_EXPLOSION_A
    "Sound\\felgrun\\GunF@11.wav",         // SND_GUN_F
    "Sound\\original\\fire.wav",           // SND_FIRE
    "Sound\\marnov\\stg_01.wav",           // SND_STG_01
};

// Fills every picture and sound slot from the data folders beside the program.
void LoadAllAssets();
