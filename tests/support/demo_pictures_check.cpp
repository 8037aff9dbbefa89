/*
 * Cuts each piece's frame out of its sheet, counts the pixels in the key colour, and compares the
 * frame with those of the pieces before it.
 */
#include "support/demo_pictures_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/harness.h"
#include "sys/bitmap.h"
#include "sys/surface.h"

namespace harness {

void ExpectShapesApart(const PicturePiece* begin, const PicturePiece* end, int minPainted) {
    const uint16_t key = SysRgb565(0, 0, 143);
    std::vector<std::vector<uint16_t>> seen;
    for (const PicturePiece* p = begin; p != end; ++p) {
        SysSurface* sheet = SysLoadBitmap(DemoDataFolder() + p->sheet);
        // A failed ASSERT leaves the function, so later pieces go unchecked, while a failed EXPECT
        // lets the loop go on.
        ASSERT_NE(sheet, nullptr) << p->sheet;
        ASSERT_GE(sheet->width, p->right) << p->sheet;
        ASSERT_GE(sheet->height, p->bottom) << p->sheet;
        std::vector<uint16_t> pixels;
        for (int y = p->top; y < p->bottom; ++y)
            for (int x = p->left; x < p->right; ++x) pixels.push_back(SysSurfaceRow(sheet, y)[x]);
        SysFreeSurface(sheet);
        const int area = (p->right - p->left) * (p->bottom - p->top);
        int clear = 0;
        for (uint16_t v : pixels) clear += v == key;
        EXPECT_GT(clear, area / 5) << p->what;
        // For a 32 x 32 frame and minPainted 30, the clear count must lie above 204 and below 716.
        EXPECT_LT(clear, area * (100 - minPainted) / 100) << p->what;
        for (const std::vector<uint16_t>& other : seen) EXPECT_NE(pixels, other) << p->what;
        seen.push_back(pixels);
    }
}

} // namespace harness
