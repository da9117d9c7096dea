/*
 * Draws one example as three files, each pass under a new Host with its own count of living
 * objects. A pass calls `draw`, has the plugin write the file and then checks the count. The first
 * exception ends the loop, so later formats are not written, and becomes a message on stderr and
 * exit code 1.
 */
#include "host/gallery.h"

#include <clocale>
#include <cstdio>
#include <filesystem>

#include "host/tables.h"

namespace standin {
namespace {

std::string exampleName(const std::filesystem::path& program) {
    constexpr std::string_view kPrefix = "example_";
    const std::string stem = program.stem().string();
    // The stem has lost its extension: example_pie.exe gives pie, and a name without the prefix
    // stays whole.
    return stem.starts_with(kPrefix) ? stem.substr(kPrefix.size()) : stem;
}

void save(const Host& host, const Value& drawing, const std::string& file) {
    const bool isChart = host.classNamed(drawing.typeName()).isA("qlpbasechartxrv");
    if (!drawing.call(isChart ? "makeChart" : "out", folderItem(file)).asBoolean()) {
        throw std::runtime_error("cannot write " + file);
    }
}

}  // namespace

int runExample(int argc, char** argv, Value (*draw)(Host& host)) {
    // As a desktop application does, so that the gallery shows what the user's number conventions do to the output.
    std::setlocale(LC_ALL, "");
    try {
        const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
        std::filesystem::create_directories(folder);
        for (const char* extension : {".png", ".svg", ".pdf"}) {
            Host host;
            // The drawing is a temporary that dies with this statement; kept in a variable, it
            // would still count as living below.
            save(host, draw(host), (folder / (exampleName(argv[0]) + extension)).string());
            if (host.living() != 0) throw std::runtime_error("host objects are left alive");
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
}

}  // namespace standin
