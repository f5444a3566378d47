// The body-parts lesson's face, drawn part by part: the face without one of
// its parts differs from the whole face just where that part shows, which is
// where the lesson's marker of the part belongs.
#pragma once

#include <QImage>

#include <string>

namespace art {

// Paints the face onto `canvas` (white, the colour its screen keys out),
// scaled from its own 350 by 371; `omitted` names a part left out ("hair",
// "ear", "nose", "eyebrow", "eye" or "mouth", as the part pictures are named),
// empty for the whole face.
void drawFace(QImage& canvas, const std::string& omitted = "");

}  // namespace art
