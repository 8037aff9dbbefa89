#include "flow/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "flow/game_lifecycle.h"
#include "flow/stage_session.h"
#include "hero/player_state.h"
#include "platform/app_shell.h"
#include "sys/files.h"
#include "sys/window.h"

u8 g_fatherLetterShown = 0;
u8 g_allClearShown = 0;
u8 g_gWorldOpened = 0;
u8 g_gChipTaken[60] = {};
u8 g_formSeen[30] = {};

namespace {

constexpr int SLOT_COUNT = 100;
constexpr int VALUE_COUNT = SLOT_COUNT - 1; // every slot but the score
constexpr int MIN_VALUES = 97;              // fewer values than this give the defaults
constexpr long long MAX_SCORE = 99999999;
constexpr const char* SAVE_PATH = "SaveData\\save.vrk";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads the save text one character at a time: the score up to the first comma of the first
// line, then one value per character of the rest of that line and the following lines.
struct SaveTextReader {
    enum { SCORE_BLANKS, SCORE_DIGITS, SCORE_DONE } scoreState = SCORE_BLANKS;
    bool negative = false;
    long long magnitude = 0;
    bool commaSeen = false;
    bool noComma = false;
    bool pendingReturn = false;
    int count = 0;
    int values[VALUE_COUNT] = {};

    bool Done() const { return noComma || count == VALUE_COUNT; }

    // Text mode: a carriage return right before a line feed is dropped.
    void Feed(char c) {
        if (pendingReturn) {
            pendingReturn = false;
            if (c != '\n') Take('\r');
        }
        if (c == '\r')
            pendingReturn = true;
        else
            Take(c);
    }

    void Take(char c) {
        if (Done()) return;
        if (c == '\n') {
            // The line's text ends here; the first line must hold the comma.
            if (!commaSeen) noComma = true;
            return;
        }
        if (!commaSeen) {
            if (c == ',')
                commaSeen = true;
            else
                TakeScoreCharacter(c);
            return;
        }
        // Each character is read as a signed char, as the game always has.
        values[count++] = int(static_cast<signed char>(c)) - '0';
    }

    // The score as atoi reads it; too many digits saturate at the limits of i32.
    void TakeScoreCharacter(char c) {
        const bool digit = c >= '0' && c <= '9';
        if (scoreState == SCORE_BLANKS) {
            if (IsBlank(c)) return;
            scoreState = SCORE_DIGITS;
            if (c == '+' || c == '-') {
                negative = c == '-';
                return;
            }
        }
        if (scoreState != SCORE_DIGITS) return;
        if (digit)
            magnitude = std::min(2147483648LL, magnitude * 10 + (c - '0'));
        else
            scoreState = SCORE_DONE;
    }

    long long Score() const { return negative ? -magnitude : std::min(magnitude, 2147483647LL); }

    // The value of a slot: slot 1 is the score, the others follow the comma in the order 0, 2, 3, ...
    int Slot(int slot) const {
        const int index = slot == 0 ? 0 : slot - 1;
        return index < count ? values[index] : 0;
    }
};

void TakeDefaults() {
    g_highestStage = 0;
    g_score = 0;
    g_soulCount = 0;
    g_lives = 4;
    g_stage = 1;
    g_area = 1;
    g_playerForm = 0;
    g_fatherLetterShown = 0;
    g_allClearShown = 0;
    g_gWorldOpened = 0;
    std::fill(std::begin(g_gChipTaken), std::end(g_gChipTaken), u8(0));
    std::fill(std::begin(g_formSeen), std::end(g_formSeen), u8(0));
}

void ApplySaveText(const SaveTextReader& reader) {
    // Values held in wide signed form until the ranges below bring them into their globals.
    long long highest = 0, score = 0, souls = 0, lives = 4, stage = 1, form = 0;
    if (!reader.commaSeen || reader.count < MIN_VALUES) {
        TakeDefaults();
    } else {
        highest = reader.Slot(0);
        score = reader.Score();
        souls = reader.Slot(2) * 10 + reader.Slot(3);
        lives = reader.Slot(4) * 10 + reader.Slot(5);
        stage = reader.Slot(6);
        form = reader.Slot(7);
        g_fatherLetterShown = reader.Slot(8) == 1;
        g_allClearShown = reader.Slot(9) == 1;
        g_gWorldOpened = reader.Slot(10) == 1;
        for (int i = 0; i < 60; ++i) g_gChipTaken[i] = reader.Slot(11 + i) == 1;
        for (int i = 0; i < 29; ++i) g_formSeen[i] = reader.Slot(71 + i) == 1;
        g_formSeen[29] = 0;
    }
    // The ranges, in this order: the stage depends on the highest stage already in range.
    highest = std::clamp(highest, 0LL, 50LL);
    score = std::clamp(score, 0LL, MAX_SCORE);
    souls = std::clamp(souls, 0LL, 99LL);
    lives = std::clamp(lives, 4LL, 99LL);
    stage = std::min(std::clamp(stage, 1LL, 50LL), highest + 1);
    if (form < 0 || form > 24) form = 0; // the star form is never kept
    g_highestStage = u32(highest);
    g_score = u32(score);
    g_soulCount = u32(souls);
    g_lives = i32(lives);
    g_stage = u32(stage);
    g_area = 1;
    g_playerForm = u32(form);
}

void ReportWriteFailure(const std::string& path, int error) {
    const std::string text = "セーブファイルを書き込めませんでした。\n" + path + "\n" + std::strerror(error);
    SysShowMessageBox(text.c_str(), "エラー発生");
    QuitGame();
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

} // namespace

void ReadSaveText(const char* text, size_t size) {
    SaveTextReader reader;
    for (size_t i = 0; i < size && !reader.Done(); ++i) reader.Feed(text[i]);
    ApplySaveText(reader);
}

void ReadSaveFile(const char* path) {
    SaveTextReader reader;
    if (std::FILE* file = SysOpenFile(path, "rb")) {
        int c;
        while (!reader.Done() && (c = std::getc(file)) != EOF) reader.Feed(char(c));
        std::fclose(file);
    }
    ApplySaveText(reader);
}

void LoadSaveFile() {
    ReadSaveFile(DataPath(SAVE_PATH).c_str());
}

std::string FormatSaveText() {
    int slots[SLOT_COUNT] = {};
    slots[0] = int(g_highestStage);
    slots[2] = int(g_soulCount / 10);
    slots[3] = int(g_soulCount % 10);
    slots[4] = g_lives / 10;
    slots[5] = g_lives % 10;
    slots[6] = int(g_stage);
    slots[7] = int(g_playerForm);
    slots[8] = g_fatherLetterShown ? 1 : 0;
    slots[9] = g_allClearShown ? 1 : 0;
    slots[10] = g_gWorldOpened ? 1 : 0;
    for (int i = 0; i < 60; ++i) slots[11 + i] = g_gChipTaken[i] ? 1 : 0;
    for (int i = 0; i < 29; ++i) slots[71 + i] = g_formSeen[i] ? 1 : 0;

    char score[16];
    std::snprintf(score, sizeof score, "%d,", int(std::min<long long>(g_score, MAX_SCORE)));
    std::string text = score;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (slot == 1) continue;
        text += char(static_cast<unsigned char>('0' + slots[slot]));
    }
    return text;
}

bool WriteSaveFileAt(const char* path, const std::string& text) {
    const std::string target = SysResolvePath(path);
    const std::string folder = FolderOf(target);
    if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
        ReportWriteFailure(target, errno);
        return false;
    }
    // The new save is complete on disk before it replaces the old one, so a crash at any moment
    // leaves one of the two whole.
    const std::string temporary = target + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        ReportWriteFailure(temporary, errno);
        return false;
    }
    int error = 0;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0 ||
        fsync(fileno(file)) != 0)
        error = errno != 0 ? errno : EIO;
    if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
    if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        std::remove(temporary.c_str());
        ReportWriteFailure(target, error);
        return false;
    }
    // Make the rename itself durable; the save is already in place if this fails.
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

void WriteSaveFile() {
    WriteSaveFileAt(DataPath(SAVE_PATH).c_str(), FormatSaveText());
}
