// Host programs whose threads draw at once with drawing areas registered as resources. The sanitizers judge what the
// threads share; the pictures show that every chart drew each area whole.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/raster/codecs/image_readers.h"
#include "tests/support/host_test.h"
#include "tests/support/rendezvous.h"

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#include <malloc.h>
#define QUELPLOT_COUNTS_HEAP 1
#endif

namespace qlx::test {
namespace {

using namespace standin;

constexpr int kThreads = 8;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kLime = 0x00FF00;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGreen = 0x00AA00;

class SharedAreaThreads : public HostTest {
protected:
    /// The process-wide resources live on by design: their registrations are removed, and their dictionary is left.
    void TearDown() override { EXPECT_LE(host.living(), 1) << "host values are left alive"; }

    Value newArea(int side, std::uint32_t color) const {
        const Value area = host.create("QlpDrawAreaXRV");
        area.call("setSize", side, side, color);
        return area;
    }

    Value newChart(int width, int height) const {
        const Value chart = host.create("QlpXYChartXRV", width, height, kWhite);
        chart.call("setPlotArea", 20, 30, width - 30, height - 40);
        chart.call("addLineLayer", Doubles{1, 3, 2}, kGreen);
        return chart;
    }

    /// Runs `draw` on each of the threads at once, and returns what each returned, in order.
    template <class Draw>
    static auto onEveryThread(Draw draw) {
        std::vector<decltype(draw(0))> drawn(kThreads);
        {
            std::vector<std::jthread> threads;
            for (int thread = 0; thread < kThreads; ++thread) {
                threads.emplace_back([&, thread] { drawn[static_cast<std::size_t>(thread)] = draw(thread); });
            }
        }
        return drawn;
    }

    const Value shared = host.shared();
};

TEST_F(SharedAreaThreads, ThreadsRegisterAreasForTheProcessAtOnce) {
    constexpr int kIds = 50;
    constexpr int kSide = 5;
    const auto idOf = [](int thread, int i) { return "thread" + std::to_string(thread) + "." + std::to_string(i); };
    const std::vector<std::int64_t> shown = onEveryThread([&](int thread) {
        const Value area = newArea(kSide, kLime);
        for (int i = 0; i < kIds; ++i) shared.call("setResourceGlobal", idOf(thread, i), area);
        const Value chart = newChart(100, 60);
        chart.call("addTitle", "<*img=@/" + idOf(thread, kIds - 1) + "*>");
        const std::int64_t lime = std::ranges::count(pictureData(chart.call("makeChartPicture")).pixels, kLime);
        for (int i = 0; i < kIds; ++i) shared.call("setResourceGlobal", idOf(thread, i), "");
        return lime;
    });
    EXPECT_THAT(shown, testing::Each(kSide * kSide));
}

/// What one thread drew in one round.
struct Round {
    std::int64_t redInTitle = 0;
    std::int64_t blueInTitle = 0;
    /// The chart whose background is a pattern of the area.
    std::vector<std::uint32_t> patterned;
    bool showsItself = false;
    /// Whether each vector output began as its format does.
    std::vector<bool> vectorOutputs;
};

class OneAreaOnEveryThread : public SharedAreaThreads {
protected:
    /// Each thread draws its charts anew this many times, so that the threads meet inside the shared area often.
    static constexpr int kRounds = 4;
    /// The shared area is a red square that shows a blue one, also shared.
    static constexpr int kSide = 12;
    static constexpr int kInnerSide = 4;

    void drawVector(const Value& chart, std::vector<bool>& outputs) const {
        for (const auto& [format, signature] : {std::pair{"kSVG", "<?xml"}, {"kPDF", "%PDF-"}}) {
            outputs.push_back(chart.call("makeChart", host.constant(format)).asString().starts_with(signature));
        }
    }

    Round drawRound(const Value& area) const {
        Round round;
        const Value titled = newChart(200, 120);
        titled.call("setResource", "own", area);
        titled.call("addTitle", "<*img=@/global*> <*img=@/own*>");
        const std::vector<std::uint32_t> pixels = pictureData(titled.call("makeChartPicture")).pixels;
        round.redInTitle = std::ranges::count(pixels, kRed);
        round.blueInTitle = std::ranges::count(pixels, kBlue);
        drawVector(titled, round.vectorOutputs);

        const Value patterned = newChart(60, 60);
        patterned.call("setBackground", patterned.call("patternColor", "@/global"));
        round.patterned = pictureData(patterned.call("makeChartPicture")).pixels;
        drawVector(patterned, round.vectorOutputs);

        const Value itself = newChart(80, 60);
        itself.call("setResource", "self", itself.call("getDrawArea"));
        itself.call("addTitle", "<*img=@/self*>");
        round.showsItself = !itself.call("makeChartPicture").isNil();
        drawVector(itself, round.vectorOutputs);
        return round;
    }
};

// The area is registered for the process and given to every chart as a resource of its own; a chart shows itself.
TEST_F(OneAreaOnEveryThread, ChartsShowItAtOnce) {
    const Value area = newArea(kSide, kRed);
    shared.call("setResourceGlobal", "inner", newArea(kInnerSide, kBlue));
    area.call("text", "<*img=@/inner*>", "arial.ttf", 8, 4, 4, 0);
    shared.call("setResourceGlobal", "global", area);
    const std::vector<std::vector<Round>> drawn = onEveryThread([&](int) {
        std::vector<Round> rounds;
        for (int i = 0; i < kRounds; ++i) rounds.push_back(drawRound(area));
        return rounds;
    });
    shared.call("setResourceGlobal", "global", "");
    shared.call("setResourceGlobal", "inner", "");

    const Round& first = drawn.front().front();
    EXPECT_GT(std::ranges::count(first.patterned, kRed), 0);
    for (const std::vector<Round>& rounds : drawn) {
        for (const Round& round : rounds) {
            // The title shows the area twice, each time whole: a red square with a blue one inside.
            EXPECT_EQ(round.redInTitle, 2 * (kSide * kSide - kInnerSide * kInnerSide));
            EXPECT_EQ(round.blueInTitle, 2 * kInnerSide * kInnerSide);
            EXPECT_EQ(round.patterned, first.patterned);
            EXPECT_TRUE(round.showsItself);
            EXPECT_THAT(round.vectorOutputs, testing::Each(true));
        }
    }
}

// Each thread's charts show the area through an area of their own, merged there and as a resource of its mark-up, at
// the thread's own scale. A replay of the chart renders the shared area at that scale, which replaces the renderer that
// the other threads' replays read, so the chart's replay and outputs hold the lock from their entry to their end.
TEST_F(OneAreaOnEveryThread, ChartsAtTheirOwnScalesShowItThroughAnAreaBetween) {
    constexpr int kScales = 3;
    const Value area = newArea(kSide, kRed);
    shared.call("setResourceGlobal", "global", area);
    const auto scaleOf = [](int thread) { return 1 + thread % kScales; };
    const std::vector<std::vector<Round>> drawn = onEveryThread([&](int thread) {
        std::vector<Round> rounds;
        for (int i = 0; i < kRounds; ++i) {
            const Value between = newArea(2 * kSide + 4, kWhite);
            between.call("merge", area, 0, 0, host.constant("kTopLeft"), 0);
            between.call("setResource", "shared", area);
            between.call("text", "<*img=@/shared*>", "arial.ttf", 8, kSide + 4, 0, 0);
            const Value chart = newChart(100, 60);
            chart.call("setResource", "between", between);
            chart.call("addTitle", "<*img=@/between*>");
            chart.call("setOutputOptions", "bmpscale=" + std::to_string(scaleOf(thread)));
            Round round;
            round.redInTitle = std::ranges::count(pictureData(chart.call("makeChartPicture")).pixels, kRed);
            drawVector(chart, round.vectorOutputs);
            rounds.push_back(round);
        }
        return rounds;
    });
    shared.call("setResourceGlobal", "global", "");

    // Unscaled, both squares are whole; scaled, the one placed by the mark-up may blend one edge, alike everywhere.
    EXPECT_EQ(drawn[0][0].redInTitle, 2 * kSide * kSide);
    for (int thread = 0; thread < kThreads; ++thread) {
        const int scale = scaleOf(thread);
        for (const Round& round : drawn[std::size_t(thread)]) {
            EXPECT_EQ(round.redInTitle, drawn[std::size_t(scale - 1)][0].redInTitle) << "at scale " << scale;
            EXPECT_GE(round.redInTitle, (2 * kSide * kSide - 2 * kSide) * scale * scale) << "at scale " << scale;
            EXPECT_THAT(round.vectorOutputs, testing::Each(true));
        }
    }
}

// Each thread is handed the bytes of its own output, whole, however the threads' outputs of the one area interleave.
// The vector formats name their clip paths and font subsets anew at each output, so only their frame is compared.
TEST_F(OneAreaOnEveryThread, EachThreadWritesItOutWhole) {
    constexpr int kOutputs = 6;
    const Value area = newArea(kSide, kRed);
    shared.call("setResourceGlobal", "inner", newArea(kInnerSide, kBlue));
    area.call("text", "<*img=@/inner*>A", "arial.ttf", 8, 2, 2, 0);
    shared.call("setResourceGlobal", "global", area);
    const std::string png = area.call("outPNG").asString();
    const std::size_t pdfSize = area.call("outPDF").asString().size();
    struct Outputs {
        std::vector<std::string> png, svg, pdf;
    };
    const std::vector<Outputs> drawn = onEveryThread([&](int) {
        Outputs outputs;
        for (int i = 0; i < kOutputs; ++i) {
            outputs.png.push_back(area.call("outPNG").asString());
            outputs.svg.push_back(area.call("outSVG").asString());
            outputs.pdf.push_back(area.call("outPDF").asString());
        }
        return outputs;
    });
    shared.call("setResourceGlobal", "global", "");
    shared.call("setResourceGlobal", "inner", "");

    using testing::AllOf, testing::Each, testing::EndsWith, testing::SizeIs, testing::StartsWith;
    EXPECT_THAT(png, StartsWith("\x89PNG"));
    for (const Outputs& outputs : drawn) {
        EXPECT_THAT(outputs.png, Each(png));
        EXPECT_THAT(outputs.svg, Each(AllOf(StartsWith("<?xml"), EndsWith("</svg>"))));
        EXPECT_THAT(outputs.pdf, Each(AllOf(StartsWith("%PDF-"), EndsWith("%%EOF"), SizeIs(pdfSize))));
    }
}

// An area that nobody registered is merged into the shared one, whose replays on the other threads, at their own
// scales, replay it at those scales: the thread that drew it, writing it out meanwhile, shares it with them.
TEST_F(OneAreaOnEveryThread, AnAreaThatTheSharedOneShowsIsWrittenOutMeanwhile) {
    constexpr int kOutputs = 12;
    const Value area = newArea(kSide, kRed);
    const Value inner = newArea(kInnerSide, kBlue);
    area.call("merge", inner, 2, 2, host.constant("kTopLeft"), 0);
    shared.call("setResourceGlobal", "global", area);
    const std::string png = inner.call("outPNG").asString();
    const std::vector<std::vector<std::string>> drawn = onEveryThread([&](int thread) {
        std::vector<std::string> outputs;
        for (int i = 0; i < kOutputs; ++i) {
            if (thread == 0) {
                outputs.push_back(inner.call("outPNG").asString());
                continue;
            }
            const Value view = newArea(2 * kSide, kWhite);
            view.call("merge", area, 0, 0, host.constant("kTopLeft"), 0);
            view.call("setOutputOptions", "bmpscale=" + std::to_string(1 + thread % 2));
            outputs.push_back(view.call("outPNG").asString());
        }
        return outputs;
    });
    shared.call("setResourceGlobal", "global", "");
    for (const std::vector<std::string>& outputs : drawn) EXPECT_THAT(outputs, testing::Each(outputs.front()));
    EXPECT_THAT(drawn.front(), testing::Each(png));
}

/// The server of many requests: each request thread makes a drawing area of its own, puts the one logo, made once
/// before the threads, into that area's table, merges it, at every other request at twice the scale, and writes the
/// area out. Where one table alone names the logo, as while the first thread's request alone is under way, the logo
/// is another thread's meanwhile all the same.
class OneLogoInEachRequest : public SharedAreaThreads, public testing::WithParamInterface<int> {};

TEST_P(OneLogoInEachRequest, EveryRequestShowsItWhole) {
    // Two threads of 300 requests each, as the server that showed the fault; more threads share as many.
    constexpr int kRequestsInAll = 600;
    constexpr int kSide = 200;
    constexpr int kLogoSide = 20;
    constexpr int kInnerSide = 8;
    const Value logo = newArea(kLogoSide, kRed);
    logo.call("rect", 6, 6, 6 + kInnerSide - 1, 6 + kInnerSide - 1, kBlue, kBlue, 0);
    struct Counts {
        int width = 0;
        std::int64_t red = 0;
        std::int64_t blue = 0;
        bool operator==(const Counts&) const = default;
    };
    const auto request = [&](int number) {
        const Value area = newArea(kSide, kWhite);
        area.call("setResource", "logo", logo);
        if (number % 2 == 1) area.call("setOutputOptions", "bmpscale=2");
        area.call("merge", logo, 50, 50, host.constant("kTopLeft"), 0);
        const std::string png = area.call("outPNG").asString();
        const std::optional<Bitmap> pixels = readPNG(MemBlock(png.data(), int(png.size())));
        if (!pixels) return Counts{};
        return Counts{pixels->width(), std::ranges::count(pixels->all(), Color(kRed)),
                      std::ranges::count(pixels->all(), Color(kBlue))};
    };
    // Alone, the logo lands whole, the blue square inside the red one, at either scale.
    const Counts once = request(0);
    const Counts twice = request(1);
    EXPECT_EQ(once, (Counts{kSide, kLogoSide * kLogoSide - kInnerSide * kInnerSide, kInnerSide * kInnerSide}));
    EXPECT_EQ(twice.width, 2 * kSide);
    EXPECT_EQ(twice.red + twice.blue, 4 * kLogoSide * kLogoSide);
    EXPECT_GE(twice.blue, 4 * (kInnerSide - 1) * (kInnerSide - 1));

    const int threads = GetParam();
    std::vector<std::vector<Counts>> drawn(static_cast<std::size_t>(threads));
    {
        std::vector<std::jthread> requests;
        for (int thread = 0; thread < threads; ++thread) {
            requests.emplace_back([&, thread] {
                for (int number = 0; number < kRequestsInAll / threads; ++number) {
                    drawn[std::size_t(thread)].push_back(request(number));
                }
            });
        }
    }
    for (const std::vector<Counts>& requests : drawn) {
        for (std::size_t number = 0; number < requests.size(); ++number) {
            EXPECT_EQ(requests[number], number % 2 == 1 ? twice : once) << "request " << number;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, OneLogoInEachRequest, testing::Values(2, 8));

/// Threads that each lay out a text on a drawing area of their own, which finds one picture registered for the program
/// by name, and replace a resource of their own area twice; meanwhile the main thread takes the picture's registration
/// back, and then every thread draws its text and writes its area out. The texts hold what they found, so they take
/// turns for it as long as they live.
class TextsThatFoundOnePicture : public SharedAreaThreads, public testing::WithParamInterface<int> {};

TEST_P(TextsThatFoundOnePicture, EachDrawsItWhole) {
    constexpr int kRounds = 40;
    constexpr int kSide = 40;
    const int threads = GetParam();
    Rendezvous laidOut(threads + 1);
    Rendezvous unregistered(threads + 1);
    std::vector<std::vector<std::int64_t>> red(static_cast<std::size_t>(threads));
    for (int round = 0; round < kRounds; ++round) {
        const Value picture = newArea(kSide, kRed);
        shared.call("setResourceGlobal", "P", picture);
        std::vector<std::jthread> drawing;
        for (int thread = 0; thread < threads; ++thread) {
            drawing.emplace_back([&, thread] {
                const Value area = newArea(100, kWhite);
                const Value text = area.call("text", "A <*img=@/P*> B", "arial.ttf", 10);
                area.call("setResource", "mine", newArea(4, kBlue));
                area.call("setResource", "mine", newArea(4, kLime));
                laidOut.arriveAndWait();
                unregistered.arriveAndWait();
                text.call("draw", 4, 4, 0);
                const std::string png = area.call("outPNG").asString();
                const std::optional<Bitmap> pixels = readPNG(MemBlock(png.data(), int(png.size())));
                red[std::size_t(thread)].push_back(pixels ? std::ranges::count(pixels->all(), Color(kRed)) : -1);
            });
        }
        laidOut.arriveAndWait();
        shared.call("setResourceGlobal", "P", Value());
        unregistered.arriveAndWait();
    }
    for (const std::vector<std::int64_t>& rounds : red) EXPECT_THAT(rounds, testing::Each(kSide * kSide));
}

INSTANTIATE_TEST_SUITE_P(Threads, TextsThatFoundOnePicture, testing::Values(2, 4));

// Every thread reads one host picture, with a mask, as a pattern and as data symbols of charts of its own. The host
// guards neither the picture's description nor its mask, so the threads take turns on it, and each reads it whole.
TEST_F(SharedAreaThreads, ThreadsReadOneHostPictureAtOnce) {
    constexpr int kRounds = 6;
    constexpr int kSide = 6;
    constexpr std::uint32_t kOrange = 0xFF8800;
    for (const PictureBackEnd backEnd : {PictureBackEnd::Direct2D, PictureBackEnd::Gd}) {
        restart({.pictureBackEnd = backEnd});
        const std::vector<std::uint32_t> pixels(kSide * kSide, kOrange);
        std::vector<std::uint32_t> maskPixels(kSide * kSide, 0);
        maskPixels[0] = kWhite;  // the top left pixel is transparent
        const Value pic = picture({kSide, kSide, pixels, picture({kSide, kSide, maskPixels})});
        const std::vector<std::vector<std::int64_t>> drawn = onEveryThread([&](int) {
            std::vector<std::int64_t> orange;
            for (int i = 0; i < kRounds; ++i) {
                const Value chart = newChart(80, 60);
                chart.call("setBackground", chart.call("patternColor", pic));
                const Value symbols = newChart(80, 60);
                symbols.call("addLineLayer", Doubles{1, 2}).call("getDataSet", 0).call("setDataSymbol", pic);
                orange.push_back(std::ranges::count(pictureData(chart.call("makeChartPicture")).pixels, kOrange));
                orange.push_back(std::ranges::count(pictureData(symbols.call("makeChartPicture")).pixels, kOrange));
            }
            return orange;
        });
        EXPECT_EQ(pictureData(pic).pixels, pixels);
        EXPECT_GT(drawn[0][0], 0);
        EXPECT_GT(drawn[0][1], 0);
        for (const std::vector<std::int64_t>& orange : drawn) {
            for (std::size_t i = 0; i < orange.size(); ++i) EXPECT_EQ(orange[i], drawn[0][i % 2]) << i;
        }
    }
}

#ifdef QUELPLOT_COUNTS_HEAP
/// The bytes that the C library has handed out and not had back; the sanitizers' allocators do not count them.
std::ptrdiff_t bytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return std::ptrdiff_t(heap.uordblks + heap.hblkhd);
}

// Once the frame has copied an output into the host's string, the buffer that the shared area wrote it into is gone,
// on the threads that wrote it out at once as on the one before them.
TEST_F(OneAreaOnEveryThread, KeepsNoOutputOnceTheHostHasItsCopy) {
    constexpr int kLargeSide = 1024;
    const Value area = newArea(kLargeSide, kRed);
    shared.call("setResourceGlobal", "large", area);
    const std::ptrdiff_t outputSize = std::ptrdiff_t(area.call("outBMP").asString().size());
    const std::ptrdiff_t before = bytesInUse();
    const std::vector<std::size_t> sizes = onEveryThread([&](int) { return area.call("outBMP").asString().size(); });
    const std::ptrdiff_t after = bytesInUse();
    shared.call("setResourceGlobal", "large", "");

    EXPECT_THAT(sizes, testing::Each(std::size_t(outputSize)));
    EXPECT_LT(after - before, outputSize / 2) << "of outputs of " << outputSize << " bytes";
}
#endif

}  // namespace
}  // namespace qlx::test
