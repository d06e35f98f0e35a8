// Writes the program's icon for the desktop's icon theme: one PNG per size and the scalable
// SVG, laid out as the hicolor theme wants them (<size>x<size>/apps/<name>.png and
// scalable/apps/<name>.svg) below the folder given. Run at build time; needs no display.
//
//   export_program_icon <folder> <name> <size>...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <cstdio>

#include "desktop/program_icon_svg.h"
#include "ui/program_icon.h"

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

bool writePng(const QString& folder, const QString& name, int size) {
    const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(folder).arg(size).arg(name);
    QDir().mkpath(QFileInfo(path).path());
    return vellorin::ui::programIconImage(size).save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <folder> <name> <size>...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0 || !writePng(folder, name, size)) {
            std::fprintf(stderr, "cannot write the %s px icon below %s\n", argv[i], argv[1]);
            return 1;
        }
    }
    const QString svg = QStringLiteral("%1/scalable/apps/%2.svg").arg(folder, name);
    if (!writeFile(svg, vellorin::desktop::programIconSvg())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg));
        return 1;
    }
    return 0;
}
