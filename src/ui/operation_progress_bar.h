// How far a running backup or restore is, for the eye and for screen readers.
//
// A thin bar in the strip that the actions frame leaves free between the action button and
// "&Exit", as wide as both: it moves no control and changes no caption. It is hidden while no
// operation copies, so the window looks as it always did then. While files are copied it shows
// the share done (files and bytes of the totals measured before the first file); while the
// share cannot be told (the set's folders being made, the final flush) a short block slides to
// and fro in it. (The style's own busy bar would fill the thin bar whole, its stripes hardly
// seen: the user could not tell a flush that runs from a bar that stopped at its end.)
// Screen readers find it as "Copy progress" with its value and a description such as
// "120 of 400 files, 3.1 MB of 8.0 MB".
#pragma once

#include <QProgressBar>
#include <QTimer>

#include "engine/operation_progress.h"

namespace vellorin::ui {

class OperationProgressBar : public QProgressBar {
    Q_OBJECT
public:
    // Places the bar in `actionsFrame`, hidden.
    OperationProgressBar(QWidget& actionsFrame, const OperationProgress& progress);

    // Shown and following the progress while `running`; hidden otherwise.
    void follow(bool running);

    // Reads the progress now and shows it.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool busy() const { return minimum() == 0 && maximum() == 0; }

    const OperationProgress& progress_;
    QTimer clock_;
    int busyStep_ = 0;  // where the sliding block is: counts refreshes while busy
};

}  // namespace vellorin::ui
