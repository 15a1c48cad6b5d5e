#pragma once
// The ruler's face as a list of drawing calls in twips. Drawing records; a paint replays the record onto the
// window's back buffer, which Qt then shows at once, so nothing flickers and a move that both reshapes and
// redraws the window paints it only once.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QStaticText>

#include <string>
#include <unordered_map>
#include <vector>

#include "core/forms.h"
#include "core/platform.h"
#include "core/recording_canvas.h"

namespace ortelo::qt {

// The labels' font: the desktop's UI family at the size the face is designed for.
QFont LabelFont(const QString& family);

class QtCanvas : public RecordingCanvas {
  public:
    // A new pixel size or font: the label metrics are measured again.
    void SetScale(Single twipsPerPixelX, Single twipsPerPixelY, const QFont& font);

    // Paints the record, and the visible mark lines over it, into the part `area` (pixels) of the window.
    void Paint(QPainter& painter, const QRect& area, const std::vector<LineControl>& marks) const;

  private:
    int MeasuredPixels(std::string_view text) const override;
    // The label's text laid out once for the font, for every later paint: a move paints every label again.
    const QStaticText& Label(const Call& call) const;

    mutable std::unordered_map<std::string, QStaticText> labels_;
    QFont font_;
};

}  // namespace ortelo::qt
