// Writes the complete placeholder data set: pictures, sounds, music and stage files.
//   demo_data [--if-missing] <folder>
// With --if-missing nothing is done when <folder>/System exists. Files already there are kept.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "demo_files.h"
#include "demo_music.h"
#include "demo_pictures.h"
#include "demo_sounds.h"
#include "demo_stages.h"

// Exit status 0 means the set was written or the run was skipped, 1 that some file failed and 2
// that the arguments were wrong.
int main(int argc, char** argv) {
    bool ifMissing = false;
    bool usable = true;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        // An unknown option, a second folder or an empty argument ends in the usage message.
        if (std::strcmp(argv[i], "--if-missing") == 0)
            ifMissing = true;
        else if (folder.empty() && argv[i][0] != '-' && argv[i][0] != '\0')
            folder = argv[i];
        else
            usable = false;
    }
    if (!usable || folder.empty()) {
        std::fprintf(stderr, "usage: demo_data [--if-missing] <folder>\n");
        return 2;
    }
    // Without the slash, "data" + "System" would name dataSystem beside the folder. back() needs
    // the non-empty string checked above.
    if (folder.back() != '/') folder += '/';
    if (ifMissing && std::filesystem::exists(folder + "System")) return 0;

    WriteTally tally;
    WriteDemoPictures(folder, &tally);
    WriteDemoSounds(folder, &tally);
    WriteDemoMusic(folder, &tally);
    // The stage writer takes no tally, so its files are missing from the printed counts and its
    // result is tested apart.
    const bool stages = WriteDemoStages(folder);
    std::printf("demo_data: %d files written, %d already there kept, in %s\n", tally.written, tally.kept,
                folder.c_str());
    if (tally.failed || !stages) {
        std::fprintf(stderr, "demo_data: %d files could not be written%s\n", tally.failed,
                     stages ? "" : "; the stage files failed");
        return 1;
    }
    return 0;
}
