/*
 * Turns the built-in text pixel maps into Qt's icon and cursor. Both go the same way: the text is
 * looked up by name, read into a Pixmap of palette indexes and converted to an image. A width of 0
 * marks a picture that could not be read.
 */
#include "backends/qt/pictures.h"

#include <QImage>
#include <QPixmap>

#include <sstream>
#include <stdexcept>

#include "backends/qt/picture_texts.h"
#include "pixmap.h"

namespace ortelo::qt {

namespace {

// A picture that cannot be read leaves an empty image: the program runs on with the system's defaults.
Pixmap ReadPicture(std::string_view name) {
    std::istringstream in{std::string(PictureText(name))};
    try {
        return ReadPixmap(in, std::string(name));
    } catch (const std::runtime_error&) {
        return {};
    }
}

QImage ImageOf(const Pixmap& pixmap) {
    QImage image(pixmap.width, pixmap.height, QImage::Format_ARGB32);
    for (int y = 0; y < pixmap.height; ++y) {
        for (int x = 0; x < pixmap.width; ++x) {
            const int index = pixmap.At(x, y);
            // Tested before the palette is touched, because kTransparent is a marker and not an
            // index into it.
            if (index == kTransparent) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
            } else {
                const NamedColour& colour = kPalette[static_cast<std::size_t>(index)];
                image.setPixel(x, y, qRgb(colour.red, colour.green, colour.blue));
            }
        }
    }
    return image;
}

}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (const char* name : {"icon_32", "icon_16"}) {
        const Pixmap pixmap = ReadPicture(name);
        if (pixmap.width > 0) {
            icon.addPixmap(QPixmap::fromImage(ImageOf(pixmap)));
        }
    }
    return icon;
}

QCursor RotatePointer() {
    const Pixmap pixmap = ReadPicture("rotate_pointer");
    if (pixmap.width == 0) {
        return QCursor(Qt::ArrowCursor);
    }
    // Without a hot spot in the picture the top left corner is used; QCursor left to itself would
    // take the centre.
    const Point hotspot = pixmap.hotspot.value_or(Point{0, 0});
    return QCursor(QPixmap::fromImage(ImageOf(pixmap)), hotspot.x, hotspot.y);
}

}  // namespace ortelo::qt
