#include "backends/qt/screens.h"

#include <QGuiApplication>
#include <QScreen>

#include "backends/qt/output_edid.h"
#include "core/edid.h"
#include "core/screen_layout.h"

namespace ortelo::qt {

namespace {

// The size in the EDID of the screen's output, where the X server holds one; else what Qt reports, which on
// X11 is what the server made of the same EDID or of its DPI, and elsewhere the compositor's.
PhysicalSize SizeOf(const QScreen& screen, const std::map<std::string, std::vector<unsigned char>>& edids) {
    const auto edid = edids.find(screen.name().toStdString());
    if (edid != edids.end()) {
        return EdidPhysicalSize(edid->second.data(), edid->second.size());
    }
    const QSizeF size = screen.physicalSize();
    return {ToLong(size.width()), ToLong(size.height())};
}

}  // namespace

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
    const std::map<std::string, std::vector<unsigned char>> edids = OutputEdids();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect pixels = screen->geometry().translated(-origin);
        const ScreenRect place{ToSingle(pixels.x() * x), ToSingle(pixels.y() * y), ToSingle(pixels.width() * x),
                               ToSingle(pixels.height() * y)};
        const PhysicalSize size = SizeOf(*screen, edids);
        Monitor described{place, pixels.width(), pixels.height(), dpi};
        described.widthMillimetres = size.widthMillimetres;
        described.heightMillimetres = size.heightMillimetres;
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
