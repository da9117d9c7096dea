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

    /// The installed face that the system gives text which names no font, where it has one.
    LocatedFace searchSansSerif();

private:
    bool tryResource(const std::string& name, int index, FontSearch& search) const;
    bool tryFile(const std::string& path, int index, FontSearch& search) const;
    bool tryDirectories(const std::string& name, int index, FontSearch& search) const;
    bool tryInstalled(const FontSpec& spec, FontSearch& search);

    FreeTypeLibrary library_;
    std::vector<std::string> directories_;
    bool hasWindowsFolder_;
    InstalledFonts installedFonts_;
};

}  // namespace qlx
