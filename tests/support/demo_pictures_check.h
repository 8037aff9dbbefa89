// Checks on the placeholder pictures: the pieces of a set, read from the demo data where the game
// draws them, are shapes standing on the see-through colour and no two look the same.
#pragma once

namespace harness {

struct PicturePiece {
    const char* what;
    const char* sheet;            // the file under the data folder, e.g. "CharSet/0000000006.bmp"
    int left, top, right, bottom; // where the game draws it from
};

// Every piece is a shape with room around it (more than a fifth of its frame see-through, so not an
// unpainted cell), covers at least `minPainted` percent of its frame (so not a blank frame), and
// no two pieces of the set are alike. Failures are reported with the piece's name.
void ExpectShapesApart(const PicturePiece* begin, const PicturePiece* end, int minPainted);

} // namespace harness
