// The tiles of a plot computed on several threads are those of a plot computed
// in order, handed on in the same order, to the last bit: run under
// ROMBALUX_THREADS of 1, 2, 3 and 8 (see CMakeLists.txt).

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "canvas/svg_canvas.h"
#include "form/control_values.h"
#include "form/plot_state.h"
#include "numeric/fault.h"
#include "tests/tiling/star_fixture.h"
#include "tiling/angle_classes.h"
#include "tiling/tile_plot.h"
#include "tiling/tile_producer.h"
#include "tiling/worker_pool.h"
#include "tests/support/window_session.h"

namespace rombalux {
namespace {

using test::StarVector;

// Everything a consumer is handed, a line a call, the sums in hexadecimal so
// that any bit that differs shows.
class Transcript : public TileConsumer {
public:
    std::vector<std::string> lines;
    void BeginPair(int i, int j) override { lines.push_back("pair " + std::to_string(i) + " " + std::to_string(j)); }
    void Tile(const TileRecord& tile) override {
        std::ostringstream line;
        line << std::hexfloat << tile.i << " " << tile.j << " " << tile.ki << " " << tile.kj << " class "
             << tile.angleClass << " index";
        for (int m = 1; m <= plotState.Nvect; ++m) line << " " << tile.index[m];
        for (int c = 0; c < 4; ++c)
            line << " | " << tile.sums[c].SX << " " << tile.sums[c].SY << " " << tile.corners[c].x << " "
                 << tile.corners[c].y;
        lines.push_back(line.str());
    }
};

struct Outcome {
    std::vector<std::string> lines;
    std::string fault;  // empty when the plot ran to its end
    CornerRows index{};
};

// The tiles as the drawing order reads, one crossing after the other.
Outcome InOrder(const TilePlot& plot) {
    Outcome outcome;
    Transcript transcript;
    const PerPair<int> classes = PairClasses(StarOf(plotState));
    const std::int32_t K = RoundInt(plot.TileRadius);
    try {
        for (int i = 1; i < plotState.Nvect; ++i) {
            for (int j = i + 1; j <= plotState.Nvect; ++j) {
                transcript.BeginPair(i, j);
                if (!plotState.PairCrosses[i][j]) continue;
                TileRecord tile;
                tile.angleClass = classes[i][j];
                for (std::int32_t ki = -K; ki <= K; ++ki)
                    for (std::int32_t kj = -K; kj <= K; ++kj)
                        if (ComputeTile(plot, WindowSession().engine, i, j, ki, kj, tile, plotState.CornerIndex))
                            transcript.Tile(tile);
            }
        }
    } catch (const Fault& fault) {
        outcome.fault = fault.Message();
    }
    outcome.lines = std::move(transcript.lines);
    outcome.index = plotState.CornerIndex;
    return outcome;
}

// The tiles as the producer hands them on, computed by `engine`.
Outcome Produced(const TilePlot& plot, TileEngine& engine) {
    Outcome outcome;
    Transcript transcript;
    try {
        ProduceTiles(plot, engine, transcript, &outcome.index);
    } catch (const Fault& fault) {
        outcome.fault = fault.Message();
    }
    outcome.lines = std::move(transcript.lines);
    return outcome;
}

struct ParallelCase {
    const char* name;
    std::vector<StarVector> star;
    DiscAndScale plot;
    std::int32_t centerX = 960;
    bool faults = false;
};

std::vector<StarVector> Even(int n, Extended phase) {
    std::vector<StarVector> star;
    for (int k = 0; k < n; ++k) star.push_back({1, std::floor(k * 360.0L / n + 0.5L), phase});
    return star;
}

TEST(ParallelTiles, SameRecordsInTheSameOrderAsInOrderWhateverTheThreads) {
    std::vector<StarVector> uneven;
    for (int k = 0; k < 13; ++k)
        uneven.push_back(
            {1.0L + 0.37L * (k % 4), std::floor(k * 360.0L / 13 + 0.5L), std::fmod(0.13L + 0.29L * k, 1.0L)});
    const std::vector<ParallelCase> cases{
        // the heaviest plot of the window: 19 vectors at the smallest scale
        {"nineteen", Even(19, 0.1L), {8.771929824561403L, 5.4L}},
        // phases 0: crossings on the lines of third grids, at the edges of strips
        {"on lines", Even(14, 0), {8.0L, 9.0L}},
        // corners halfway between pixels, sums with zero terms
        {"halves", {{0.5L, 0, 0}, {0.5L, 90, 0.5L}, {0.5L, 180, 0}, {1.5L, 270, 0.25L}}, {80.0L, 1.0L}},
        // strip numbers in the hundreds
        {"dense", {{1, 0, 0.1L}, {1, 90, 0.2L}, {5, 45, 0.3L}}, {70.0L, 5.4L}},
        {"far strips", test::FarStrips(), {7.0L, 18.0L}},
        // the right edge of the 32-bit pixels: a fault partway through the plot, and plots after it
        {"fault", Even(5, 0.1L), {40.0L, 18.0L}, std::numeric_limits<std::int32_t>::max() - 300, true},
        // a strip number beyond 32 bits: a fault while the index vector is found
        {"strip fault",
         {{1, 0, 0.1L}, {1, 72, 0.1L}, {1, 144, 0.1L}, {1, 216, 3e9L}, {1, 288, 0.1L}},
         {40.0L, 18.0L},
         960,
         true},
        {"uneven", uneven, {12.0L, 9.0L}},
        // parallel vectors: pairs without tiles between pairs with tiles
        {"parallel pairs", {{1, 0, 0.1L}, {1, 0, 0.2L}, {1, 60, 0.3L}, {1, 180, 0.4L}, {1, 120, 0.5L}}, {40.0L, 9.0L}},
    };
    // One engine for each count, kept from case to case as a window keeps its
    // own: what a plot leaves behind must not change the next one.
    std::vector<std::unique_ptr<TileEngine>> engines;
    for (const int threads : {1, 2, 3, 8}) engines.push_back(std::make_unique<TileEngine>(threads));
    for (const ParallelCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::PlaceStar(c.star, c.centerX, 540);
        const TilePlot plot = WindowPlot(c.plot);

        const Outcome inOrder = InOrder(plot);
        EXPECT_EQ(inOrder.fault.empty(), !c.faults);
        for (const auto& engine : engines) {
            SCOPED_TRACE(testing::Message() << engine->Threads() << " threads");
            const Outcome produced = Produced(plot, *engine);
            EXPECT_EQ(produced.fault, inOrder.fault);
            ASSERT_EQ(produced.lines.size(), inOrder.lines.size());
            for (std::size_t k = 0; k < inOrder.lines.size(); ++k)
                ASSERT_EQ(produced.lines[k], inOrder.lines[k]) << k;
            EXPECT_EQ(produced.index, inOrder.index);
        }
    }
}

// A picture whose canvas takes pieces (SVG) has its runs of tiles drawn by
// the workers: the document is the one a single thread writes, to the byte,
// in colour and in black and white, in both geometries, up to the tile where
// a fault ends the plot; and whoever else is handed the tiles (the data of a
// plot) still gets every one of them, in order, with the index vectors left
// as a plot in order leaves them.
TEST(ParallelTiles, PiecesOfAnSvgJoinToTheDocumentOfOneThread) {
    struct DrawingCase {
        const char* name;
        std::vector<StarVector> star;
        DiscAndScale plot;
        bool color;
        Geometry geometry;
        std::int32_t centerX = 960;
    };
    const std::vector<DrawingCase> cases{
        {"nineteen in colour", Even(19, 0.1L), {8.771929824561403L, 5.4L}, true, Geometry::Pixel},
        {"dense exact", {{1, 0, 0.1L}, {1, 90, 0.2L}, {5, 45, 0.3L}}, {70.0L, 5.4L}, false, Geometry::Exact},
        {"parallel pairs exact in colour",
         {{1, 0, 0.1L}, {1, 0, 0.2L}, {1, 60, 0.3L}, {1, 180, 0.4L}, {1, 120, 0.5L}},
         {40.0L, 9.0L},
         true,
         Geometry::Exact},
        {"fault", Even(5, 0.1L), {40.0L, 18.0L}, true, Geometry::Exact, std::numeric_limits<std::int32_t>::max() - 300},
    };
    struct Drawn {
        std::string document;
        std::string fault;
        std::vector<std::string> handed;
        CornerRows index{};
    };
    const auto draw = [](const DrawingCase& c, TileEngine& engine) {
        test::PlaceStar(c.star, c.centerX, 540);
        if (c.color) BuildAngleClasses(plotState);
        ControlValues form;
        form.color = c.color;
        form.center = false;
        SvgCanvas pct(1920, 1080);
        Transcript also;
        Drawn drawn;
        try {
            DrawTiles(form, plotState, pct, WindowPlot(c.plot), {WindowSession().style, engine, c.geometry, &also});
        } catch (const Fault& fault) {
            drawn.fault = fault.Message();
        }
        drawn.document = pct.Document();
        drawn.handed = std::move(also.lines);
        drawn.index = plotState.CornerIndex;
        return drawn;
    };
    std::vector<std::unique_ptr<TileEngine>> engines;
    for (const int threads : {1, 2, 5}) engines.push_back(std::make_unique<TileEngine>(threads));
    for (const DrawingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn alone = draw(c, *engines[0]);
        EXPECT_GT(alone.document.size(), 10'000u);
        EXPECT_EQ(alone.fault.empty(), c.centerX == 960);
        for (std::size_t e = 1; e < engines.size(); ++e) {
            SCOPED_TRACE(testing::Message() << engines[e]->Threads() << " threads");
            const Drawn drawn = draw(c, *engines[e]);
            EXPECT_EQ(drawn.fault, alone.fault);
            EXPECT_TRUE(drawn.document == alone.document) << "the documents differ";
            EXPECT_EQ(drawn.handed, alone.handed);
            EXPECT_EQ(drawn.index, alone.index);
        }
    }
}

// Memory may run out on a worker and be there again when its batch is
// computed once more in order: the plot then goes on to its last tile, as if
// nothing had happened, rather than stopping after that batch.
TEST(ParallelTiles, ABatchThatRanOutOfMemoryIsComputedAgainAndThePlotGoesOn) {
    class OutOfMemoryOnce : public Transcript {
    public:
        std::unique_ptr<RunPiece> NewRunPiece() const override { return std::make_unique<RunPiece>(); }
        void PrepareTile(RunPiece&, const TileRecord&) const override {
            if (!thrown_.exchange(true)) throw std::bad_alloc();
        }

    private:
        mutable std::atomic<bool> thrown_{false};
    };
    test::PlaceStar(Even(19, 0.1L), 960, 540);
    const TilePlot plot = WindowPlot({8.771929824561403L, 5.4L});
    const Outcome inOrder = InOrder(plot);
    ASSERT_TRUE(inOrder.fault.empty());
    for (const int threads : {2, 3, 8}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        TileEngine engine(threads);
        OutOfMemoryOnce consumer;
        CornerRows index{};
        ProduceTiles(plot, engine, consumer, &index);
        EXPECT_EQ(consumer.lines.size(), inOrder.lines.size());
        EXPECT_TRUE(consumer.lines == inOrder.lines) << "the tiles differ";
        EXPECT_EQ(index, inOrder.index);
    }
}

// Two tilings computed at once, each on its own engine and from its own plot
// state, as a preview, an export and the window may be: each gets exactly what
// it gets alone.
TEST(ParallelTiles, TwoTilingsAtOnceEachAsAlone) {
    const auto planned = [](const std::vector<StarVector>& star, DiscAndScale disc) {
        test::PlaceStar(star, 960, 540);
        return WindowPlot(disc);
    };
    const TilePlot plots[2] = {planned(Even(19, 0.1L), {8.771929824561403L, 5.4L}),
                               planned({{1, 0, 0.1L}, {1, 90, 0.2L}, {5, 45, 0.3L}}, {70.0L, 5.4L})};
    Outcome alone[2];
    for (int k = 0; k < 2; ++k) {
        TileEngine engine(2);
        alone[k] = Produced(plots[k], engine);
        ASSERT_TRUE(alone[k].fault.empty());
    }
    Outcome together[2];
    {
        std::vector<std::thread> threads;
        for (int k = 0; k < 2; ++k)
            threads.emplace_back([&, k] {
                TileEngine engine(2);
                for (int round = 0; round < 3; ++round) together[k] = Produced(plots[k], engine);
            });
        for (std::thread& thread : threads) thread.join();
    }
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(together[k].lines, alone[k].lines) << "tiling " << k;
        EXPECT_EQ(together[k].index, alone[k].index) << "tiling " << k;
    }
}

// The workers asked for, within what a pool may have: the memo's count of
// filled slots relies on no more than kMostWorkers threads keeping corners.
TEST(ThreadCount, IsTheNumberAskedForOrTheCoresWithinTheMost) {
    struct Case {
        const char* text;
        int cores;
        int expected;
    };
    for (const Case& c : {Case{"3", 8, 3}, Case{"256", 2, 256}, Case{"257", 2, 2}, Case{"0", 8, 8}, Case{"x", 8, 8},
                          Case{"", 8, 8}, Case{"-1", 8, 8}, Case{nullptr, 8, 8}, Case{nullptr, 1000, kMostWorkers},
                          Case{"9999", 1000, kMostWorkers}}) {
        SCOPED_TRACE(c.text ? c.text : "(none)");
        EXPECT_EQ(ThreadCountFrom(c.text, c.cores), c.expected);
    }
}

// The window's plots and the renderer's take their count from the environment.
TEST(ThreadCount, OfTheEnvironmentIsTheNumberInRombaluxThreads) {
    const char* before = std::getenv("ROMBALUX_THREADS");
    const std::string kept = before ? before : "";
    ::setenv("ROMBALUX_THREADS", "3", 1);
    EXPECT_EQ(ThreadsOfEnvironment(), 3);
    if (before) ::setenv("ROMBALUX_THREADS", kept.c_str(), 1);
    else ::unsetenv("ROMBALUX_THREADS");
}

}  // namespace
}  // namespace rombalux
