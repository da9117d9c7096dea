#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qlx {

/// What the surroundings of the process say about the places of fonts.
struct FontEnvironment {
    std::string fontPath;  ///< The variable FONTPATH.
    std::string systemRoot;
    std::string windowsDirectory;
    std::vector<std::string> installedFontDirectories;  ///< Those of a system that has others than the Windows ones.
    std::string extraPath;

    static FontEnvironment current();
};

/// Each name is empty, for the working directory, or ends in a separator.
struct FontDirectories {
    std::vector<std::string> searched;  ///< Tried in order for a font's file name.
    std::vector<std::string> system;    ///< Where the files of installed fonts are looked for.
    /// Whether the system has a Windows directory, whose font folder holds the fonts that Windows ships.
    bool hasWindowsFolder = false;
};

/// `searchPath` lists directories separated by ";". "%PATH%" in it, or an empty one, stands for the defaults.
FontDirectories makeFontDirectories(std::string_view searchPath, const FontEnvironment& environment);

}  // namespace qlx
