/*
 * Measures the screens Qt knows in pixels from the primary's corner, scales them to twips and
 * hands the complete list to BoundMonitors last. QtPlatform::ReadScreenScale takes an empty list
 * as its cue to fall back on Platform::Screens().
 */
#include "backends/qt/screens.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/screen_layout.h"

namespace ortelo::qt {

VirtualScreen ReadScreens(Single twipsPerPixelX, Single twipsPerPixelY) {
    VirtualScreen screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) {
        return screens;
    }
    const QPoint origin = primary->geometry().topLeft();
    const double x = twipsPerPixelX;
    const double y = twipsPerPixelY;
    const Single dpi = ToSingle(primary->logicalDotsPerInchX());
    for (const QScreen* screen : QGuiApplication::screens()) {
        // A monitor left of the primary gets a negative place: with the primary at 1920, one at 0
        // lands at -1920 pixels, or -28800 twips at 15 a pixel.
        const QRect pixels = screen->geometry().translated(-origin);
        const ScreenRect place{ToSingle(pixels.x() * x), ToSingle(pixels.y() * y), ToSingle(pixels.width() * x),
                               ToSingle(pixels.height() * y)};
        const QSizeF size = screen->physicalSize();
        Monitor described{place, pixels.width(), pixels.height(), dpi};
        described.widthMillimetres = ToLong(size.width());
        described.heightMillimetres = ToLong(size.height());
        if (screen == primary) {
            screens.monitors.insert(screens.monitors.begin(), described);
        } else {
            screens.monitors.push_back(described);
        }
    }
    BoundMonitors(screens);
    return screens;
}

}  // namespace ortelo::qt
