#pragma once

#include <string>
#include <vector>

#include "engine/text/font/font_directories.h"
#include "engine/text/font/font_spec.h"
#include "engine/text/font/freetype_face.h"
#include "engine/text/font/installed_fonts.h"

namespace qlx {

/// The outcome of a search for a font.
struct FontSearch {
    LocatedFace found;
    bool installed = false;  ///< Found as an installed font, whose face depends on the style asked for.
    std::string log;         ///< One line for each attempt.
};

/// Finds the face behind a font name: a resource, a file in the font directories, or an installed font. It does not
/// cache what it finds, and must outlive the faces.
class FontLocator {
public:
    explicit FontLocator(FontDirectories directories);

    FontSearch search(const FontSpec& spec);

private:
    bool tryResource(const std::string& name, int index, FontSearch& search) const;
    bool tryFile(const std::string& path, int index, FontSearch& search) const;
    bool tryDirectories(const std::string& name, int index, FontSearch& search) const;
    bool tryInstalled(const std::string& name, int styleFlags, FontSearch& search);

    FreeTypeLibrary library_;
    std::vector<std::string> directories_;
    InstalledFonts installedFonts_;
};

}  // namespace qlx
