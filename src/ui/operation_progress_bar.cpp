#include "ui/operation_progress_bar.h"

#include <QLocale>

#include "ui/twip_geometry.h"

namespace vellorin::ui {

namespace {

// Often enough to look smooth, seldom enough to cost nothing.
constexpr int kRefreshMilliseconds = 50;

QString sizeText(std::uint64_t bytes) {
    return QLocale::c().formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeSIFormat);
}

QString description(const OperationProgress::Snapshot& now) {
    switch (now.phase) {
        case OperationProgress::Phase::Copying:
            return OperationProgressBar::tr("%1 of %2 files, %3 of %4")
                .arg(now.filesDone)
                .arg(now.filesTotal)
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
        setRange(0, 0);  // a busy bar: the style keeps it moving
    } else {
        setRange(0, 1000);
        setValue(permille);
    }
    setAccessibleDescription(description(now));
}

}  // namespace vellorin::ui
