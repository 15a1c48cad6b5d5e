/*
 * Runs the ruler program on a fake platform whose canvas records drawing calls, turns that record
 * into pixel snapshots and paints them with Qt. Press, Move, Release and Key pass input to the
 * program and finish with MirrorWindows; a later Snapshot reads the recorded calls, the mark lines
 * and the window shape, and Paint draws the result without running the program again. Labels in a
 * snapshot are indices into texts kept by the DrawnFace that took it, so it must be painted by
 * that same object. A QApplication with a primary screen has to exist first, since the screen and
 * font are read during construction.
 */
#include "drawn_face.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "app/program.h"
#include "backends/fake/fake_platform.h"
#include "core/input.h"
#include "core/recording_canvas.h"
#include "core/window_shape.h"
#include "dialog/form2_layout.h"

namespace ortelo::bench {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kLabelPoints = 8;  // the face's designed label size, in the desktop's UI family
const QColor kMarkColour(255, 0, 0);

// The record of the face, its labels measured in the label font as the screen shows it.
class MeasuredCanvas : public RecordingCanvas {
  public:
    MeasuredCanvas(Single twipsPerPixelX, Single twipsPerPixelY, const QFont& font) : font_(font) {
        const QFontMetrics metrics(font_);
        std::array<int, 10> digitWidths{};
        for (int digit = 0; digit < 10; ++digit) {
            digitWidths[static_cast<std::size_t>(digit)] = metrics.horizontalAdvance(QChar(u'0' + digit));
        }
        SetMetrics(twipsPerPixelX, twipsPerPixelY, digitWidths, metrics.height());
    }

    using RecordingCanvas::Calls;
    using RecordingCanvas::TextOf;
    using RecordingCanvas::ToPixelsX;
    using RecordingCanvas::ToPixelsY;

  private:
    // Measures the whole string at once, so kerning counts, which a sum of digit widths would
    // miss. The length is passed along because a string_view need not end in a null.
    int MeasuredPixels(std::string_view text) const override {
        return QFontMetrics(font_).horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }

    QFont font_;
};

// Hands the program the measured canvas to draw on, which is where Snapshot later finds the calls.
class MeasuredPlatform : public FakePlatform {
  public:
    MeasuredPlatform(FakeScreen screen, const QFont& font)
        : FakePlatform(screen), measured(screen.twipsPerPixelX, screen.twipsPerPixelY, font) {}

    Canvas& RulerCanvas() override { return measured; }

    MeasuredCanvas measured;
};

FakeScreen PrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Twips per pixel come from the logical DPI of each axis: at 96 DPI, 1440 / 96 = 15.
    return {screen->geometry().width(), screen->geometry().height(),
            ToSingle(kTwipsPerInch / screen->logicalDotsPerInchX()),
            ToSingle(kTwipsPerInch / screen->logicalDotsPerInchY())};
}

QFont LabelFont() {
    QFont font(QApplication::font().family());
    font.setPointSizeF(kLabelPoints);
    return font;
}

// Ends the program instead of letting a coordinate wrap: pixel 40000 would otherwise turn into
// -25536 and draw a plausible but wrong line.
std::int16_t Narrow(int pixel) {
    if (pixel < std::numeric_limits<std::int16_t>::min() || pixel > std::numeric_limits<std::int16_t>::max()) {
        std::fprintf(stderr, "the face reaches pixel %d, beyond what a snapshot holds\n", pixel);
        std::exit(1);
    }
    return static_cast<std::int16_t>(pixel);
}

}  // namespace

void ReportLabels(const FaceSnapshot& face) {
    std::printf("labels %zu\n", face.labels.size());
    // Piped output is buffered, and x11_floor goes on into its event loop, so a reader would wait
    // for this line without the flush.
    std::fflush(stdout);
}

std::vector<std::pair<int, std::string>> FieldsOf(const QStringList& arguments) {
    std::vector<std::pair<int, std::string>> fields;
    // Stopping one short of the end keeps i + 1 valid, so a trailing "--set" with no value is
    // ignored.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--set") && arguments[i + 1].contains(u'=')) {
            const QString& field = arguments[++i];
            // Splits at the first equals sign, so "5=a=b" gives control 5 the text "a=b". An ID
            // that is not a number becomes 0.
            const qsizetype equals = field.indexOf(u'=');
            fields.emplace_back(field.left(equals).toInt(), field.mid(equals + 1).toStdString());
        }
    }
    return fields;
}

struct DrawnFace::Core {
    Core() : platform(PrimaryScreen(), LabelFont()), program(platform) {}

    Single X(int pixel) const { return ToSingle(pixel * static_cast<double>(platform.screen.twipsPerPixelX)); }
    Single Y(int pixel) const { return ToSingle(pixel * static_cast<double>(platform.screen.twipsPerPixelY)); }

    // Must stay declared before program, which is constructed from it and has to be destroyed
    // first.
    MeasuredPlatform platform;
    Program program;
    QFont font = LabelFont();
};

DrawnFace::DrawnFace(const std::vector<std::pair<int, std::string>>& fields) : core_(std::make_unique<Core>()) {
    Program& program = core_->program;
    program.Start();
    for (const auto& [control, text] : fields) {
        program.FieldEdited(control, text);
    }
    if (!fields.empty()) {
        program.Clicked(FormId::Dialog, kCommand2);
    }
    program.MirrorWindows();
}

// Defined here, where Core is complete, because unique_ptr needs the full type to delete it.
DrawnFace::~DrawnFace() = default;

FaceSnapshot DrawnFace::Snapshot() {
    const MeasuredCanvas& canvas = core_->platform.measured;
    FaceSnapshot face;
    // Pen width is running state: a PenWidth call holds for the lines recorded after it, and lines
    // before the first one get width 1.
    int pen = 1;
    for (const RecordingCanvas::Call& call : canvas.Calls()) {
        switch (call.kind) {
            case RecordingCanvas::Call::PenWidth:
                // Folds widths to 1 or 2, the two pens Paint has; a width of 5 is stored as 2.
                pen = call.pen >= 2 ? 2 : 1;
                break;
            case RecordingCanvas::Call::Line:
                face.strokes.push_back({Narrow(canvas.ToPixelsX(call.x1)), Narrow(canvas.ToPixelsY(call.y1)),
                                        Narrow(canvas.ToPixelsX(call.x2)), Narrow(canvas.ToPixelsY(call.y2)),
                                        static_cast<std::uint8_t>(pen)});
                break;
            case RecordingCanvas::Call::Print: {
                const std::string text(canvas.TextOf(call));
                // A repeated text keeps its first index: "1", "2", "1" give 0, 1, 0. Texts are
                // only appended, so indices in older snapshots stay valid.
                auto [found, added] = textIndex_.emplace(text, static_cast<std::uint32_t>(texts_.size()));
                if (added) {
                    QStaticText label(QString::fromStdString(text));
                    label.setTextFormat(Qt::PlainText);
                    // Laid out with the font Paint sets and no scaling; a different font or a
                    // scaling transform there would force a new layout.
                    label.prepare(QTransform(), core_->font);
                    texts_.push_back(std::move(label));
                }
                face.labels.push_back(
                    {Narrow(canvas.ToPixelsX(call.x1)), Narrow(canvas.ToPixelsY(call.y1)), found->second});
                break;
            }
        }
    }
    for (const LineControl& mark : core_->program.MarkLines()) {
        if (mark.visible) {
            face.marks.emplace_back(canvas.ToPixelsX(mark.x1), canvas.ToPixelsY(mark.y1), canvas.ToPixelsX(mark.x2),
                                    canvas.ToPixelsY(mark.y2));
        }
    }
    for (const PointL& corner : core_->platform.shape) {
        face.shape << QPoint(corner.x, corner.y);
    }
    const QRect corners = face.shape.boundingRect();
    // Grows the box on each side by the outline's reach, so that Paint's clip does not cut what is
    // drawn just outside the shape's corners.
    face.bounds = corners.adjusted(-kOutlineReach, -kOutlineReach, kOutlineReach, kOutlineReach);
    return face;
}

void DrawnFace::Press(QPoint at, int shift) {
    core_->program.PointerDown(kLeftButton, shift, core_->X(at.x()), core_->Y(at.y()));
    core_->program.MirrorWindows();
}

void DrawnFace::Move(QPoint at, int buttons, int shift) {
    core_->program.PointerMove(buttons, shift, core_->X(at.x()), core_->Y(at.y()));
    core_->program.MirrorWindows();
}

void DrawnFace::Release(QPoint at, int shift) {
    core_->program.PointerUp(kLeftButton, shift, core_->X(at.x()), core_->Y(at.y()));
    core_->program.MirrorWindows();
}

void DrawnFace::Key(bool down, int keyCode, int shift) {
    if (down) {
        core_->program.KeyDown(keyCode, shift);
    } else {
        core_->program.KeyUp(keyCode, shift);
    }
    core_->program.MirrorWindows();
}

void DrawnFace::Paint(QPainter& painter, const FaceSnapshot& face, QPoint offset, QPoint origin) const {
    const QPalette palette = QGuiApplication::palette();
    // Maps screen pixels to the window: with offset (30,0) and origin (100,50), face pixel
    // (120,60) lands at (50,10). The painter keeps this translation and the clip on return.
    painter.translate(offset - origin);
    const QRect area = face.bounds;
    // x11_floor's window is marked opaque, so Qt does not clear it beforehand; this fill removes
    // the previous face.
    painter.fillRect(area, palette.color(QPalette::Window));
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(core_->font);
    QPen pens[2] = {QPen(palette.color(QPalette::WindowText), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin),
                    QPen(palette.color(QPalette::WindowText), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)};
    // Zero matches no stored width, so the first stroke selects its pen. Stroke pens must be 1 or
    // 2, as Snapshot makes them, for the index below.
    int pen = 0;
    painter.setPen(pens[0]);
    for (const FaceSnapshot::Stroke& stroke : face.strokes) {
        if (stroke.pen != pen) {
            pen = stroke.pen;
            painter.setPen(pens[pen - 1]);
        }
        painter.drawLine(stroke.x1, stroke.y1, stroke.x2, stroke.y2);
    }
    // Text takes the colour of whichever pen the strokes left set; both pens share one colour, so
    // the order does not matter.
    for (const FaceSnapshot::Label& label : face.labels) {
        painter.drawStaticText(label.x, label.y, texts_[label.text]);
    }
    painter.setPen(QPen(kMarkColour, 1));
    for (const QLine& mark : face.marks) {
        painter.drawLine(mark);
    }
}

}  // namespace ortelo::bench
