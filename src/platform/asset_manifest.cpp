#include "platform/asset_manifest.h"

#include <string>

#include "platform/app_shell.h"
#include "platform/display.h"
#include "platform/sound.h"

void LoadAllAssets() {
    // No result is looked at: a file that fails leaves its slot empty and loading goes on.
    for (const PictureFile& picture : PICTURE_FILES) {
        const std::string path = DataPath(picture.path);
        LoadPicture(&g_pictures[picture.slot], path.c_str());
        SetPictureColorKey(&g_pictures[picture.slot], PICTURE_COLOR_KEY);
    }
    for (int id = 1; id < SOUND_FILE_COUNT; ++id) {
        const std::string path = DataPath(SOUND_FILES[id]);
        LoadSound(&g_sounds[id], path.c_str());
    }
}
