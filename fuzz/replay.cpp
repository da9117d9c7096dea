// Stands in for libFuzzer: feeds a target the empty input, the files named as arguments or held in the folders named,
// and then a short seeded run: a fixed series of mutants of those files, the same on every run and every system.
//
//     NAME_fuzz [--mutants=COUNT] FILE_OR_FOLDER...
//
// Each input is named on standard output before it runs, so that the last line names the one that failed.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Case {
    std::string name;
    Bytes bytes;
};

void collect(const std::filesystem::path& path, std::vector<std::filesystem::path>& files) {
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::directory_iterator(path)) collect(entry.path(), files);
    } else {
        files.push_back(path);
    }
}

/// In the order of their paths, which the folders do not keep.
std::vector<Case> casesOf(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::filesystem::path> files;
    for (const auto& path : paths) collect(path, files);
    std::sort(files.begin(), files.end());
    std::vector<Case> cases;
    for (const auto& file : files) {
        if (std::ifstream stream{file, std::ios::binary}) {
            cases.push_back({file.filename().string(), Bytes(std::istreambuf_iterator<char>(stream), {})});
        }
    }
    return cases;
}

void run(const std::string& name, const Bytes& bytes) {
    std::printf("%s\n", name.c_str());
    std::fflush(stdout);
    const std::uint8_t none = 0;
    LLVMFuzzerTestOneInput(bytes.empty() ? &none : bytes.data(), bytes.size());
}

/// A fixed series of numbers (SplitMix64), so that every run tries the same mutants.
class Series {
public:
    std::size_t below(std::size_t count) { return count == 0 ? 0 : static_cast<std::size_t>(next() % count); }
    std::uint8_t byte() { return static_cast<std::uint8_t>(next()); }

private:
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }

    std::uint64_t state_ = 0x5EED;
};

/// One to four edits of a case: a flipped bit, an inserted or a deleted byte, a truncation, or a splice that follows a
/// head of the case with a tail of any case.
Bytes mutantOf(const std::vector<Case>& cases, const Case& original, Series& series) {
    Bytes bytes = original.bytes;
    const auto at = [&](std::size_t extra) {
        return bytes.begin() + static_cast<std::ptrdiff_t>(series.below(bytes.size() + extra));
    };
    for (std::size_t edits = 1 + series.below(4); edits > 0; --edits) {
        switch (series.below(5)) {
            case 0:
                if (!bytes.empty()) *at(0) ^= static_cast<std::uint8_t>(1 << series.below(8));
                break;
            case 1: bytes.insert(at(1), series.byte()); break;
            case 2:
                if (!bytes.empty()) bytes.erase(at(0));
                break;
            case 3: bytes.erase(at(1), bytes.end()); break;
            default: {
                const Bytes& other = cases[series.below(cases.size())].bytes;
                bytes.erase(at(1), bytes.end());
                bytes.insert(bytes.end(), other.begin() + static_cast<std::ptrdiff_t>(series.below(other.size() + 1)),
                             other.end());
            }
        }
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kMutants = "--mutants=";
    std::size_t mutants = 0;
    std::vector<std::filesystem::path> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(kMutants)) {
            mutants = std::strtoul(argv[i] + kMutants.size(), nullptr, 10);
        } else {
            paths.emplace_back(argument);
        }
    }
    run("(empty)", {});
    const std::vector<Case> cases = casesOf(paths);
    for (const Case& each : cases) run(each.name, each.bytes);
    if (cases.empty()) return 0;
    Series series;
    for (std::size_t i = 0; i < mutants; ++i) {
        const Case& original = cases[i % cases.size()];
        run("mutant " + std::to_string(i) + " of " + original.name, mutantOf(cases, original, series));
    }
}
