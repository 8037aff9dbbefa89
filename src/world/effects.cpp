/*
 * Plays short sprite animations at fixed world points, each with an optional sound at its start.
 * SpawnEffect writes an entry at the ring cursor and copies the lifetime from the kind table;
 * UpdateEffects then adds frame time and frees the entry once that lifetime is passed. DrawEffects
 * hands the remaining entries to one large switch, which works out picture, frame and offset from
 * elapsed time alone, so no animation state is stored between frames. Lifetimes in the table and
 * time thresholds in the switch describe the same animation and have to be changed together.
 */
#include "world/effects.h"

#include "flow/stage_flow.h"
#include "platform/app_shell.h"
#include "platform/asset_manifest.h"
#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/sound.h"

// The entries start with type 0, so the whole ring is free before the first spawn.
Effect g_effects[EFFECT_RING_SIZE];
// Stays within 0 to 99 between spawns. It moves on by one per spawn without looking for a free
// entry, so the 101st spawn lands on the first entry again.
u32 g_effectCursor = 0;

// clang-format off
const EffectKind g_effectKinds[EFFECT_KIND_COUNT] = {
    {EFFECT_EXPLOSION, 360, SND_BOMBER2},
    {EFFECT_EXPLOSION_B, 360, SND_BOMBER2},
    {EFFECT_DEFEAT, 240, SND_BURST_D},
    {EFFECT_HIT, 240, 0},
    {EFFECT_SPARK, 200, 0},
    {EFFECT_HIT_B, 240, 0},
    {EFFECT_SHOT_POP, 220, 0},
    {EFFECT_ICE_POP, 270, 0},
    {EFFECT_FLASH, 300, SND_FLASH_A},
    {EFFECT_PUFF, 360, 0},
    {EFFECT_BUBBLE, 240, 0},
    {EFFECT_DUST, 420, 0},
    {EFFECT_LASER_SPARK, 320, 0},
    {EFFECT_JET, 320, 0},
    {EFFECT_BLOCK_BREAK, 600, SND_BREAK1},
    {EFFECT_REPEL_BONE, 360, 0},
    {EFFECT_REPEL_ENERGY_BALL, 360, 0},
    {EFFECT_REPEL_GATLING, 360, 0},
    {EFFECT_REPEL_STONE, 360, 0},
    {EFFECT_BOOMERANG, 600, 0},
    {EFFECT_ONE_UP, 600, SND_UP_1},
    {EFFECT_THREE_UP, 600, SND_UP_1},
    {EFFECT_HEAL, 360, 0},
    {EFFECT_BIG_HEAL, 480, 0},
    {EFFECT_SHARD_POP, 360, 0},
    {EFFECT_SOUL, 600, SND_SOUL},
    {EFFECT_MUZZLE_FLASH_SHORT, 40, 0},
    {EFFECT_MUZZLE_FLASH, 100, 0},
    {EFFECT_PLASMA, 200, 0},
    {EFFECT_WIDE_BURST, 240, 0},
    {EFFECT_PUFF_LONG, 600, 0},
    {EFFECT_BUBBLE_BURST, 360, 0},
    {EFFECT_DASH, 180, 0},
    {EFFECT_GROUND_SHOCK, 300, 0},
    {EFFECT_SNOW_CLOUD, 320, 0},
    {EFFECT_SIGNAL_POP, 360, 0},
    {EFFECT_WARP_1A, 200, 0},
    {EFFECT_WARP_1B, 200, 0},
    {EFFECT_WARP_2A, 200, 0},
    {EFFECT_WARP_2B, 200, 0},
    {EFFECT_WARP_3A, 200, 0},
    {EFFECT_WARP_3B, 200, 0},
    {EFFECT_ICE_SPARKLE, 320, 0},
    {EFFECT_SHELL_BURST, 360, 0},
    {EFFECT_STAR_SPARKLE, 240, 0},
    {EFFECT_MUZZLE_BLAST_A, 500, 0},
    {EFFECT_MUZZLE_BLAST_B, 500, 0},
    {EFFECT_SLASH_A, 500, 0},
    {EFFECT_SLASH_B, 500, 0},
    {EFFECT_G_CHIP, 600, 0},
    {EFFECT_TOWER_PART, 1400, 0},
    {EFFECT_COLLAPSING_TILE, 500, 0},
    {EFFECT_NUBO_PAPA, 1200, 0},
};
// clang-format on

namespace {

// Linear search that returns the first row of the type, or null for a number without a row, such
// as 5 or 40. It runs only while the index below is built.
const EffectKind* FindKind(i32 type) {
    for (const EffectKind& kind : g_effectKinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

// The kind of each type, looked up once.
struct KindIndex {
    // Indexed by the type itself, hence the extra element. Entry 0 stays null, which is how a free
    // ring entry is recognised when drawing.
    const EffectKind* byType[EFFECT_TYPE_LAST + 1] = {};
    KindIndex() {
        for (i32 t = 1; t <= EFFECT_TYPE_LAST; ++t) byType[t] = FindKind(t);
    }
};

// The index is built on the first call and kept. The range test comes before the array access, so
// negative or too large types give null just as the gaps in the numbering do.
const EffectKind* KindOf(i32 type) {
    static const KindIndex index;
    return type >= 1 && type <= EFFECT_TYPE_LAST ? index.byType[type] : nullptr;
}

// A source rectangle: top-left in the picture and size.
struct Frame {
    i32 left, top, w, h;
};

// Takes the top-left corner in the world and turns the frame's size into right and bottom edges:
// {128, 256, 32, 48} is passed on as 128, 256, 160, 304.
void Draw(PictureId picture, const Frame& f, i32 x, i32 y) {
    DrawSpriteWorld(x, y, &g_pictures[picture], f.left, f.top, f.left + f.w, f.top + f.h);
}

// A 32 x 32 frame drawn centred on (X, Y).
void DrawCentred(PictureId picture, const Frame& f, i32 X, i32 Y) {
    Draw(picture, f, X - 16, Y - 16);
}

// Steps a, b, c, ...: frame 0 while T < a, 1 while a <= T < b, and so on; the last from the last
// threshold on.
template <size_t N> i32 Step(f64 t, const i32 (&thresholds)[N]) {
    // Counts the thresholds already reached, so the result runs from 0 to N and a table indexed by
    // it needs N + 1 entries. With {90, 180, 270}, T = 100 gives 1 and T = 270 gives 3.
    i32 frame = 0;
    for (i32 threshold : thresholds) {
        if (t >= threshold) frame += 1;
    }
    return frame;
}

// Cycle period by span: frames repeat every period milliseconds.
i32 Cycle(f64 t, i32 period, i32 span) {
    // Yields period / span different frames, counted from 0. With period 40 and span 10, T = 100
    // leaves 20 and gives frame 2.
    return (i32(t) % period) / span;
}

// Four 32 x 32 frames side by side from (left, top), 32 apart.
Frame Row32(i32 left, i32 top, i32 frame) {
    return {left + 32 * frame, top, 32, 32};
}

// How far the types that fly off have drifted up and to the left.
i32 Drift(f64 t) {
    return i32(t / 1.4);
}

// The rise of the label types: from k - 125 pixels above the centre at T = 0 to k at T = 600.
i32 Rise(f64 t, i32 k) {
    // The cube makes the climb fast at first and slow near the end: with k = 137 the height is 12
    // at T = 0, 73 at T = 120 and 137 at T = 600.
    const f64 u = t / 120 - 5;
    return k + i32(u * u * u);
}

// Eight copies of a frame around the centre, a straight out and b diagonally.
void DrawBurst(PictureId picture, const Frame& f, i32 X, i32 Y, i32 a, i32 b) {
    // Callers pass b as about a / 1.4, so the diagonal copies lie as far from the centre as the
    // straight ones and the burst spreads as a circle: 72 and 51 at T = 360 for the puff.
    const i32 offsets[8][2] = {{0, -a}, {0, a}, {-a, 0}, {a, 0}, {-b, -b}, {-b, b}, {b, -b}, {b, b}};
    for (const auto& o : offsets) Draw(picture, f, X - 16 + o[0], Y - 16 + o[1]);
}

// The warps: three 48 x 48 frames A, B, C and a tall one in column left, shown A, B, A, C, tall,
// or reversed.
void DrawWarp(i32 left, bool reversed, f64 t, i32 X, i32 Y) {
    const Frame a{left, 64, 48, 48}, b{left, 112, 48, 48}, c{left, 160, 48, 48};
    const Frame tall{left, 208, 48, 104};
    const Frame order[5] = {a, b, a, c, tall};
    // Five steps of 40 ms fill the 200 ms lifetime. Reversing mirrors the index, so step 0 shows
    // the tall frame and step 4 shows A.
    i32 step = Step(t, {40, 80, 120, 160});
    if (reversed) step = 4 - step;
    const Frame& f = order[step];
    // The tall frame is 104 px high and the others 48, so each is raised by half its own height to
    // keep the same centre.
    Draw(PIC_SPRITES_2, f, X - 24, f.h == 104 ? Y - 52 : Y - 24);
}

// Thresholds usually split the lifetime evenly, and the last frame holds until UpdateEffects frees
// the entry. An entry may still be drawn with T equal to its lifetime, so the formulas have to
// hold at that value too.
void DrawEffect(const Effect& e) {
    const f64 t = e.elapsed;
    const i32 X = e.x, Y = e.y;
    const i32 d = Drift(t);
    switch (e.type) {
    case EFFECT_EXPLOSION: DrawCentred(PIC_EFFECT_1, Row32(0, 0, Step(t, {90, 180, 270})), X, Y); break;
    case EFFECT_EXPLOSION_B: DrawCentred(PIC_EFFECT_1, Row32(128, 0, Step(t, {90, 180, 270})), X, Y); break;
    case EFFECT_DEFEAT: DrawCentred(PIC_EFFECT_1, Row32(0, 32, Step(t, {60, 120, 180})), X, Y); break;
    case EFFECT_HIT: DrawCentred(PIC_EFFECT_1, Row32(128, 32, Step(t, {60, 120, 180})), X, Y); break;
    case EFFECT_SPARK: DrawCentred(PIC_EFFECT_1, Row32(0, 96, Step(t, {50, 100, 150})), X, Y); break;
    case EFFECT_HIT_B: DrawCentred(PIC_EFFECT_1, Row32(128, 96, Step(t, {60, 120, 180})), X, Y); break;
    case EFFECT_SHOT_POP: DrawCentred(PIC_EFFECT_1, Row32(0, 128, Step(t, {55, 110, 165})), X, Y); break;
    case EFFECT_ICE_POP: DrawCentred(PIC_EFFECT_1, Row32(0, 160, Cycle(t, 180, 45)), X, Y); break;
    case EFFECT_FLASH: {
        // The strip starts at its fourth column and ends on its first. Five thresholds give
        // indices 0 to 5.
        const i32 lefts[6] = {96, 128, 160, 192, 224, 0};
        DrawCentred(PIC_EFFECT_1, {lefts[Step(t, {50, 100, 150, 200, 250})], 160, 32, 32}, X, Y);
        break;
    }
    case EFFECT_PUFF:
        DrawBurst(PIC_EFFECT_1, Row32(0, 192, Cycle(t, 40, 10)), X, Y, i32(t / 5), i32(t / 7));
        break;
    case EFFECT_BUBBLE:
        // Runs through the strip from right to left: 224, 192, 160, 128.
        DrawCentred(PIC_EFFECT_1, {224 - 32 * Step(t, {60, 120, 180}), 192, 32, 32}, X, Y);
        break;
    case EFFECT_DUST:
        Draw(PIC_EFFECT_1, Row32(0, 224, Step(t, {60, 180, 300})), X - 16, Y - 16 - i32(t / 16));
        break;
    case EFFECT_LASER_SPARK: DrawCentred(PIC_EFFECT_1, Row32(128, 224, Step(t, {80, 160, 240})), X, Y); break;
    case EFFECT_JET: {
        const Frame frames[4] = {{0, 64, 16, 16}, {16, 64, 32, 16}, {48, 64, 48, 16}, {96, 64, 64, 16}};
        const i32 step = Step(t, {80, 160, 240});
        // Each frame is 16 px wider than the one before, so the left edge moves out 8 px per step
        // and the middle stays in place.
        Draw(PIC_EFFECT_2, frames[step], X - 7 - 8 * step, Y - 7);
        break;
    }
    case EFFECT_BLOCK_BREAK: {
        // Four fragments: the lower pair falls at once, the upper pair hops up to 66 px first.
        const Frame piece{0, 96, 16, 16};
        const i32 h = i32(t / 3.3);
        const i32 lowerY = Y + i32(t * t / 600);
        // 66.7 is about 200 * 200 / 600, which makes the hop start at offset 0. The pair peaks at
        // T = 200, is back at its start at T = 400 and has fallen 199 px below it at T = 600.
        const i32 upperY = Y + i32((t - 200) * (t - 200) / 600 - 66.7) - 16;
        Draw(PIC_EFFECT_2, piece, X - h - 16, lowerY);
        Draw(PIC_EFFECT_2, piece, X + h, lowerY);
        Draw(PIC_EFFECT_2, piece, X - h - 16, upperY);
        Draw(PIC_EFFECT_2, piece, X + h, upperY);
        break;
    }
    case EFFECT_REPEL_BONE: Draw(PIC_SPRITES_1, Row32(0, 0, Cycle(t, 40, 10)), X - d - 16, Y - d - 16); break;
    case EFFECT_REPEL_ENERGY_BALL: {
        // The middle column appears twice so that the cycle runs back and forth without a jump.
        const i32 lefts[4] = {138, 170, 202, 170};
        Draw(PIC_SPRITES_1, {lefts[Cycle(t, 40, 10)], 10, 12, 12}, X - d - 6, Y - d - 6);
        break;
    }
    case EFFECT_REPEL_GATLING: {
        const Frame frames[4] = {{235, 11, 10, 10}, {266, 10, 12, 12}, {297, 9, 14, 14}, {266, 10, 12, 12}};
        const Frame& f = frames[Cycle(t, 40, 10)];
        // The frames differ in size from 10 to 14 px; subtracting half of each keeps the shot from
        // wobbling around its path.
        Draw(PIC_SPRITES_1, f, X - d - f.w / 2, Y - d - f.h / 2);
        break;
    }
    case EFFECT_REPEL_STONE: Draw(PIC_SPRITES_1, {328, 7, 16, 19}, X - d - 8, Y - d - 10); break;
    case EFFECT_BOOMERANG:
        // Eight frames of 20 ms make one turn. The arc starts at offset 0, since 150 * 150 / 600
        // is 37.5, peaks at T = 150 and ends 300 px below the start at T = 600.
        Draw(PIC_SPRITES_1, {48 * Cycle(t, 160, 20), 32, 48, 48}, X - 24,
             Y + i32((t - 150) * (t - 150) / 600 - 37.5) - 24);
        break;
    // 137 is 125 plus half the frame's height of 24, so the label starts centred on the point and
    // ends 125 px higher.
    case EFFECT_ONE_UP: Draw(PIC_EFFECT_2, {0, 0, 32, 24}, X - 16, Y - Rise(t, 137)); break;
    case EFFECT_THREE_UP: Draw(PIC_EFFECT_2, {32, 0, 32, 24}, X - 16, Y - Rise(t, 137)); break;
    case EFFECT_HEAL:
    case EFFECT_BIG_HEAL: {
        const Frame f{224, 32 * Cycle(t, 40, 10), 32, 32};
        DrawBurst(PIC_EFFECT_2, f, X, Y, i32(t / 5), i32(t / 7));
        // The big version adds a faster outer ring to the same inner one: at T = 480 the straight
        // copies are 96 and 160 px out.
        if (e.type == EFFECT_BIG_HEAL) DrawBurst(PIC_EFFECT_2, f, X, Y, i32(t / 3), i32(t / 4.2));
        break;
    }
    case EFFECT_SHARD_POP: Draw(PIC_EFFECT_2, {3, 115, 10, 10}, X - d - 5, Y - d - 5); break;
    case EFFECT_SOUL:
        // The frame is 32 px high, hence 141 instead of 137 to start centred. It is drawn only in
        // frames whose phase is 1.
        if (g_framePhase == 1) Draw(PIC_SPRITES_1, {167, 448, 18, 32}, X - 9, Y - Rise(t, 141));
        break;
    // Both types show the same still frame; only their lifetimes in the table, 40 and 100 ms,
    // differ.
    case EFFECT_MUZZLE_FLASH_SHORT:
    case EFFECT_MUZZLE_FLASH: DrawCentred(PIC_EFFECT_1, {64, 96, 32, 32}, X, Y); break;
    case EFFECT_PLASMA:
        Draw(PIC_EFFECT_2, {160, 64 + 16 * Step(t, {50, 100, 150}), 64, 16}, X - 31, Y - 7);
        break;
    case EFFECT_WIDE_BURST: {
        const Frame frames[4] = {{0, 128, 32, 16}, {32, 128, 64, 16}, {0, 144, 96, 32}, {96, 144, 128, 32}};
        const Frame& f = frames[Step(t, {60, 120, 180})];
        Draw(PIC_EFFECT_2, f, X - f.w / 2, Y - f.h / 2);
        break;
    }
    case EFFECT_PUFF_LONG:
        Draw(PIC_EFFECT_1, Row32(0, 192, Cycle(t, 40, 10)), X - 16, Y + i32(t / 12) - 16);
        break;
    case EFFECT_BUBBLE_BURST: Draw(PIC_SPRITES_1, {416, 128, 32, 32}, X - d - 6, Y - d - 6); break;
    case EFFECT_DASH: {
        const Frame frames[3] = {{0, 208, 32, 16}, {32, 192, 64, 32}, {96, 176, 80, 48}};
        const i32 offsets[3][2] = {{16, 14}, {32, 28}, {48, 40}};
        const i32 step = Step(t, {60, 120});
        Draw(PIC_EFFECT_2, frames[step], X - offsets[step][0], Y - offsets[step][1]);
        break;
    }
    case EFFECT_GROUND_SHOCK: {
        // A column 8 px wide standing on the centre line: it grows to 64 px and shrinks again.
        const i32 g = t < 100 ? 14 + i32(t / 2) : t < 200 ? 64 : 14 + i32((300 - t) / 2);
        const i32 left = g_framePhase == 1 ? 128 : 136;
        // The height g serves both as the source height and as the lift above Y, so the foot stays
        // on the line while more of the picture's upper part comes into view.
        Draw(PIC_CHARSET_13, {left, 384, 8, g}, X - 4, Y - g);
        break;
    }
    case EFFECT_SNOW_CLOUD:
        if (g_framePhase == 1) Draw(PIC_SPRITES_1, {256, 288, 64, 32}, X - 32, Y - 16);
        break;
    case EFFECT_SIGNAL_POP: {
        const i32 lefts[6] = {0, 32, 64, 96, 64, 32};
        Draw(PIC_SPRITES_2, {lefts[Cycle(t, 60, 10)], 0, 32, 64}, X - d - 16, Y - d - 32);
        break;
    }
    case EFFECT_WARP_1A: DrawWarp(0, false, t, X, Y); break;
    case EFFECT_WARP_1B: DrawWarp(0, true, t, X, Y); break;
    case EFFECT_WARP_2A: DrawWarp(48, false, t, X, Y); break;
    case EFFECT_WARP_2B: DrawWarp(48, true, t, X, Y); break;
    case EFFECT_WARP_3A: DrawWarp(96, false, t, X, Y); break;
    case EFFECT_WARP_3B: DrawWarp(96, true, t, X, Y); break;
    case EFFECT_ICE_SPARKLE:
        Draw(PIC_EFFECT_2, Row32(0, 224, Step(t, {80, 160, 240})), X - 16, Y - 16 - i32(t / 16));
        break;
    case EFFECT_SHELL_BURST: Draw(PIC_SPRITES_2, {224, 0, 32, 32}, X - d - 8, Y - d - 8); break;
    case EFFECT_STAR_SPARKLE:
        Draw(PIC_EFFECT_2, {224, 128 + 32 * Cycle(t, 20, 5), 32, 32}, X - 16, Y + i32(t / 16) - 16);
        break;
    case EFFECT_MUZZLE_BLAST_A:
    case EFFECT_MUZZLE_BLAST_B: {
        // A hop that peaks 32 px up at T = 180, drifting right (A) or left (B).
        const i32 drift = e.type == EFFECT_MUZZLE_BLAST_A ? i32(t / 7) : -i32(t / 7);
        // 32.4 is 180 * 180 / 1000, so the hop starts at offset 0; at T = 500 the sprite is 70 px
        // below its start and 71 px to the side.
        Draw(PIC_SPRITES_2, Row32(256, 32, Cycle(t, 20, 5)), X + drift - 16,
             Y + i32((t - 180) * (t - 180) / 1000 - 32.4) - 16);
        break;
    }
    case EFFECT_SLASH_A:
        // Comes down from 750 px above the centre and arrives there at T = 500; the B type travels
        // the same distance upwards from the centre.
        Draw(PIC_CHARSET_18, {128, 256, 32, 48}, X - 16, Y - 24 - (750 - i32(1.5 * t)));
        break;
    case EFFECT_SLASH_B: Draw(PIC_CHARSET_18, {128, 256, 32, 48}, X - 16, Y - 24 - i32(1.5 * t)); break;
    case EFFECT_G_CHIP: {
        const i32 left = i32(g_clockTicks) % 4 < 2 ? 128 : 160;
        Draw(PIC_EFFECT_2, {left, 224, 32, 32}, X - 16, Y - Rise(t, 137));
        break;
    }
    case EFFECT_TOWER_PART: {
        // The four quarters fly in twice from 200 px out, then blink at rest.
        i32 s = 0;
        // Each flight closes the offset from 200 to 0 in 400 ms, and at T = 400 it jumps back to
        // 200 for the second one.
        if (t < 400) {
            s = i32((400 - t) / 2);
        } else if (t < 800) {
            s = i32((800 - t) / 2);
        } else if (i32(t) % 200 < 100) {
            break;
        }
        // With s at 0 the quarters stop 8 px from the centre lines, leaving a 16 px gap between
        // them.
        Draw(PIC_CHARSET_25, {128, 128, 32, 32}, X - 40 - s, Y - 40 - s);
        Draw(PIC_CHARSET_25, {160, 128, 32, 32}, X + 8 + s, Y - 40 - s);
        Draw(PIC_CHARSET_25, {128, 160, 32, 32}, X - 40 - s, Y + 8 + s);
        Draw(PIC_CHARSET_25, {160, 160, 32, 32}, X + 8 + s, Y + 8 + s);
        break;
    }
    case EFFECT_COLLAPSING_TILE:
        // Falls from rest with growing speed: 125 px at T = 250 and 500 px at T = 500.
        Draw(PIC_CHIPSET_1, {288, 352, 32, 32}, X - 16, Y + i32(t * t / 500) - 16);
        break;
    case EFFECT_NUBO_PAPA:
        if (i32(t) % 20 < 10) {
            // Two tiles side by side form a 64 x 32 picture standing on the point, with its bottom
            // edge at Y.
            Draw(PIC_CHARSET_30, {352, 160, 32, 32}, X - 32, Y - 32);
            Draw(PIC_CHARSET_30, {352, 192, 32, 32}, X, Y - 32);
        }
        break;
    default: break; // no drawing
    }
}

} // namespace

void SpawnEffect(EffectType type, i32 x, i32 y) {
    // The cursor is a global that other code can write, so it is brought back into range before it
    // is used as an index.
    if (g_effectCursor >= u32(EFFECT_RING_SIZE)) g_effectCursor = 0;
    Effect& e = g_effects[g_effectCursor];
    e.type = type;
    e.x = x;
    e.y = y;
    e.elapsed = 0;
    // A type without a table row keeps duration 0 and no sound, is not drawn, and is freed by the
    // first update that adds time. Type 0 also uses up an entry, replacing whatever was there and
    // leaving it free.
    e.duration = 0;
    if (const EffectKind* kind = KindOf(type)) {
        e.duration = kind->lifetimeMs;
        if (kind->sound != 0) PlaySoundBuffer(g_sounds[kind->sound]);
    }
    g_effectCursor = (g_effectCursor + 1) % EFFECT_RING_SIZE;
}

void UpdateEffects() {
    for (Effect& e : g_effects) {
        if (e.type == 0) continue;
        e.elapsed += 1000.0 * g_frameSeconds;
        // The comparison is strict, so an effect whose elapsed time equals its lifetime stays for
        // one more draw. Only the type is cleared; the other fields keep old values until the next
        // spawn overwrites them.
        if (e.elapsed > e.duration) e.type = 0;
    }
}

void DrawEffects() {
    // Goes by position in the ring and not by age, so after the cursor wraps a newer effect can be
    // drawn before an older one.
    for (const Effect& e : g_effects) {
        if (KindOf(e.type)) DrawEffect(e);
    }
}
