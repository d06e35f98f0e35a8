/*
 * Asks fontconfig for the files it lists under a family and sifts them by weight, slant and width.
 * One function picks the file to load and takes only fonts that state the wanted weight and slant
 * outright; the other tells whether a given file stands alone and counts fonts that merely might
 * match. In doubt, therefore, a font is not picked, but it does count as a rival. Patterns, object
 * sets and font sets are freed by the unique_ptr deleters.
 */
#include "ui/desktop_face_file.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <memory>

namespace vellorin::ui {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* objects) const { FcObjectSetDestroy(objects); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};

// Whether `font`'s `object` is `wanted`, or not a plain number (left open, or a range as a
// variable font has), so that it may stand for `wanted`.
bool mayBe(FcPattern* font, const char* object, int wanted) {
    int value = 0;
    return FcPatternGetInteger(font, object, 0, &value) != FcResultMatch || value == wanted;
}

// The fonts fontconfig lists for `family`, with `objects`.
std::unique_ptr<FcFontSet, FontSetDeleter> fontsOf(const char* family, FcObjectSet* objects) {
    // The pattern names the family alone, so its fonts of every weight and slant come back for the
    // callers to filter.
    const std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    return std::unique_ptr<FcFontSet, FontSetDeleter>(FcFontList(nullptr, pattern.get(), objects));
}

// The strict counterpart of mayBe: a property that is absent or a range does not match.
bool is(FcPattern* font, const char* object, int wanted) {
    int value = 0;
    return FcPatternGetInteger(font, object, 0, &value) == FcResultMatch && value == wanted;
}

}  // namespace

std::string desktopFaceFile(const FaceName& face) {
    // FcFontList returns only the properties named here, so each one tested or read below has to
    // be in this list.
    const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(
        FC_FILE, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_SCALABLE, FC_FONTVERSION, nullptr));
    const auto fonts = fontsOf(face.family, objects.get());
    if (!fonts)
        return {};
    std::string best;
    // Below 0, so that a font without a version, which counts as 0, can still be chosen.
    int bestVersion = -1;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcBool scalable = FcFalse;
        FcChar8* path = nullptr;
        int version = 0;
        if (!is(font, FC_WEIGHT, face.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR) ||
            !is(font, FC_SLANT, face.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN) ||
            !mayBe(font, FC_WIDTH, FC_WIDTH_NORMAL) ||
            FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable ||
            FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch)
            continue;
        FcPatternGetInteger(font, FC_FONTVERSION, 0, &version);
        // On equal versions the font listed first stays.
        if (version > bestVersion) {
            bestVersion = version;
            // The path belongs to the font set, which is freed on return, so its text is copied.
            best = reinterpret_cast<const char*>(path);
        }
    }
    return best;
}

bool desktopHoldsOnlyFile(const FaceName& face, const char* file) {
    const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
        FcObjectSetBuild(FC_FILE, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr));
    const auto fonts = fontsOf(face.family, objects.get());
    if (!fonts)
        return false;
    const int weight = face.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    const int slant = face.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN;
    // Stays false when no listed font matches, so an unknown family does not pass as held.
    bool held = false;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        if (!mayBe(font, FC_WEIGHT, weight) || !mayBe(font, FC_SLANT, slant) ||
            !mayBe(font, FC_WIDTH, FC_WIDTH_NORMAL))
            continue;
        FcChar8* path = nullptr;
        // Paths are compared as text: the same file listed under another path counts as a
        // different one.
        if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch ||
            std::strcmp(reinterpret_cast<const char*>(path), file) != 0)
            return false;
        held = true;
    }
    return held;
}

}  // namespace vellorin::ui
