// The faces the program's windows are drawn in, whatever the desktop has installed.
//
// The windows are laid out for MS Sans Serif at 8 points. The program draws them in Liberation
// Sans, a face with Arial's widths that is as wide as MS Sans Serif within a few per cent and has
// a true bold, scalable to any screen (Debian package fonts-liberation2). The greeting's Verdana
// is drawn in DejaVu Sans, Verdana's wide cut (fonts-dejavu-core). Each face's file is found
// through fontconfig by its family and style, wherever the distribution keeps it, or else in its
// Debian package's folder (a desktop whose configuration leaves the face out), and loaded into the
// program itself, so fontconfig's choice of faces and the other fonts on the desktop do not change
// what is drawn. When a file is missing the windows fall back to faces of the same widths that
// fontconfig knows of, or to its sans-serif face, and the program says once on standard error
// which package is missing.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vellorin::ui {

// The family the windows are designed for and the family that stands in for the greeting's
// Verdana, as loaded from their packages.
inline constexpr const char* kDesignFamily = "Liberation Sans";
inline constexpr const char* kGreetingFamily = "DejaVu Sans";

// Loads the program's faces; later calls do nothing. Needs the
// QGuiApplication. The font functions below call it themselves.
void loadProgramFonts();

// For a start with the greeting: until loadProgramFonts() is called, the font functions below
// load only the faces the greeting is drawn in (the design face's regular weight and the
// greeting's face), so the greeting is shown sooner. The start-up calls loadProgramFonts() before
// any other window is built; a font made bold meanwhile is not drawn in the program's own face.
void loadGreetingFacesFirst();

// The font files the program loaded its faces from.
QStringList programFontFiles();

// Empty when the program's faces are loaded; else what is missing, in one sentence that names the
// Debian package.
QString missingFontReport();

// The design face at `pointSize`, regular weight.
QFont designFont(double pointSize);

// designFont at 8.25 points: the auxiliary windows' size.
QFont dialogFont();

// The greeting's face (Verdana in the design) at `pointSize`, bold.
QFont greetingFont(double pointSize);

}  // namespace vellorin::ui
