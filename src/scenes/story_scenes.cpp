/*
 * Plays scripted scenes as a strip of framed pictures above text that waits for confirm. The
 * update side walks through a script's steps with g_storyPage and shifts the strip with
 * g_storySlide; the draw side reads the same two values and changes neither. The scenes share
 * both, so they must be 0 when a script begins. Once a script reports its end, the scene's update
 * changes to the world map or, after the father's talk, back to stage play.
 */
#include "scenes/story_scenes.h"

#include "flow/frame_dispatch.h"
#include "flow/stage_session.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/buttons.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "scenes/scene_common.h"
#include "scenes/scene_pictures.h"
#include "scenes/world_map_scene.h"

u32 g_storyPage = 0;
// A value left from an earlier script, say -4480, would make the first slide, to -640, end in a
// single frame.
f64 g_storySlide = 0;
u8 g_fatherTalkSeen = 0;

// ---- The story strip ----

bool RunStoryScript(const StoryScript& script) {
    AdvanceSceneTimers();
    // Ends a script whose last step is a wait: confirm moves g_storyPage past the last step, and
    // the next call stops here before reading beyond the array.
    if (g_storyPage >= u32(script.stepCount)) return true;
    const StoryStep& step = script.steps[g_storyPage];
    if (step.kind == STORY_SLIDE) {
        // A slide of 640 px takes about 0.53 s. It follows the frame time even in frames too long
        // for the scene timers.
        g_storySlide -= STORY_SLIDE_SPEED * g_frameSeconds;
        if (g_storySlide < step.target) {
            // Takes back the overshoot, so the strip rests on an exact multiple of 640 and the
            // frame stands at its proper place.
            g_storySlide = step.target;
            // g_storyPage is not moved past the last slide, so it still names a valid step.
            if (g_storyPage + 1 == u32(script.stepCount)) return true;
            g_storyPage += 1;
            // The prompt blinks by this timer; starting from 0 keeps it hidden for the first 18
            // ticks of the wait.
            g_sceneTicks = 0;
        }
    } else if (g_buttonPressed[BUTTON_CONFIRM]) {
        PlaySceneSound(SND_PAGE_A);
        // The timer is not reset here, so of two waits in a row the second carries on the prompt's
        // blinking.
        g_storyPage += 1;
    }
    return false;
}

namespace {

// Takes no strip offset, so it stands still while the frames slide over it. The mask rows from y
// 320 down lie behind the text, which starts at y 340.
void DrawStoryBackground() {
    for (i32 r = 0; r < 15; ++r) {
        for (i32 c = 0; c < 20; ++c) {
            if (r < 2 || r > 9) {
                DrawSprite(32 * c, 32 * r, &g_pictures[PIC_MASK], 224, 0, 256, 32);
                continue;
            }
            // Only rows 4..7 repeat a piece, the one at 352; rows 2, 3, 8 and 9 have their own.
            const i32 top = r == 2 ? 288 : r == 3 ? 320 : r <= 7 ? 352 : r == 8 ? 384 : 416;
            DrawSprite(32 * c, 32 * r, &g_pictures[PIC_MAP_2], 416, top, 448, top + 32);
        }
    }
}

void DrawStoryFrames(i32 frameCount, i32 s) {
    for (i32 k = 0; k < frameCount; ++k)
        for (i32 r = 0; r < 3; ++r)
            for (i32 c = 0; c < 7; ++c) {
                // Frame k stands at screen x 96 once s is -640(k + 1): for frame 1, 736 + 640 -
                // 1280 = 96. Its 448 px then leave 96 px on either side. At s = 0 even frame 0 is
                // still beyond the right edge.
                const i32 x = 736 + 640 * k + 64 * c + s, y = 96 + 64 * r;
                const bool left = c == 0, right = c == 6, top = r == 0, bottom = r == 2;
                if ((left || right) && (top || bottom)) {
                    // Counts top left, top right, bottom left, bottom right as 0..3, so the bottom
                    // right corner comes from source x 192..256.
                    const i32 corner = (bottom ? 2 : 0) + (right ? 1 : 0);
                    DrawSprite(x, y, &g_pictures[PIC_MAP_2], 64 * corner, 416, 64 * corner + 64, 480);
                } else {
                    // Edges and inside come from a 3 x 3 block of 64 px pieces, whose middle
                    // column serves all five columns between the sides.
                    const i32 sx = left ? 0 : right ? 128 : 64;
                    const i32 sy = top ? 0 : bottom ? 128 : 64;
                    DrawSprite(x, y, &g_pictures[PIC_MAP_1], sx, sy, sx + 64, sy + 64);
                }
            }
}

} // namespace

void DrawStoryScript(const StoryScript& script) {
    // Cut to whole pixels once for both, so frames and pictures always move by the same amount.
    const i32 s = i32(g_storySlide);
    DrawStoryBackground();
    DrawStoryFrames(script.frameCount, s);
    // Pictures cover the frames, and later pictures cover earlier ones, so the table's order
    // matters.
    for (i32 i = 0; i < script.pictureCount; ++i) {
        const StoryPicture& p = script.pictures[i];
        DrawSprite(p.x + s, p.y, &g_pictures[p.sheet], p.left, p.top, p.right, p.bottom);
    }
    if (g_storyPage >= u32(script.stepCount)) return;
    const StoryStep& step = script.steps[g_storyPage];
    if (step.kind != STORY_WAIT) return;
    if (step.screen)
        for (i32 i = 0; i < step.screen->lineCount; ++i)
            DrawString(step.screen->lines[i].text, 16, 160, step.screen->lines[i].y, 255, 255, 255);
    // Hidden for ticks 0..17 and shown for 18..35 of each cycle, one blink every 0.6 s.
    if (i32(g_sceneTicks) % 36 >= 18) DrawSprite(456, 440, &g_pictures[PIC_SYSTEM], 224, 224, 256, 256);
}

// ---- The scripts ----

namespace {

// The opening.
constexpr StoryScreen OPENING_1 = {3,
                                   {{"ここはヌボ帝国……。", STORY_Y1},
                                    {"おばけたちが仲良く暮らす、", STORY_Y2},
                                    {"平和でのどかな国です。", STORY_Y3}}};
// The count must match the lines listed: unused places hold a null text, which too high a count
// would pass to DrawString.
constexpr StoryScreen OPENING_2 = {4,
                                   {{"帝国を治めるのは、", STORY_Y1},
                                    {"ミルダンのお父さん、ヌボパパ。", STORY_Y2},
                                    {"ちょっと厳しいけれど、", STORY_Y3},
                                    {"みんなに慕われる王様でした。", STORY_Y4}}};
constexpr StoryScreen OPENING_3 = {4,
                                   {{"ところがある日のこと、", STORY_Y1},
                                    {"ヌボパパの様子が急に変わってしまいました。", STORY_Y2},
                                    {"お城に閉じこもったまま、", STORY_Y3},
                                    {"国中に怖い魔物を放ったのです。", STORY_Y4}}};
constexpr StoryScreen OPENING_4 = {3,
                                   {{"魔物たちは村を荒らし回り、", STORY_Y1},
                                    {"おばけたちは困り果ててしまいました。", STORY_Y2},
                                    {"いったい何があったのでしょう？", STORY_Y3}}};
constexpr StoryScreen OPENING_5 = {3,
                                   {{"ミルダンには体がありません。", STORY_Y1},
                                    {"でも、魔物の上に乗れば、", STORY_Y2},
                                    {"その体に乗り移ることができるのです。", STORY_Y3}}};
// Fills all five places a screen has; the last line, at y 420, stays just above the prompt at y
// 440.
constexpr StoryScreen OPENING_6 = {5,
                                   {{"お父さんを元に戻して、", STORY_Y1},
                                    {"帝国に平和を取り戻すために。", STORY_Y2},
                                    {"ミルダンはたった一人、", STORY_Y3},
                                    {"ヌボ城を目指して", STORY_Y4},
                                    {"旅立つのでした……。", STORY_Y5}}};

// Targets are absolute and must keep falling, since a target above the current offset would be
// jumped to in one frame.
constexpr StoryStep OPENING_STEPS[13] = {
    StorySlide(-640),  StoryWait(&OPENING_1), StorySlide(-1280), StoryWait(&OPENING_2),
    StorySlide(-1920), StoryWait(&OPENING_3), StorySlide(-2560), StoryWait(&OPENING_4),
    StorySlide(-3200), StoryWait(&OPENING_5), StorySlide(-3840), StoryWait(&OPENING_6),
    StorySlide(-4480),
};

// The talk before the father, in its three variants; all open with the same screen.
constexpr StoryScreen TALK_1 = {
    2, {{"ミルダンが扉を開けると、", STORY_Y1}, {"そこにはヌボパパが待っていました。", STORY_Y2}}};

// A full-width space at the start of a line sets it in under the bracket that opened the speech.
constexpr StoryScreen TALK_FIRST_2 = {3,
                                      {{"「ふふふ……よくぞここまで来たな、むすこよ。", STORY_Y1},
                                       {"　だが、この国はもうわしのものだ。", STORY_Y2},
                                       {"　誰にも邪魔はさせんぞ。」", STORY_Y3}}};
constexpr StoryScreen TALK_FIRST_3 = {4,
                                      {{"「父さん、目を覚まして！」", STORY_Y1},
                                       {"ミルダンの声も、今のヌボパパには届きません。", STORY_Y2},
                                       {"「問答無用！", STORY_Y3},
                                       {"　かかってくるがいい！」", STORY_Y4}}};

constexpr StoryScreen TALK_AGAIN_2 = {3,
                                      {{"「性懲りもなく、また来たのか。", STORY_Y1},
                                       {"　その根性だけは", STORY_Y2},
                                       {"　ほめてやろう。」", STORY_Y3}}};
constexpr StoryScreen TALK_AGAIN_3 = {
    2, {{"「だが、何度来ようと同じことだ！", STORY_Y1}, {"　今度こそ返り討ちにしてくれる！」", STORY_Y2}}};

constexpr StoryScreen TALK_RETURN_2 = {3,
                                       {{"「おお、帰ってきたか、むすこよ。", STORY_Y1},
                                        {"　わしはもうすっかり元通りだ。", STORY_Y2},
                                        {"　あの時はすまなかったな。」", STORY_Y3}}};
constexpr StoryScreen TALK_RETURN_3 = {3,
                                       {{"「どれ、腕がなまっておらんか、", STORY_Y1},
                                        {"　ひとつ手合わせしてやろう。", STORY_Y2},
                                        {"　手加減はせんぞ！」", STORY_Y3}}};

constexpr StoryStep TALK_FIRST_STEPS[7] = {
    StorySlide(-640),  StoryWait(&TALK_1),       StorySlide(-1280), StoryWait(&TALK_FIRST_2),
    StorySlide(-1920), StoryWait(&TALK_FIRST_3), StorySlide(-2560),
};
// The slides match those of TALK_FIRST_STEPS, so a step number and an offset mean the same in each
// variant; only the second and third screens differ.
constexpr StoryStep TALK_AGAIN_STEPS[7] = {
    StorySlide(-640),  StoryWait(&TALK_1),       StorySlide(-1280), StoryWait(&TALK_AGAIN_2),
    StorySlide(-1920), StoryWait(&TALK_AGAIN_3), StorySlide(-2560),
};
constexpr StoryStep TALK_RETURN_STEPS[7] = {
    StorySlide(-640),  StoryWait(&TALK_1),        StorySlide(-1280), StoryWait(&TALK_RETURN_2),
    StorySlide(-1920), StoryWait(&TALK_RETURN_3), StorySlide(-2560),
};

constexpr StoryScript TALK_FIRST = {TALK_FIRST_STEPS, 7, 3, g_fatherTalkPictures, 10};
constexpr StoryScript TALK_AGAIN = {TALK_AGAIN_STEPS, 7, 3, g_fatherTalkPictures, 10};
constexpr StoryScript TALK_RETURN = {TALK_RETURN_STEPS, 7, 3, g_fatherTalkPictures, 10};

// The father wakes.
constexpr StoryScreen WAKE_1 = {3,
                                {{"ヌボパパは大きな音を立てて", STORY_Y1},
                                 {"その場に倒れこみました。", STORY_Y2},
                                 {"しばらくして、ヌボパパが目を覚ましました。", STORY_Y4}}};
constexpr StoryScreen WAKE_2 = {4,
                                {{"「う……ここは……？", STORY_Y1},
                                 {"　おお、むすこよ。わしは今まで何を……。」", STORY_Y2},
                                 {"ヌボパパは、取りつかれていた間のことを", STORY_Y3},
                                 {"何も覚えていないようです。", STORY_Y4}}};
constexpr StoryScreen WAKE_3 = {5,
                                {{"「……いや、思い出したぞ。ある晩、", STORY_Y1},
                                 {"　得体の知れないものが", STORY_Y2},
                                 {"　わしの心に入りこんだのだ。", STORY_Y3},
                                 {"　あやつの名は「恐怖の心」。", STORY_Y4},
                                 {"　心の恐れを食らう魔物だ。」", STORY_Y5}}};
constexpr StoryScreen WAKE_4 = {3,
                                {{"「あやつは今も城の奥深くにひそんでおる。", STORY_Y1},
                                 {"　むすこよ、頼む。", STORY_Y2},
                                 {"　恐怖の心を倒してくれ！」", STORY_Y3}}};

// WAKE_4 follows WAKE_3 without a slide, so both are read under frame 2, and the script has eight
// steps for three frames.
constexpr StoryStep WAKE_STEPS[8] = {
    StorySlide(-640),  StoryWait(&WAKE_1), StorySlide(-1280),  StoryWait(&WAKE_2),
    StorySlide(-1920), StoryWait(&WAKE_3), StoryWait(&WAKE_4), StorySlide(-2560),
};

// The opening and the wake-up lead to the world map.
void LeaveStoryForWorldMap() {
    ChangeToStoryScene(SCENE_WORLD_MAP);
    g_mapState = MAP_ENTER;
    PlayMusic(MUSIC_NONE);
}

} // namespace

// Six frames for seven slides: at -4480 the last frame covers screen x -544 to -96, so the scene
// ends on an empty strip.
const StoryScript g_openingScript = {OPENING_STEPS, 13, 6, g_openingPictures, 23};
const StoryScript g_fatherWakesScript = {WAKE_STEPS, 8, 3, g_fatherWakesPictures, 6};

const StoryScript& FatherTalkScript() {
    // Tested first, so from 41 on the return talk wins even with g_fatherTalkSeen set; at 40 the
    // flag alone decides.
    if (g_highestStage >= 41) return TALK_RETURN;
    if (g_fatherTalkSeen) return TALK_AGAIN;
    return TALK_FIRST;
}

void UpdateOpeningScene() {
    if (RunStoryScript(g_openingScript)) LeaveStoryForWorldMap();
}

void DrawOpeningScene() {
    DrawStoryScript(g_openingScript);
}

void UpdateFatherTalkScene() {
    // The flag below waits for the script's end because the variant is chosen anew on each call:
    // set sooner, it would switch the text from TALK_FIRST to TALK_AGAIN midway.
    if (!RunStoryScript(FatherTalkScript())) return;
    // Stage play goes on in the area behind the door, with the entry wipe armed before the talk.
    g_fatherTalkSeen = 1;
    ChangeToStoryScene(SCENE_STAGE);
    PlayMusic(MUSIC_NONE);
}

void DrawFatherTalkScene() {
    // Must choose the script the same way as the update does, since g_storyPage counts the steps
    // of that script.
    DrawStoryScript(FatherTalkScript());
}

void UpdateFatherWakesScene() {
    if (RunStoryScript(g_fatherWakesScript)) LeaveStoryForWorldMap();
}

void DrawFatherWakesScene() {
    DrawStoryScript(g_fatherWakesScript);
}
