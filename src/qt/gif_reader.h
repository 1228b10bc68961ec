#pragma once

#include <QImage>
#include <QString>

namespace quillon {

// Reads the first frame of a GIF file with giflib, not Qt's image plugins, so the program's own
// pictures can decode on any thread, even before the application object exists. A file that is
// missing or malformed gives a null image.
QImage ReadGif(const QString& path);

} // namespace quillon
