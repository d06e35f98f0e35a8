/*
 * Lists one family's fonts through fontconfig and goes through them to learn whether a given file
 * is the sole candidate for a face. The pattern, object set and font set are each held by a
 * unique_ptr, so every return frees them.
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

}  // namespace

bool desktopHoldsOnlyFile(const FaceName& face, const char* file) {
    const std::unique_ptr<FcPattern, PatternDeleter> family(FcPatternCreate());
    FcPatternAddString(family.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family));
    // The listed fonts carry only the properties named here, so whatever the loop below reads must
    // be in this list.
    const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
        FcObjectSetBuild(FC_FILE, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr));
    const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
        FcFontList(nullptr, family.get(), objects.get()));
    if (!fonts)
        return false;
    const int weight = face.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    const int slant = face.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN;
    bool held = false;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        if (!mayBe(font, FC_WEIGHT, weight) || !mayBe(font, FC_SLANT, slant) ||
            !mayBe(font, FC_WIDTH, FC_WIDTH_NORMAL))
            continue;
        // Points into the font's pattern, which keeps ownership; it must not be freed.
        FcChar8* path = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch ||
            std::strcmp(reinterpret_cast<const char*>(path), file) != 0)
            return false;
        // The search goes on, because a later candidate from another file still turns the answer
        // to false. The same file listed twice does no harm, and with no candidate at all the
        // answer stays false.
        held = true;
    }
    return held;
}

}  // namespace vellorin::ui
