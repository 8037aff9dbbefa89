// The save file: its one line byte for byte, the ranges on reading, and a write that can't be cut
// short.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "flow/save_file.h"
#include "flow/stage_session.h"
#include "flow_fixture.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "sys/files.h"
#include "sys/headless.h"

namespace {

// Binary mode keeps every byte as it is in the file. A file that can't be opened gives an empty
// string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string SavePath(const std::string& folder) {
    return folder + "SaveData/save.vrk";
}

// The default progress as the file holds it: score 0, then highest stage 0, souls 0 0, lives 0 4,
// stage 1, form 0, and 92 zeros for the flags.
const std::string DEFAULT_TEXT = "0,0000410" + std::string(92, '0');

// A save text of the default progress with one slot's character replaced (slot 1 is the score,
// so slot s > 1 sits at index s - 1 after the comma).
std::string WithSlot(int slot, char value) {
    // Slots 2 and 3 are the souls, 4 and 5 the lives, 6 the stage and 7 the form. Slot 5, for
    // example, is index 2 + 4 = 6, the '4' of the lives.
    std::string text = DEFAULT_TEXT;
    text[2 + (slot == 0 ? 0 : slot - 1)] = value;
    return text;
}

void Read(const std::string& text) {
    ReadSaveText(text.data(), text.size());
}

// The numbers all differ from the defaults, and the flags are a mix of 0 and 1, so a value that is
// lost or read from a neighbour's place shows up.
void SetSomeProgress() {
    g_highestStage = 42;
    g_score = 12345678;
    g_soulCount = 57;
    g_lives = 23;
    g_stage = 17;
    g_playerForm = 24;
    g_fatherLetterShown = 1;
    g_allClearShown = 0;
    g_gWorldOpened = 1;
    for (int i = 0; i < 60; ++i) g_gChipTaken[i] = i % 3 == 0;
    for (int i = 0; i < 30; ++i) g_formSeen[i] = i % 2 == 1;
}

TEST(SaveFile, DefaultsAreWrittenAsTheScoreAndNinetyNineCharacters) {
    const std::string folder = flow_fixture::MakeDataFolder("save-default");
    LoadSaveFile(); // no file: the defaults
    WriteSaveFile();
    EXPECT_EQ(ReadAll(SavePath(folder)), DEFAULT_TEXT);
    // The 2 is the score with its comma. The 99 are seven characters for the values and 92 flags:
    // 3 single ones, 60 chips and 29 forms.
    EXPECT_EQ(DEFAULT_TEXT.size(), 2u + 99u);
}

TEST(SaveFile, EveryFieldRoundTrips) {
    const std::string folder = flow_fixture::MakeDataFolder("save-round-trip");
    SetSomeProgress();
    WriteSaveFile();
    const std::string text = ReadAll(SavePath(folder));
    // The score has eight digits here, so it takes nine characters with its comma; the part after
    // it keeps its length of 99.
    ASSERT_EQ(text.size(), 9u + 99u);
    EXPECT_EQ(text.substr(0, 9), "12345678,");
    EXPECT_EQ(text[9], 'Z');                 // highest stage 42: '0' + 42
    EXPECT_EQ(text.substr(10, 6), "5723AH"); // souls 5 7, lives 2 3, stage 17 (A), form 24 (H)
    // Forget everything, then read it back.
    g_highestStage = g_score = g_soulCount = g_stage = g_playerForm = 0;
    g_lives = 0;
    // The area is not in the file; loading must set it to 1 whatever it was before.
    g_area = 9;
    g_fatherLetterShown = g_allClearShown = g_gWorldOpened = 0;
    for (u8& f : g_gChipTaken) f = 0;
    // All set to 1, so that every 0 checked below must have come from loading.
    for (u8& f : g_formSeen) f = 1;
    LoadSaveFile();
    EXPECT_EQ(g_highestStage, 42u);
    EXPECT_EQ(g_score, 12345678u);
    EXPECT_EQ(g_soulCount, 57u);
    EXPECT_EQ(g_lives, 23);
    EXPECT_EQ(g_stage, 17u);
    EXPECT_EQ(g_area, 1u);
    EXPECT_EQ(g_playerForm, 24u);
    EXPECT_EQ(g_fatherLetterShown, 1);
    EXPECT_EQ(g_allClearShown, 0);
    EXPECT_EQ(g_gWorldOpened, 1);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(g_gChipTaken[i], i % 3 == 0) << i;
    for (int i = 0; i < 29; ++i) EXPECT_EQ(g_formSeen[i], i % 2 == 1) << i;
    // The last entry has no character in the file. SetSomeProgress and the loop above both left it
    // at 1, so loading must clear it.
    EXPECT_EQ(g_formSeen[29], 0); // not in the file: cleared
}

TEST(SaveFile, ScoreAboveTheLimitIsWrittenAsTheLimit) {
    flow_fixture::MakeDataFolder("save-score-limit");
    LoadSaveFile();
    // Nine digits, while the file holds at most 99999999.
    g_score = 123456789;
    EXPECT_EQ(FormatSaveText().substr(0, 9), "99999999,");
}

// A text to read and the values the game must hold afterwards; what names the case in a failure
// message.
struct ClampCase {
    const char* what;
    std::string text;
    u32 highest;
    u32 score;
    u32 souls;
    i32 lives;
    u32 stage;
    u32 form;
};

TEST(SaveFile, ReadingBringsEveryValueIntoRange) {
    std::string tenFromThree = WithSlot(0, '3');
    // Index 7 is the stage, and ':' is the character ten places after '0'. With 3 as the highest
    // stage, the furthest stage allowed is 3 + 1 = 4.
    tenFromThree[2 + 5] = ':'; // stage 10
    // A character stands for its distance from '0': 'I' is 25, 'N' 30, 'c' 51, and '/' lies one
    // below and gives -1. A form out of range falls back to 0, while a highest stage that is too
    // large is cut to 50.
    const ClampCase cases[] = {
        {"defaults", DEFAULT_TEXT, 0, 0, 0, 4, 1, 0},
        {"no lives left reads as 4", WithSlot(5, '0'), 0, 0, 0, 4, 1, 0},
        {"99 lives",
         [] {
             // Tens and ones of the lives are two separate slots, so both are set to '9'.
             std::string t = WithSlot(4, '9');
             t[2 + 4] = '9';
             return t;
         }(),
         0, 0, 0, 99, 1, 0},
        {"stage 10 beyond highest 3 reads as 4", tenFromThree, 3, 0, 0, 4, 4, 0},
        {"the star form reads as 0", WithSlot(7, 'I'), 0, 0, 0, 4, 1, 0},
        {"form 24 is kept", WithSlot(7, 'H'), 0, 0, 0, 4, 1, 24},
        {"form 30 reads as 0", WithSlot(7, 'N'), 0, 0, 0, 4, 1, 0},
        {"a negative form reads as 0", WithSlot(7, '/'), 0, 0, 0, 4, 1, 0},
        {"highest stage 51 reads as 50", WithSlot(0, 'c'), 50, 0, 0, 4, 1, 0},
        // The byte 0xE0 is the signed char -32: highest stage -80, not 176.
        {"a byte above 127 reads negative", WithSlot(0, char(0xE0)), 0, 0, 0, 4, 1, 0},
        {"souls above 99 read as 99",
         [] {
             // ':' counts as 10 in the tens slot, so the text says 10 * 10 + 0 = 100 souls, one
             // more than allowed.
             std::string t = WithSlot(2, ':');
             return t;
         }(),
         0, 0, 99, 4, 1, 0},
        {"a negative score reads as 0", "-5" + DEFAULT_TEXT.substr(1), 0, 0, 0, 4, 1, 0},
        {"a 200-digit score saturates", std::string(200, '9') + DEFAULT_TEXT.substr(1), 0, 99999999, 0, 4, 1,
         0},
        {"a score reads like atoi", " +77x1" + DEFAULT_TEXT.substr(1), 0, 77, 0, 4, 1, 0},
    };
    for (const ClampCase& c : cases) {
        Read(c.text);
        EXPECT_EQ(g_highestStage, c.highest) << c.what;
        EXPECT_EQ(g_score, c.score) << c.what;
        EXPECT_EQ(g_soulCount, c.souls) << c.what;
        EXPECT_EQ(g_lives, c.lives) << c.what;
        EXPECT_EQ(g_stage, c.stage) << c.what;
        EXPECT_EQ(g_playerForm, c.form) << c.what;
        EXPECT_EQ(g_area, 1u) << c.what;
    }
}

TEST(SaveFile, ShortOrCommaLessTextsGiveTheDefaults) {
    // A saved progress worth keeping, cut after n characters following the comma.
    flow_fixture::MakeDataFolder("save-short");
    SetSomeProgress();
    const std::string full = FormatSaveText();
    const size_t comma = full.find(',');
    struct Case {
        size_t kept;
        bool defaults;
    };
    // The limit lies between 96 and 97 characters. At 97 the text still counts although the flags
    // of the last two forms are gone; below that nothing of it is used.
    for (const Case c : {Case{90, true}, Case{96, true}, Case{97, false}, Case{99, false}}) {
        // Set again before each read, so finding the defaults means the read put them there and
        // did not just leave the values alone.
        SetSomeProgress();
        Read(full.substr(0, comma + 1 + c.kept));
        EXPECT_EQ(g_highestStage, c.defaults ? 0u : 42u) << c.kept;
        EXPECT_EQ(g_lives, c.defaults ? 4 : 23) << c.kept;
        EXPECT_EQ(g_fatherLetterShown, c.defaults ? 0 : 1) << c.kept;
    }
    SetSomeProgress();
    std::string noComma = full;
    // The length stays the same, so the missing comma is the only thing that can make the text
    // fail.
    noComma[comma] = '.';
    Read(noComma);
    EXPECT_EQ(g_highestStage, 0u);
    EXPECT_EQ(g_score, 0u);
}

TEST(SaveFile, LineEndsAndCarriageReturnsAreNoValues) {
    // The values go on over a CRLF line break as if the line were whole.
    const std::string text = DEFAULT_TEXT.substr(0, 6) + "\r\n" + DEFAULT_TEXT.substr(6);
    g_lives = 0;
    // The break falls after index 5, between the two digits of the lives. Reading must join 0 and
    // 4 across it to get 4, and the stage must still be found behind it.
    Read(WithSlot(0, '7').substr(0, 6) + "\r\n" + WithSlot(0, '7').substr(6));
    EXPECT_EQ(g_highestStage, 7u);
    EXPECT_EQ(g_lives, 4);
    EXPECT_EQ(g_stage, 1u);
    // A line break at the end of the text must change nothing either.
    Read(text + "\r\n");
    EXPECT_EQ(g_highestStage, 0u);
    EXPECT_EQ(g_stage, 1u);
}

TEST(SaveFile, MissingFileGivesTheDefaults) {
    flow_fixture::MakeDataFolder("save-missing");
    // Progress in memory must give way to the defaults, not live on because there was nothing to
    // read.
    SetSomeProgress();
    LoadSaveFile();
    EXPECT_EQ(g_highestStage, 0u);
    EXPECT_EQ(g_lives, 4);
    EXPECT_EQ(g_stage, 1u);
    EXPECT_EQ(g_gWorldOpened, 0);
    EXPECT_EQ(g_gChipTaken[0], 0);
}

TEST(SaveFile, MissingSaveFolderIsCreated) {
    // A bare folder, without the SaveData folder that MakeDataFolder would have made.
    const std::string folder = harness::TempFolder("save-no-folder");
    SysSetProgramFolder(folder);
    SetSomeProgress();
    WriteSaveFile();
    EXPECT_EQ(g_quitRequested, 0);
    EXPECT_EQ(ReadAll(SavePath(folder)), FormatSaveText());
    // The text is written under this temporary name on the way; after a good save it must be gone.
    EXPECT_FALSE(std::filesystem::exists(SavePath(folder) + ".tmp"));
}

TEST(SaveFile, SaveThatCannotBeWrittenIsReportedAndEndsTheGame) {
    const std::string folder = harness::TempFolder("save-blocked");
    SysSetProgramFolder(folder);
    // A plain file has the folder's name, so the folder can't be made and no path through it can
    // be opened. The system's words for that are the "Not a directory" looked for below.
    flow_fixture::WriteText(folder + "SaveData", "a file where the folder should be");
    // Emptied first, so the count of 1 below belongs to this save.
    SysHeadlessClearMessageBoxes();
    WriteSaveFile();
    EXPECT_EQ(g_quitRequested, 1);
    ASSERT_EQ(SysHeadlessMessageBoxCount(), 1);
    const std::string text = SysHeadlessMessageBoxText(0);
    EXPECT_NE(text.find(folder + "SaveData"), std::string::npos) << text;
    EXPECT_NE(text.find("Not a directory"), std::string::npos) << text;
}

// Runs body in a child process and returns its exit status (-1 when it did not exit normally).
template <typename Body> int InChild(Body body) {
    // The child gets a copy of the memory, so what body changes there does not reach the tests
    // that follow. It leaves through _exit, which skips exit handlers and static destructors.
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SaveFile, WriteFailingPartWayLeavesThePreviousSave) {
    const std::string folder = flow_fixture::MakeDataFolder("save-part-way");
    SetSomeProgress();
    WriteSaveFile();
    const std::string before = ReadAll(SavePath(folder));
    // In a child whose files may grow to 20 bytes only, the new save fails after 20 of its bytes.
    const int status = InChild([] {
        // By default this signal would end the child at the size limit. When it is ignored, the
        // write returns an error instead, and the save code has to deal with it.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{20, 20};
        setrlimit(RLIMIT_FSIZE, &limit);
        SysHeadlessClearMessageBoxes();
        // The new save would be 2 + 99 = 101 bytes long, far over the limit of 20, and different
        // from the old one.
        g_score = 1;
        g_highestStage = 3;
        WriteSaveFile();
        // The result travels as the exit status, because a failed EXPECT in the child would not
        // count in the parent.
        return g_quitRequested == 1 && SysHeadlessMessageBoxCount() == 1 ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "the failure was not reported, or the game did not end";
    EXPECT_EQ(ReadAll(SavePath(folder)), before);
    // The half-written temporary file must not stay behind.
    EXPECT_FALSE(std::filesystem::exists(SavePath(folder) + ".tmp"));
}

TEST(SaveFile, SaveKilledWhileWritingLeavesAWholeFile) {
    const std::string folder = flow_fixture::MakeDataFolder("save-killed");
    SetSomeProgress();
    const std::string first = FormatSaveText();
    g_score = 7;
    g_highestStage = 9;
    // The two texts differ in length, 108 and 101 bytes, and in content, so a cut or mixed file
    // equals neither.
    const std::string second = FormatSaveText();
    // A whole file is there before the first child starts, so even a child killed before its first
    // write leaves something valid to read.
    WriteSaveFileAt(SavePath(folder).c_str(), first);
    for (int round = 0; round < 5; ++round) {
        const pid_t pid = fork();
        if (pid == 0) {
            // The loop has no end; the child writes the two texts in turn until it is killed.
            for (int i = 0;; ++i) WriteSaveFileAt(SavePath(folder).c_str(), i % 2 ? first : second);
        }
        // 15, 22, 29, 36 and 43 ms, so the rounds stop the child at different points of its work.
        std::this_thread::sleep_for(std::chrono::milliseconds(15 + 7 * round));
        // SIGKILL can't be caught, so the child gets no chance to finish or tidy up.
        kill(pid, SIGKILL);
        int status = 0;
        // Wait until the child is gone, so nothing writes while the file is read.
        waitpid(pid, &status, 0);
        const std::string now = ReadAll(SavePath(folder));
        EXPECT_TRUE(now == first || now == second) << "round " << round << ": '" << now << "'";
    }
}

} // namespace
