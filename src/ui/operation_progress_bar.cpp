#include "ui/operation_progress_bar.h"

#include <QLocale>
#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include "ui/twip_geometry.h"

namespace vellorin::ui {

namespace {

// Often enough to look smooth, seldom enough to cost nothing.
constexpr int kRefreshMilliseconds = 50;

// The sliding block: a fifth of the bar, across it and back in three seconds.
constexpr int kBusyBlockShare = 5;
constexpr int kBusyStepsAcross = 30;

// Where the block starts at `step`, for a bar `width` wide.
int busyBlockLeft(int step, int width) {
    const int travel = width - width / kBusyBlockShare;
    const int phase = step % (2 * kBusyStepsAcross);
    const int along = phase < kBusyStepsAcross ? phase : 2 * kBusyStepsAcross - phase;
    return travel * along / kBusyStepsAcross;
}

QString sizeText(std::uint64_t bytes) {
    return QLocale::c().formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeSIFormat);
}

QString description(const OperationProgress::Snapshot& now) {
    switch (now.phase) {
        case OperationProgress::Phase::Copying:
            return OperationProgressBar::tr("%1 of %n file(s), %2 of %3", nullptr,
                                            static_cast<int>(now.filesTotal))
                .arg(now.filesDone)
                .arg(sizeText(now.bytesDone), sizeText(now.bytesTotal));
        case OperationProgress::Phase::Flushing:
            return OperationProgressBar::tr("Writing everything to the disk");
        case OperationProgress::Phase::Preparing:
        case OperationProgress::Phase::Idle:
            break;
    }
    return OperationProgressBar::tr("Preparing");
}

}  // namespace

OperationProgressBar::OperationProgressBar(QWidget& actionsFrame, const OperationProgress& progress)
    : QProgressBar(&actionsFrame), progress_(progress) {
    setObjectName("OperationProgress");
    setAccessibleName(tr("Copy progress"));
    setTextVisible(false);
    setRange(0, 1000);
    // Between the action button (ends at 975) and Exit (starts at 1080), a pixel clear of each.
    placeAt(*this, 120, 990, 3015, 75);
    hide();
    clock_.setInterval(kRefreshMilliseconds);
    connect(&clock_, &QTimer::timeout, this, &OperationProgressBar::refresh);
}

void OperationProgressBar::follow(bool running) {
    if (running == clock_.isActive())
        return;
    if (running) {
        refresh();
        show();
        clock_.start();
    } else {
        clock_.stop();
        hide();
        reset();
    }
}

void OperationProgressBar::refresh() {
    const OperationProgress::Snapshot now = progress_.snapshot();
    const int permille = now.permille();
    if (permille < 0) {
        busyStep_ = busy() ? busyStep_ + 1 : 0;
        setRange(0, 0);
        update();
    } else {
        setRange(0, 1000);
        setValue(permille);
    }
    setAccessibleDescription(description(now));
}

void OperationProgressBar::paintEvent(QPaintEvent* event) {
    if (!busy()) {
        QProgressBar::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_ProgressBarGroove, option);
    // The block is drawn as the style draws a full bar, in the block's place.
    const QRect groove = style()->subElementRect(QStyle::SE_ProgressBarContents, &option, this);
    option.minimum = 0;
    option.maximum = 1;
    option.progress = 1;
    option.rect = QRect(groove.left() + busyBlockLeft(busyStep_, groove.width()), groove.top(),
                        groove.width() / kBusyBlockShare, groove.height());
    painter.drawControl(QStyle::CE_ProgressBarContents, option);
}

}  // namespace vellorin::ui
