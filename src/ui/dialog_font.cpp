#include "ui/dialog_font.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <iostream>
#include <string>

#include "ui/desktop_face_file.h"
#include "ui/font_configuration.h"

namespace vellorin::ui {

namespace {

// One face: where its Debian package keeps its file, the face it holds, where an older package
// keeps the same face, and whether the greeting is drawn in it.
struct FaceFile {
    const char* path;
    const char* package;
    FaceName face;
    const char* olderPath;
    bool greeting;
};

constexpr FaceFile kFaceFiles[] = {
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
     "fonts-liberation2",
     {kDesignFamily, false, false},
     "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
     true},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
     "fonts-liberation2",
     {kDesignFamily, true, false},
     "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
     false},
    // The banner's slanted letters.
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf",
     "fonts-liberation2",
     {kDesignFamily, true, true},
     "/usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf",
     false},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
     "fonts-dejavu-core",
     {kGreetingFamily, true, false},
     nullptr,
     true},
};

// How far the faces are loaded.
struct Loading {
    bool greetingFirst = false;  // the font functions load only the greeting's faces for now
    bool greetingLoaded = false;
    bool allLoaded = false;
    QStringList missing;  // the packages of the faces that could not be loaded
};

Loading& loading() {
    static Loading state;
    return state;
}

QStringList& loadedFiles() {
    static QStringList files;
    return files;
}

QString& missingReport() {
    static QString report;
    return report;
}

// Registers `path`, which holds `face`, with Qt, unless the desktop's fonts draw that face from
// that very file already.
bool load(const FaceName& face, const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (path.empty() || !QFileInfo::exists(file))
        return false;
    if (!desktopHoldsOnlyFile(face, path.c_str()) && QFontDatabase::addApplicationFont(file) < 0)
        return false;
    loadedFiles() << file;
    return true;
}

// Where fontconfig finds the face, else where its Debian package (or an older one) keeps it: a
// desktop whose configuration leaves the face out still has the file.
bool loadFace(const FaceFile& face) {
    return load(face.face, desktopFaceFile(face.face)) || load(face.face, face.path) ||
           (face.olderPath != nullptr && load(face.face, face.olderPath));
}

// Same widths as the design face: what fontconfig may offer when the files are not there.
QStringList designFamilies() {
    return {QString::fromLatin1(kDesignFamily),
            QStringLiteral("Arimo"),
            QStringLiteral("Arial"),
            QStringLiteral("Microsoft Sans Serif"),
            QStringLiteral("MS Sans Serif"),
            QStringLiteral("Nimbus Sans"),
            QStringLiteral("Helvetica")};
}

// Hinting only across the lines, as the program asks for it, so a desktop's hinting settings
// do not round the widths of the letters differently.
QFont face(const QStringList& families, double pointSize) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPointSizeF(pointSize);
    return font;
}

// Loads the faces the greeting is drawn in, or the others.
void loadFaces(bool greeting) {
    for (const FaceFile& face : kFaceFiles) {
        if (face.greeting != greeting)
            continue;
        const QString package = QCoreApplication::translate("DialogFont", "Debian package %1 (%2)")
                                    .arg(QString::fromLatin1(face.package),
                                         QFileInfo(QString::fromLatin1(face.path)).path());
        if (!loadFace(face) && !loading().missing.contains(package))
            loading().missing << package;
    }
}

void loadGreetingFaces() {
    if (loading().greetingLoaded || QGuiApplication::instance() == nullptr)
        return;
    loading().greetingLoaded = true;
    // Where the desktop has faces of the same names, the faces registered last are drawn: let Qt
    // list the desktop's fonts first, from the configuration read ahead when that was started.
    waitForFontConfiguration();
    QFontDatabase::families();
    loadFaces(true);
}

// The faces a font function needs: all of them, or the greeting's while they come first.
void loadFacesInUse() {
    if (loading().greetingFirst)
        loadGreetingFaces();
    else
        loadProgramFonts();
}

}  // namespace

void loadGreetingFacesFirst() {
    loading().greetingFirst = true;
}

void loadProgramFonts() {
    if (loading().allLoaded || QGuiApplication::instance() == nullptr)
        return;
    loadGreetingFaces();
    loading().allLoaded = true;
    loading().greetingFirst = false;
    loadFaces(false);
    if (loading().missing.isEmpty())
        return;
    missingReport() =
        QCoreApplication::translate(
            "DialogFont",
            "Vellorin: fonts missing, from the %1. The windows fall back to the desktop's "
            "fonts, and some captions may not fit; install the package to mend it.")
            .arg(loading().missing.join(QStringLiteral(", ")));
    std::cerr << missingReport().toStdString() << '\n';
}

QStringList programFontFiles() {
    loadProgramFonts();
    return loadedFiles();
}

QString missingFontReport() {
    loadProgramFonts();
    return missingReport();
}

QFont designFont(double pointSize) {
    loadFacesInUse();
    QFont font = face(designFamilies(), pointSize);
    font.setBold(false);
    return font;
}

QFont dialogFont() {
    return designFont(8.25);
}

QFont greetingFont(double pointSize) {
    loadFacesInUse();
    QFont font = face({QString::fromLatin1(kGreetingFamily), QStringLiteral("Verdana"),
                       QStringLiteral("Bitstream Vera Sans")},
                      pointSize);
    font.setBold(true);
    return font;
}

}  // namespace vellorin::ui
