#pragma once
// The ruler's face as a list of drawing calls in twips. Drawing records; the window draws the record's picture
// once into its backing store when the face changes, and an expose copies that store.

#include <QColor>
#include <QFont>
#include <QLine>
#include <QPainter>
#include <QSize>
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

    // Paints the picture, the marks over the face, on the window's background from its top-left corner.
    void Paint(QPainter& painter, const FacePicture& face, QSize size) const;

  private:
    int MeasuredPixels(std::string_view text) const override;
    // The label's text laid out once for the font, for every later face: a new face draws every label again.
    const QStaticText& Label(const FacePicture::Label& label) const;
    void DrawLines(QPainter& painter, const std::vector<FacePicture::Line>& lines, int pen) const;

    mutable std::unordered_map<std::string, QStaticText> labels_;
    mutable std::vector<QLine> batch_;
    QFont font_;
};

}  // namespace ortelo::qt
