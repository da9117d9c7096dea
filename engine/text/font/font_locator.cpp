/*
 * Turns a font name into an opened FreeType face, trying sources in an order that the form of the
 * name decides. A resource or a full path gets a single attempt without fallback; other names go
 * through both the font directories and the installed fonts until one opens. The attempts share
 * one `FontSearch`, which gathers their log lines and takes the face that opened.
 */
#include "engine/text/font/font_locator.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/base/number_text.h"
#include "engine/base/resources.h"
#include "engine/text/font/windows_font_files.h"

namespace qlx {
namespace {

bool isFullPath(std::string_view name) {
    // A slash, backslash or at sign counts only as the first character, a colon anywhere:
    // "C:\a.ttf" is a full path, "sub/a.ttf" is not and is looked up in the directories.
    return name.find_first_of("/@\\") == 0 || name.find(':') != name.npos;
}

bool accept(std::unique_ptr<FreeTypeFace> face, const std::string& name, FontSearch& search) {
    // A face that failed to open is dropped here, before anything but its error is asked of it,
    // and `search.found` stays as it was.
    if (face->error() != 0) {
        search.log += "Error loading " + name + "[FT err code = " + NumberText::integer(face->error()).str() + "]\n";
        return false;
    }
    search.log += "Successfully opened " + name + "\n";
    search.found = {std::move(face), name};
    return true;
}

}  // namespace

// `library_` is declared first, so it exists before `installedFonts_` receives it and is destroyed
// after it.
FontLocator::FontLocator(FontDirectories directories)
    : directories_(std::move(directories.searched)),
      hasWindowsFolder_(directories.hasWindowsFolder),
      installedFonts_(library_, std::move(directories.system)) {}

FontSearch FontLocator::search(const FontSpec& spec) {
    const std::string name(spec.name);
    FontSearch search;
    if (resourceIdOf(name.c_str())) {
        tryResource(name, spec.index, search);
    } else if (isFullPath(name)) {
        tryFile(name, spec.index, search);
    } else if (name.find('.') != name.npos) {
        // A dot suggests a file name, so "arial.ttf" tries the directories first, while "Arial"
        // tries the installed fonts first.
        if (!tryDirectories(name, spec.index, search)) tryInstalled(spec, search);
    } else {
        if (!tryInstalled(spec, search)) tryDirectories(name, spec.index, search);
    }
    return search;
}

LocatedFace FontLocator::searchSansSerif() {
    return installedFonts_.openSansSerif();
}

bool FontLocator::tryResource(const std::string& name, int index, FontSearch& search) const {
    // The bytes are shared with the face because FreeType reads from this memory for as long as
    // the face is open, without copying it.
    const auto data = std::make_shared<const std::vector<uint8_t>>(loadResourceData(resourceIdOf(name.c_str())));
    if (data->empty()) {
        search.log += "Error opening global resource " + name + "\n";
        return false;
    }
    return accept(std::make_unique<FreeTypeFace>(library_, data, index), name, search);
}

bool FontLocator::tryFile(const std::string& path, int index, FontSearch& search) const {
    File file = openFileUtf8(path.c_str(), "rb");
    if (!file) {
        // Saved at once, since building the message may call functions that change `errno`.
        const int error = errno;
        search.log += "Searching for " + path + " - " + std::generic_category().message(error) +
                      " [err code = " + NumberText::integer(error).str() + "]\n";
        return false;
    }
    return accept(std::make_unique<FreeTypeFace>(library_, std::move(file), index), path, search);
}

bool FontLocator::tryDirectories(const std::string& name, int index, FontSearch& search) const {
    return std::ranges::any_of(directories_, [&](const std::string& directory) {
        // Nothing is put between the two parts, so a directory must bring its own separator. The
        // joined path may itself name a resource.
        const std::string path = directory + name;
        return resourceIdOf(path.c_str()) ? tryResource(path, index, search) : tryFile(path, index, search);
    });
}

// Without a Windows font folder, a file that Windows ships there stands for its family and style: the system gives
// the face that it has of those, or one of the same metrics that stands in for it, so that text draws as it was laid
// out. The style words that follow the font's name ("arial.ttf bold") are synthesised on that face, as on the file.
bool FontLocator::tryInstalled(const FontSpec& spec, FontSearch& search) {
    const std::optional<WindowsFontFace> shipped =
        hasWindowsFolder_ ? std::nullopt : findWindowsFontFace(spec.name, spec.index);
    // A shipped file is opened with the style it stands for, not with the one in `spec`. On
    // failure `found` holds no face, which is what `installed` is read from.
    search.found = shipped ? installedFonts_.open(std::string(shipped->family), shipped->styleFlags, search.log)
                           : installedFonts_.open(std::string(spec.name), spec.styleFlags, search.log);
    search.installed = static_cast<bool>(search.found);
    search.log += search.installed ? "Successfully opened as OS font: " + search.found.face->description() + "\n"
                                   : "Failed to open as OS font\n";
    return search.installed;
}

}  // namespace qlx
