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
constexpr std::size_t kLabelsKept = 1024;  // beyond those of the face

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

const QStaticText& QtCanvas::Label(const FacePicture::Label& label) const {
    const std::string text(label.text, label.length);
    auto found = labels_.find(text);
    if (found == labels_.end()) {
        QStaticText laidOut(QString::fromStdString(text));
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font_);
        found = labels_.emplace(text, std::move(laidOut)).first;
    }
    return found->second;
}

void QtCanvas::DrawLines(QPainter& painter, const std::vector<FacePicture::Line>& lines, int pen) const {
    batch_.clear();
    for (const FacePicture::Line& line : lines) {
        if (line.pen == pen) {
            batch_.emplace_back(line.x1, line.y1, line.x2, line.y2);
        }
    }
    if (!batch_.empty()) {
        painter.drawLines(batch_.data(), static_cast<int>(batch_.size()));
    }
}

void QtCanvas::Paint(QPainter& painter, const FacePicture& face, QSize size) const {
    // Every label of the face stays laid out, however many it has; those of faces gone by go once they
    // outnumber it.
    if (labels_.size() > 2 * face.labels.size() + kLabelsKept) {
        labels_.clear();
    }
    const QPalette palette = QGuiApplication::palette();
    const QColor ink = palette.color(QPalette::WindowText);
    painter.fillRect(QRect(QPoint(0, 0), size), palette.color(QPalette::Window));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font_);
    // Flat ends: a tick ends where the core says, as a plain pen of 1 or 2 pixels draws it. The face has one
    // colour, so the order of its lines and labels changes no pixel.
    for (int width = 1; width <= 2; ++width) {
        painter.setPen(QPen(ink, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        DrawLines(painter, face.lines, width);
    }
    for (const FacePicture::Label& label : face.labels) {
        painter.drawStaticText(label.x, label.y, Label(label));
    }
    painter.setPen(QPen(kMarkColour, 1));
    DrawLines(painter, face.marks, 1);
}

}  // namespace ortelo::qt
