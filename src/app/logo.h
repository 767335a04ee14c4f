#pragma once

#include "state/programfolder.h"

#include <QIcon>
#include <QPixmap>

namespace velto::app {

// The logo picture: logo.bmp of the program folder when the installation
// puts one there (a picture in a regular file within the pictures' bound,
// reports/engine/boundedfile.h), otherwise the program's own logo, drawn (99 x 29
// pixels).
QPixmap logoPicture(const QString &folder = programFolder());

// Frame n (0 to 9) of the logo animation, 99 x 29 pixels: the program's own
// logo with a shine that crosses it from frame 0 to frame 9. These are the
// about window's frames; the main window's logo shows them too once they
// are handed over with setLogoFrameSource(&logoFrameImage).
QPixmap logoFrameImage(int frame);

// The program's icon: the logo's badge with its initial, drawn.
QIcon programIcon();

} // namespace velto::app
