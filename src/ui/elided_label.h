// A label for a folder's path on one line (the new-folder dialog's current folder): a path
// longer than the label is drawn with its middle left out ("C:\Program Files\…\Backup"), so both
// the drive and the last folder show, and the whole path is its tool tip. The label's text stays
// the whole path.
#pragma once

#include <QLabel>

namespace vellorin::ui {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as drawn: the whole text when it fits, else its start and end around an ellipsis.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vellorin::ui
