// The ending: a dark screen, the story background opening from its middle line, the ending music,
// then the epilogue on the story strip; its last slide leads into the credits roll.
#include "scenes/ending_scene.h"

#include "flow/frame_dispatch.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "scenes/ending_pictures.h"
#include "scenes/scene_common.h"
#include "scenes/story_scenes.h"
#include "scenes/world_map_scene.h"
#include "view/atmosphere_overlay.h"
#include "view/backdrop.h"

// Cleared in each frame of the opening wait and set when the sound plays, so another run of the
// ending sounds its first page again.
u8 g_endingPageSounded = 0;

namespace {

// The number in each END_ name is the screen's index in ENDING_STEPS; the indices left out, such
// as 3 and 5, are slides. The leading value is the number of lines that follow and has to change
// with them.
constexpr StoryScreen END_1 = {3,
                               {{"こうして、「恐怖の心」は", STORY_Y1},
                                {"ミルダンの手によって倒され、", STORY_Y2},
                                {"跡形もなく消えてしまいました。", STORY_Y3}}};
constexpr StoryScreen END_2 = {3,
                               {{"城の奥を覆っていた黒い霧も晴れ、", STORY_Y1},
                                {"あたりには静けさが戻りました。", STORY_Y2},
                                {"ミルダンは、ほっと胸をなでおろしました。", STORY_Y3}}};
constexpr StoryScreen END_4 = {4,
                               {{"魔物たちはおとなしくなり、", STORY_Y1},
                                {"森や野原へと帰っていきました。", STORY_Y2},
                                {"村のおばけたちは手を取り合って、", STORY_Y3},
                                {"平和が戻ったことを喜びました。", STORY_Y4}}};
constexpr StoryScreen END_6 = {5,
                               {{"ミルダンがお城に帰ると、", STORY_Y1},
                                {"ヌボパパと家来たちが", STORY_Y2},
                                {"門の前で待っていました。", STORY_Y3},
                                {"「よくやった、むすこよ。", STORY_Y4},
                                {"　おまえはわしの誇りだ。」", STORY_Y5}}};
constexpr StoryScreen END_7 = {5,
                               {{"「わしが恐怖の心に取りつかれたのは、", STORY_Y1},
                                {"　わしの心が弱かったからだ。", STORY_Y2},
                                {"　国のみんなにも、", STORY_Y3},
                                {"　ずいぶんつらい思いをさせてしまった。", STORY_Y4},
                                {"　本当にすまなかった。」", STORY_Y5}}};
constexpr StoryScreen END_8 = {3,
                               {{"ヌボパパは深々と頭を下げました。", STORY_Y1},
                                {"おばけたちは、そんな王様を", STORY_Y2},
                                {"温かく許してくれました。", STORY_Y3}}};
constexpr StoryScreen END_10 = {3,
                                {{"その夜、お城では", STORY_Y1},
                                 {"盛大なお祝いが開かれました。", STORY_Y2},
                                 {"歌と踊りは朝まで続きました。", STORY_Y3}}};
constexpr StoryScreen END_11 = {4,
                                {{"「ミルダンよ、わしはもう年だ。", STORY_Y1},
                                 {"　この国を救ったおまえこそ、", STORY_Y2},
                                 {"　次の王にふさわしい。", STORY_Y3},
                                 {"　どうか、この王冠を受け取ってくれ。」", STORY_Y4}}};
constexpr StoryScreen END_13 = {2, {{"しかし、ミルダンは", STORY_Y1}, {"その話を断りました。", STORY_Y2}}};
constexpr StoryScreen END_15 = {
    2, {{"「ぼくはまだ、王様になるには", STORY_Y1}, {"　早すぎるよ、父さん。」", STORY_Y2}}};
constexpr StoryScreen END_16 = {4,
                                {{"「この旅で、ぼくはたくさんの", STORY_Y1},
                                 {"　魔物の体を借りて戦ったけれど、", STORY_Y2},
                                 {"　まだ知らないことばかりなんだ。", STORY_Y3},
                                 {"　もっと広い世界を見てみたい。」", STORY_Y4}}};
constexpr StoryScreen END_17 = {4,
                                {{"ヌボパパは少しさびしそうに", STORY_Y1},
                                 {"笑いました。", STORY_Y2},
                                 {"「そうか……。", STORY_Y3},
                                 {"　それもよかろう。」", STORY_Y4}}};
constexpr StoryScreen END_18 = {4,
                                {{"「だが、忘れるなよ、むすこよ。", STORY_Y1},
                                 {"　怖いと思う心は、誰にでもある。", STORY_Y2},
                                 {"　大事なのは、それに負けない", STORY_Y3},
                                 {"　勇気を持つことだ。」", STORY_Y4}}};
constexpr StoryScreen END_19 = {4,
                                {{"「うん。ありがとう、父さん。", STORY_Y1},
                                 {"　ぼく、きっと立派になって", STORY_Y2},
                                 {"　帰ってくるからね！」", STORY_Y3},
                                 {"ミルダンは元気よくうなずきました。", STORY_Y4}}};
constexpr StoryScreen END_21 = {4,
                                {{"次の朝、ミルダンは", STORY_Y1},
                                 {"みんなに見送られて", STORY_Y2},
                                 {"お城を後にしました。", STORY_Y3},
                                 {"空はどこまでも青く晴れていました。", STORY_Y4}}};
constexpr StoryScreen END_22 = {4,
                                {{"まだ見ぬ国、まだ見ぬ仲間たち……。", STORY_Y1},
                                 {"新しい旅が始まります。", STORY_Y2},
                                 {"ミルダンの冒険は", STORY_Y3},
                                 {"まだ続きます……。", STORY_Y4}}};

// The slide targets go down by 640, one screen width, so each brings the next stretch of the strip
// into view. At -640 the picture at strip position 818 stands at x 178. The last target, -5120, is
// past the end of the last picture (4900 + 56 = 4956), so the strip leaves empty.
constexpr StoryStep ENDING_STEPS[ENDING_STEP_COUNT] = {
    StorySlide(-640),   StoryWait(&END_1),  StoryWait(&END_2),  StorySlide(-1280),  StoryWait(&END_4),
    StorySlide(-1920),  StoryWait(&END_6),  StoryWait(&END_7),  StoryWait(&END_8),  StorySlide(-2560),
    StoryWait(&END_10), StoryWait(&END_11), StorySlide(-3200),  StoryWait(&END_13), StorySlide(-3840),
    StoryWait(&END_15), StoryWait(&END_16), StoryWait(&END_17), StoryWait(&END_18), StoryWait(&END_19),
    StorySlide(-4480),  StoryWait(&END_21), StoryWait(&END_22), StorySlide(-5120),
};

constexpr f64 FIRST_SLIDE_WAIT = 700; // ticks of the empty band before the first slide
// Falls inside the dark start, so the music is already playing when the band opens.
constexpr f64 MUSIC_FROM = 150;
constexpr f64 DARK_UNTIL = 575;
// The opening lasts 615 - 575 = 40 ticks, the same 40 that DrawEndingScene uses in its formula;
// the two have to change together.
constexpr f64 CURTAIN_UNTIL = 615;

void DrawDarkCell(i32 x, i32 y) {
    DrawSprite(x, y, &g_pictures[PIC_MASK], 224, 0, 256, 32);
}

// The dark band over rows 2 to 9, parted d px from its middle line (y 192) upward and downward.
void DrawCurtain(i32 d) {
    // Rows 2 to 5 move up and rows 6 to 9 down. With d = 65 the upper half ends at 160 - 65 + 32 =
    // 127 and the lower begins at 192 + 65 = 257, which leaves 130 px open.
    for (i32 c = 0; c < 20; ++c)
        for (i32 r = 2; r <= 9; ++r) DrawDarkCell(32 * c, r <= 5 ? 32 * r - d : 32 * r + d);
}

// With the backdrop kind at 0, DrawCreditsScene paints its dark screen until the credits set
// themselves up after tick 90. Stopping the music here also leaves an id other than MUSIC_ENDING2,
// which is what that set-up waits for.
void LeaveForCredits() {
    g_backdropKind = 0;
    g_overlayKind = 0;
    ChangeToStoryScene(SCENE_CREDITS);
    g_mapState = MAP_ENTER;
    PlayMusic(MUSIC_NONE);
}

} // namespace

// 21 is the length of g_endingPictures and has to follow it.
const StoryScript g_endingScript = {ENDING_STEPS, ENDING_STEP_COUNT, 7, g_endingPictures, 21};

void UpdateEndingScene() {
    // Page 0 is the first slide, the one step that has to wait for the opening.
    if (g_storyPage == 0) {
        // The first slide waits out the dark start and the opening band; its page sound plays once,
        // in the first frame after the wait, whatever the frame's length.
        const f64 next = g_sceneTicks2 + (SceneTimersRun() ? 60.0 * g_frameSeconds : 0.0);
        // Tests the time this frame would reach, not the time already reached: from 699.5 a
        // one-tick frame gives 700.5 and goes on to the script at once. The timers are advanced
        // here in waiting frames only, so the crossing frame reaches RunStoryScript without having
        // been advanced by this function.
        if (next <= FIRST_SLIDE_WAIT) {
            AdvanceSceneTimers();
            g_endingPageSounded = 0;
            // Needed here as well as at the end of the function, because the waiting frames return
            // before that point.
            if (g_sceneTicks2 > MUSIC_FROM && g_currentMusic != MUSIC_ENDING1) PlayMusic(MUSIC_ENDING1);
            return;
        }
        // The slide has to be still at 0, so the sound marks the moment before the strip moves and
        // cannot come in the middle of a slide.
        if (!g_endingPageSounded && g_storySlide == 0) {
            PlaySceneSound(SND_PAGE_A);
            g_endingPageSounded = 1;
        }
    }
    if (RunStoryScript(g_endingScript)) {
        // The return after this matters: falling through to the music check below could start the
        // ending music again just after it was stopped.
        LeaveForCredits();
        return;
    }
    if (g_sceneTicks2 > MUSIC_FROM && g_currentMusic != MUSIC_ENDING1) PlayMusic(MUSIC_ENDING1);
}

void DrawEndingScene() {
    const f64 t = g_sceneTicks2;
    if (t <= DARK_UNTIL) {
        // The strip still lies beyond the right edge: only the dark screen shows.
        for (i32 r = 0; r < 15; ++r)
            for (i32 c = 0; c < 20; ++c) DrawDarkCell(32 * c, 32 * r);
        return;
    }
    // The story is drawn first and the dark halves over it, so the background appears to open from
    // the middle.
    DrawStoryScript(g_endingScript);
    // d grows from 0 at tick 575 by 3.25 px a tick: at t = 595 it is 20 * 3.25 = 65. Near 615 it
    // reaches 129, more than the 128 px height of each half, so both have left the band when the
    // curtain is no longer drawn.
    if (t < CURTAIN_UNTIL) DrawCurtain(i32((40 - (CURTAIN_UNTIL - t)) * 3.25));
}
