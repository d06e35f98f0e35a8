// A frame as Windows draws one: an etched border (a shadow line with a light line inside it)
// whose top edge runs through the middle of the caption's first line, with the caption on that
// edge near the left, on the frame's own ground. The border keeps to the frame's outer edge
// everywhere else, so the design positions of the controls inside, which are measured from the
// frame's outer top-left corner, never put a control on a border line.
//
// A frame without a caption draws its top edge at the same height as one with a caption. The
// caption is drawn in the frame's font and WindowText colour; set the controls' own fonts and
// colours on them if they should look otherwise.
#pragma once

#include <QGroupBox>

namespace vellorin::ui {

class WindowsFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit WindowsFrame(const QString& caption, QWidget* parent = nullptr);

    // The y of the top border line, in pixels from the frame's top.
    int borderTop() const;
    // Where the caption is drawn (empty without a caption).
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vellorin::ui
