// The desktop's font files as fontconfig knows them: where a face is, and whether the desktop
// already gives a face from a given file. The program registers its faces' files with Qt so that
// they are drawn whatever else the desktop holds; where fontconfig knows that file as the only
// face of its name, Qt draws the face from it anyway, and the registration (which reads every
// character the file holds) can be left out.
#pragma once

#include <string>

namespace vellorin::ui {

// A face by its family, bold or regular, upright or slanted, at normal width.
struct FaceName {
    const char* family;
    bool bold;
    bool italic;
};

// The file of `face` among the fonts of fontconfig's configuration (read already), wherever the
// distribution keeps it: a scalable file of that family, weight and slant at normal width, the
// newest version where there are several. Empty when there is none.
std::string desktopFaceFile(const FaceName& face);

// True when fontconfig's configuration (read already) holds `file` as a face of that name and no
// other file that could stand in for it: no other file of that family with the same weight,
// slant and width, nor one whose weight, slant or width it leaves open.
bool desktopHoldsOnlyFile(const FaceName& face, const char* file);

}  // namespace vellorin::ui
