#include "backends/qt/qt_canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QStaticText>
#include <QString>
#include <QTransform>

#include <array>

namespace ortelo::qt {

namespace {

const QColor kMarkColour(255, 0, 0);
constexpr double kLabelPoints = 8;
constexpr std::size_t kLabelsKept = 1024;

}  // namespace

QFont LabelFont(const QString& family) {
    QFont font(family);
    font.setPointSizeF(kLabelPoints);
    return font;
}

void QtCanvas::SetScale(Single twipsPerPixelX, Single twipsPerPixelY, const QFont& font) {
    font_ = font;
    const QFontMetrics metrics(font_);
    std::array<int, 10> digitWidths{};
    for (int digit = 0; digit < 10; ++digit) {
        digitWidths[static_cast<std::size_t>(digit)] = metrics.horizontalAdvance(QChar(u'0' + digit));
    }
    SetMetrics(twipsPerPixelX, twipsPerPixelY, digitWidths, metrics.height());
    labels_.clear();  // laid out for the font they were drawn in
}

int QtCanvas::MeasuredPixels(std::string_view text) const {
    return QFontMetrics(font_).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

const QStaticText& QtCanvas::Label(const Call& call) const {
    const std::string text(call.text, call.textLength);
    auto found = labels_.find(text);
    if (found == labels_.end()) {
        // A scale's labels are few; a cache grown past any scale's is from units and lengths gone by.
        if (labels_.size() >= kLabelsKept) {
            labels_.clear();
        }
        QStaticText label(QString::fromStdString(text));
        label.setTextFormat(Qt::PlainText);
        label.prepare(QTransform(), font_);
        found = labels_.emplace(text, std::move(label)).first;
    }
    return found->second;
}

void QtCanvas::Paint(QPainter& painter, const QRect& area, const std::vector<LineControl>& marks) const {
    if (area.isEmpty()) {
        return;
    }
    const QPalette palette = QGuiApplication::palette();
    const QColor ink = palette.color(QPalette::WindowText);
    painter.fillRect(area, palette.color(QPalette::Window));
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font_);
    // Flat ends: a tick ends where the core says, as a plain pen of 1 or 2 pixels draws it.
    QPen pen(ink, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    for (const Call& call : Calls()) {
        switch (call.kind) {
            case Call::PenWidth:
                pen.setWidth(call.pen >= 2 ? 2 : 1);
                painter.setPen(pen);
                break;
            case Call::Line:
                painter.drawLine(ToPixelsX(call.x1), ToPixelsY(call.y1), ToPixelsX(call.x2), ToPixelsY(call.y2));
                break;
            case Call::Print:
                painter.drawStaticText(ToPixelsX(call.x1), ToPixelsY(call.y1), Label(call));
                break;
        }
    }
    painter.setPen(QPen(kMarkColour, 1));
    for (const LineControl& mark : marks) {
        if (mark.visible) {
            painter.drawLine(ToPixelsX(mark.x1), ToPixelsY(mark.y1), ToPixelsX(mark.x2), ToPixelsY(mark.y2));
        }
    }
}

}  // namespace ortelo::qt
