// Every picture a page of the encyclopedia draws shows a figure in the placeholder data: a shape
// standing on the see-through colour, never the plain numbered frame the sheets start as (which is
// see-through only in the one-pixel gap inside each frame's outline).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/asset_manifest.h"
#include "support/harness.h"
#include "sys/bitmap.h"
#include "sys/surface.h"
#include "view/encyclopedia_table.h"

namespace {

std::string SheetPath(PictureId pic) {
    for (const PictureFile& f : PICTURE_FILES)
        if (f.slot == pic) {
            std::string path = f.path;
            for (char& ch : path)
                if (ch == '\\') ch = '/';
            return harness::DemoDataFolder() + path;
        }
    return "";
}

TEST(DemoPagePictures, EveryEntryPictureIsAFigureOnTheSeeThroughColour) {
    const uint16_t key = SysRgb565(0, 0, 143);
    std::map<PictureId, SysSurface*> sheets;
    for (const EncyclopediaEntry& e : g_encyclopediaEntries) {
        ASSERT_GE(e.pictureCount, 1) << e.form;
        for (int k = 0; k < e.pictureCount; ++k) {
            const EntryPicture& p = e.pictures[k];
            const std::string what = "form " + std::to_string(e.form) + " picture " + std::to_string(k);
            SysSurface*& sheet = sheets[p.pic];
            if (!sheet) sheet = SysLoadBitmap(SheetPath(p.pic));
            ASSERT_NE(sheet, nullptr) << what;
            ASSERT_GE(sheet->width, p.right) << what;
            ASSERT_GE(sheet->height, p.bottom) << what;
            int clear = 0, shown = 0;
            for (int y = p.top; y < p.bottom; ++y)
                for (int x = p.left; x < p.right; ++x) {
                    // The plain frame is see-through only in the one-pixel gap inside each outline.
                    const bool gap = x % 32 == 1 || x % 32 == 30 || y % 32 == 1 || y % 32 == 30;
                    if (SysSurfaceRow(sheet, y)[x] == key)
                        clear += !gap;
                    else
                        ++shown;
                }
            // A few pixels of each: the see-through colour round a body.
            EXPECT_GE(clear, 8) << what;
            EXPECT_GE(shown, 8) << what;
        }
    }
    for (auto& [pic, sheet] : sheets) SysFreeSurface(sheet);
}

} // namespace
