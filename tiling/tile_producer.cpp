#include "tiling/tile_producer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

#include "numeric/estimate.h"
#include "tiling/angle_classes.h"
#include "tiling/tile_memo.h"
#include "tiling/worker_pool.h"

namespace rombalux {

namespace {

// Most steps of a tile are first carried out in doubles, each with a bound on
// its distance from the extended value it stands for; the helpers of
// numeric/estimate.h decide from them where they can and compute the step in
// extended precision where they cannot. So the results are those of the steps
// to the last bit.

// The memo of the plot, one for all threads.
TileMemo& Memo() {
    static TileMemo memo;
    return memo;
}

// What one thread computing tiles keeps: its look-up in the memo, and where it
// puts the index vectors of the tile in hand: the plot state's CornerIndex for
// tiles computed in drawing order, as every tile leaves them there, or rows of
// its own while threads compute side by side.
struct TileWork {
    TileMemo::Lookup lookup;
    CornerRows own{};
    CornerRows* index = &own;
};

// The crossing point, one coordinate: origin + ki·stepI + kj·stepJ, added in
// that order.
double CrossingCoordinate(Real6 origin, Real6 stepI, Real6 stepJ, std::int32_t ki, std::int32_t kj) {
    const double alongI = ki * stepI.AsDouble();
    const double alongJ = kj * stepJ.AsDouble();
    const double first = origin.AsDouble() + alongI;
    const double sum = first + alongJ;
    const double error = (std::fabs(alongI) + std::fabs(alongJ) + std::fabs(first) + std::fabs(sum)) * kEstimateSlack;
    return StoredFromEstimate(sum, error, [&] {
        return static_cast<Extended>(origin) + static_cast<Extended>(ki) * stepI + static_cast<Extended>(kj) * stepJ;
    });
}

// X·X + Y·Y < TileRadius·TileRadius.
bool InsideDisc(double X, double Y, Real6 radius) {
    const double distance = X * X + Y * Y;
    const double limit = radius.AsDouble() * radius.AsDouble();
    return LessFromEstimate(distance, limit, (distance + limit) * kEstimateSlack, [&] {
        const Extended x = X;
        const Extended y = Y;
        return x * x + y * y < radius * radius;
    });
}

// Whether the crossing lies so far beyond the disc that no rounding of its
// coordinates could bring it inside: about half the line pairs of a plot cross
// there, and are turned away before their coordinates are stored. The rough
// point lies within a 2^-38th part of the sizes summed for it from the stored
// one; the margin allows a 2^-30th part.
[[gnu::always_inline]] inline bool FarOutside(const RealPoint& origin, const RealPoint& stepI, const RealPoint& stepJ,
                                              std::int32_t ki, std::int32_t kj, Real6 radius) {
    const double alongIX = ki * stepI.x.AsDouble(), alongJX = kj * stepJ.x.AsDouble();
    const double alongIY = ki * stepI.y.AsDouble(), alongJY = kj * stepJ.y.AsDouble();
    const double x = origin.x.AsDouble() + alongIX + alongJX;
    const double y = origin.y.AsDouble() + alongIY + alongJY;
    const double sizes = std::fabs(origin.x.AsDouble()) + std::fabs(alongIX) + std::fabs(alongJX) +
                         std::fabs(origin.y.AsDouble()) + std::fabs(alongIY) + std::fabs(alongJY);
    const double reach = std::fabs(radius.AsDouble()) + sizes * 0x1p-30;
    return x * x + y * y > reach * reach;
}

// The strip of grid m that holds the point v - 1 line spacings across it, v as
// stored: the largest integer not above v, except that a whole negative v gives
// v - 1.
std::int32_t StripNumber(Real6 v) {
    const Extended position = v;
    return TruncInt(position >= 0.0L ? position : position - 1.0L);
}

// The strip number of the crossing in a third grid m.
std::int32_t StripOfCrossing(const TileVector& vector, int m, double X, double Y) {
    const double v = (X * vector.cosEstimate + Y * vector.sinEstimate) * vector.length - vector.phase + 1.0;
    return WholeBelowFromEstimate(v, vector.stripError, [&] {
        const PlotState& ps = plotState;
        const Extended x = X;
        const Extended y = Y;
        return StripNumber((x * vector.cos + y * vector.sin) * ps.VecLength[m] - ps.VecPhase[m] + 1.0L);
    });
}

void FindIndexVectors(const TileMemo& memo, CornerRows& index, int i, int j, std::int32_t ki, std::int32_t kj,
                      double X, double Y) {
    for (int m = 1; m <= plotState.Nvect; ++m) {
        if (m == i) {
            const std::int32_t above = AddInt(ki, 1);
            index[0][m] = ki;
            index[1][m] = ki;
            index[2][m] = above;
            index[3][m] = above;
        } else if (m == j) {
            const std::int32_t above = AddInt(kj, 1);
            index[0][m] = kj;
            index[1][m] = above;
            index[2][m] = above;
            index[3][m] = kj;
        } else {
            const std::int32_t K = StripOfCrossing(memo.Vector(m), m, X, Y);
            for (auto& corner : index) corner[m] = K;
        }
    }
}

// One step of a corner's sum: sum + index · L_m · (Cos or Sin of a_m), stored.
// A term that is zero (a zero index, a vector along an axis) adds nothing, and
// the stored sum stays as it is. (The estimate of a direction is zero only when
// the direction is: no cosine or sine of a stored angle comes near the
// smallest double.)
[[gnu::always_inline]] inline double AddedAndStored(double sum, std::int32_t index, const TileVector& vector, const Extended& direction,
                      double directionEstimate, const Real6& length) {
    if (index == 0 || directionEstimate == 0.0) return sum;
    const double term = index * vector.length * directionEstimate;
    const double next = sum + term;
    return StoredFromEstimate(next, (std::fabs(term) + std::fabs(next)) * kEstimateSlack, [&] {
        return static_cast<Extended>(sum) + static_cast<Extended>(index) * length * direction;
    });
}

// Inlined, as AddedAndStored: a call per grid and coordinate costs the plot
// about a sixth of its time.
[[gnu::always_inline]] inline void AddGrid(CornerSums& sums, const TileMemo& memo, int m, std::int32_t index) {
    const TileVector& vector = memo.Vector(m);
    const Real6& length = plotState.VecLength[m];
    sums.SX = AddedAndStored(sums.SX, index, vector, vector.cos, vector.cosEstimate, length);
    sums.SY = AddedAndStored(sums.SY, index, vector, vector.sin, vector.sinEstimate, length);
}

CornerSums SumsOfCorner(const TileMemo& memo, const CornerRows& index, int c) {
    CornerSums sums;
    for (int m = 1; m <= plotState.Nvect; ++m) AddGrid(sums, memo, m, index[c][m]);
    return sums;
}

// All four corners at once: their index vectors agree before grid i, and those
// of corners 0 and 1, and of 2 and 3, before grid j, and so do their sums.
void SumsOfAllCorners(const TileMemo& memo, const CornerRows& index, int i, int j, std::array<CornerSums, 4>& sums) {
    CornerSums shared;
    for (int m = 1; m < i; ++m) AddGrid(shared, memo, m, index[0][m]);
    CornerSums low = shared;
    CornerSums high = shared;
    for (int m = i; m < j; ++m) {
        AddGrid(low, memo, m, index[0][m]);
        AddGrid(high, memo, m, index[2][m]);
    }
    sums = {low, low, high, high};
    for (int m = j; m <= plotState.Nvect; ++m)
        for (int c = 0; c < 4; ++c) AddGrid(sums[c], memo, m, index[c][m]);
}

// centre ± TileScale · S, rounded to the nearest integer, halves to even.
[[gnu::always_inline]] inline std::int32_t PixelCoordinate(std::int32_t center, double sign, Real6 tileScale, double S) {
    const double offset = tileScale.AsDouble() * S;
    const double place = center + sign * offset;
    return RoundedFromEstimate(place, (std::fabs(offset) + std::fabs(place)) * kEstimateSlack, [&] {
        const Extended scaled = tileScale * static_cast<Extended>(S);
        return sign > 0.0 ? center + scaled : center - scaled;
    });
}

[[gnu::always_inline]] inline Pixel CornerPixel(const TilePlot& plot, const CornerSums& sums) {
    return {PixelCoordinate(plotState.CenterX, 1.0, plot.TileScale, sums.SX),
            PixelCoordinate(plotState.CenterY, -1.0, plot.TileScale, sums.SY)};
}

// Up to this many grids the four corners of a tile are computed sooner than
// looked up: their sums are short, and the lookups, spread over a large table,
// mostly miss the cache.
constexpr int kFewGrids = 12;

void RememberCorner(TileMemo& memo, TileWork& work, const TilePlot& plot, int c, TileRecord& tile) {
    if (const KnownCorner* known = memo.Corner(work.lookup, c)) {
        tile.sums[c] = known->sums;
        tile.corners[c] = known->pixel;
        return;
    }
    tile.sums[c] = SumsOfCorner(memo, *work.index, c);
    tile.corners[c] = CornerPixel(plot, tile.sums[c]);
    memo.KeepCorner(work.lookup, c, {tile.sums[c], tile.corners[c]});
}

// The memo must follow the plot (TileMemo::Follow).
bool ComputeTileWith(TileMemo& memo, TileWork& work, const TilePlot& plot, int i, int j, std::int32_t ki,
                     std::int32_t kj, TileRecord& tile) {
    const PlotState& ps = plotState;
    const RealPoint& origin = ps.PairOrigin[i][j];
    const RealPoint& stepI = ps.PairStepI[i][j];
    const RealPoint& stepJ = ps.PairStepJ[i][j];
    if (FarOutside(origin, stepI, stepJ, ki, kj, plot.TileRadius)) return false;
    const double X = CrossingCoordinate(origin.x, stepI.x, stepJ.x, ki, kj);
    const double Y = CrossingCoordinate(origin.y, stepI.y, stepJ.y, ki, kj);
    if (!InsideDisc(X, Y, plot.TileRadius)) return false;

    CornerRows& index = *work.index;
    FindIndexVectors(memo, index, i, j, ki, kj, X, Y);
    if (ps.Nvect <= kFewGrids) {
        SumsOfAllCorners(memo, index, i, j, tile.sums);
        for (int c = 0; c < 4; ++c) tile.corners[c] = CornerPixel(plot, tile.sums[c]);
    } else {
        memo.FindCorners(work.lookup, index[0], i, j);
        for (int c = 0; c < 4; ++c) RememberCorner(memo, work, plot, c, tile);
    }
    tile.i = i;
    tile.j = j;
    tile.ki = ki;
    tile.kj = kj;
    tile.index = index[0];
    return true;
}

// One state a worker of the pool, kept from plot to plot. The calling thread
// is worker 0; it alone also computes the tiles of DrawTile.
std::vector<TileWork>& Works() {
    static std::vector<TileWork> works(static_cast<std::size_t>(WorkerPool::Shared().Count()));
    return works;
}

// Worker 0 in drawing order, with the index vectors in the plot state. (Only
// the calling thread runs this.)
TileWork& InPlotState() {
    TileWork& work = Works()[0];
    work.index = &plotState.CornerIndex;
    return work;
}

// Worker w beside the others, with rows of its own.
TileWork& BesideOthers(int worker) {
    TileWork& work = Works()[static_cast<std::size_t>(worker)];
    work.index = &work.own;
    return work;
}

// The rows of a plot in drawing order: for every crossing pair, one row per
// line ki of grid i, each row the lines kj from -K to K.
class TileRows {
public:
    TileRows(std::int32_t first, std::int32_t last) : first_(first), last_(last) {
        const PlotState& ps = plotState;
        classes_ = PairClasses();
        for (int i = 1; i <= ps.Nvect - 1; ++i) {
            for (int j = i + 1; j <= ps.Nvect; ++j) {
                position_[i][j] = static_cast<int>(pairs_.size());
                if (ps.PairCrosses[i][j]) crossing_.push_back({i, j, position_[i][j]});
                pairs_.push_back({i, j, position_[i][j]});
            }
        }
    }

    std::int64_t Count() const { return static_cast<std::int64_t>(crossing_.size()) * Lines(); }
    std::int64_t LinePairs() const { return Count() * Lines(); }
    std::int64_t Lines() const { return std::int64_t{last_} - first_ + 1; }
    int PairCount() const { return static_cast<int>(pairs_.size()); }

    // Row r: its pair, its position among all pairs, and its line of grid i.
    struct Row {
        int i, j, pair;
        std::int32_t ki;
    };
    Row At(std::int64_t r) const {
        const Pair& pair = crossing_[static_cast<std::size_t>(r / Lines())];
        return {pair.i, pair.j, pair.position, static_cast<std::int32_t>(first_ + r % Lines())};
    }
    std::int32_t First() const { return first_; }
    std::int32_t Last() const { return last_; }
    int ClassOf(int i, int j) const { return classes_[i][j]; }
    int PositionOf(int i, int j) const { return position_[i][j]; }

    // Tells the consumer of every pair before position `end` it has not been
    // told of: also the pairs without tiles get their turn, in order.
    void BeginPairsUpTo(int end, TileConsumer& consumer) const {
        for (; begun_ < end; ++begun_) consumer.BeginPair(pairs_[static_cast<std::size_t>(begun_)].i,
                                                          pairs_[static_cast<std::size_t>(begun_)].j);
    }

private:
    struct Pair {
        int i, j, position;
    };
    std::int32_t first_, last_;
    PerPair<int> classes_{};
    PerPair<int> position_{};
    std::vector<Pair> crossing_;
    std::vector<Pair> pairs_;
    mutable int begun_ = 0;
};

// Below this many line pairs a plot is done before other threads would have
// started on it.
constexpr std::int64_t kParallelLinePairs = 16384;

// Computes rows [begin, end): rowStart(row) before each row, take(tile, row)
// for each of its tiles. The memo must follow the plot.
template <typename RowStart, typename Take>
void ComputeRows(TileWork& work, const TilePlot& plot, const TileRows& rows, std::int64_t begin, std::int64_t end,
                 RowStart rowStart, Take take) {
    TileRecord tile;
    for (std::int64_t r = begin; r < end; ++r) {
        const TileRows::Row row = rows.At(r);
        rowStart(row);
        tile.angleClass = rows.ClassOf(row.i, row.j);
        for (std::int32_t kj = rows.First(); kj <= rows.Last(); ++kj)
            if (ComputeTileWith(Memo(), work, plot, row.i, row.j, row.ki, kj, tile)) take(tile, row);
    }
}

// Rows [begin, end) one after the other, each tile to the consumer at once.
void ProduceInOrder(TileWork& work, const TilePlot& plot, const TileRows& rows, std::int64_t begin, std::int64_t end,
                    TileConsumer& consumer) {
    ComputeRows(
        work, plot, rows, begin, end, [&](const TileRows::Row& row) { rows.BeginPairsUpTo(row.pair + 1, consumer); },
        [&](const TileRecord& tile, const TileRows::Row&) { consumer.Tile(tile); });
}

// A run of rows that one worker computes and the calling thread hands on.
struct Batch {
    std::vector<TileRecord> tiles;
    bool failed = false;  // a fault ended the batch: it is computed again in order
    bool ready = false;
};

// Workers keep at most this many batches beyond the one handed on, so a poster
// of millions of tiles holds a bounded number of them; batch b of a plot fills
// the one at b modulo their number. The batches keep their memory from plot
// to plot: a batch that gave it back would take it again from the system, page
// by page, at every plot.
constexpr std::size_t kBatchesAhead = 16;
std::array<Batch, kBatchesAhead>& Batches() {
    static std::array<Batch, kBatchesAhead> batches;
    return batches;
}

// Every worker takes the next batch not taken; the calling thread (worker 0)
// also hands the finished batches to the consumer, in order, as soon as they
// are ready, and computes when the next one is not. A batch that a fault ended
// is handed on by computing it again on the calling thread with the plot
// state's index vectors, after the workers have stopped: the fault then comes
// at the very tile, with the very state, of a plot computed in order.
class ParallelTiles {
public:
    ParallelTiles(const TilePlot& plot, const TileRows& rows, TileConsumer& consumer)
        : plot_(plot), rows_(rows), consumer_(consumer) {
        rowsPerBatch_ = std::max<std::int64_t>(1, kTilesPerBatch / rows.Lines());
        count_ = static_cast<std::size_t>((rows.Count() + rowsPerBatch_ - 1) / rowsPerBatch_);
        for (Batch& batch : Batches()) batch.ready = false;
    }

    void Run() {
        WorkerPool::Shared().RunOnAll([this](int worker) {
            if (worker == 0)
                HandOn();
            else
                Compute(BesideOthers(worker));
        });
        if (consumerFault_) std::rethrow_exception(consumerFault_);
        if (refused_ < count_) ProduceInOrder(InPlotState(), plot_, rows_, Begin(refused_), End(refused_), consumer_);
    }

private:
    static constexpr std::int64_t kTilesPerBatch = 1024;

    std::int64_t Begin(std::size_t b) const { return static_cast<std::int64_t>(b) * rowsPerBatch_; }
    std::int64_t End(std::size_t b) const { return std::min(rows_.Count(), Begin(b) + rowsPerBatch_); }
    static Batch& At(std::size_t b) { return Batches()[b % kBatchesAhead]; }

    // Whether batch `next_` may be taken: there is one, and its place is free.
    bool Takeable() const { return next_ < count_ && next_ < done_ + kBatchesAhead; }

    // The next batch for a worker, or none when all are taken or the run stops.
    std::optional<std::size_t> Take() {
        std::unique_lock lock(mutex_);
        handed_.wait(lock, [&] { return stop_ || next_ >= count_ || Takeable(); });
        if (stop_ || next_ >= count_) return std::nullopt;
        return next_++;
    }

    void ComputeBatch(TileWork& work, std::size_t b) {
        Batch& batch = At(b);
        batch.tiles.clear();
        bool failed = false;
        try {
            ComputeRows(
                work, plot_, rows_, Begin(b), End(b), [](const TileRows::Row&) {},
                [&](const TileRecord& tile, const TileRows::Row&) { batch.tiles.push_back(tile); });
        } catch (...) {
            failed = true;
        }
        {
            std::lock_guard lock(mutex_);
            batch.failed = failed;
            batch.ready = true;
        }
        finished_.notify_all();
    }

    void Compute(TileWork& work) {
        while (const auto b = Take()) ComputeBatch(work, *b);
    }

    // Worker 0: hands the batches on in order, computing while the next is not ready.
    void HandOn() {
        TileWork& work = BesideOthers(0);
        for (std::size_t b = 0; b < count_; ++b) {
            for (;;) {
                std::optional<std::size_t> mine;
                {
                    std::unique_lock lock(mutex_);
                    if (At(b).ready) break;
                    if (Takeable())
                        mine = next_++;
                    else
                        finished_.wait(lock, [&] { return At(b).ready; });
                }
                if (mine) ComputeBatch(work, *mine);
            }
            if (At(b).failed || !HandOnBatch(b)) {
                Stop(b);
                return;
            }
        }
        Stop(count_);
    }

    bool HandOnBatch(std::size_t b) {
        Batch& batch = At(b);
        for (const TileRecord& tile : batch.tiles) {
            try {
                rows_.BeginPairsUpTo(rows_.PositionOf(tile.i, tile.j) + 1, consumer_);
                LeaveIndexVectors(tile);  // where a plot in order has them now
                consumer_.Tile(tile);
            } catch (...) {
                consumerFault_ = std::current_exception();
                return false;
            }
        }
        {
            std::lock_guard lock(mutex_);
            batch.ready = false;
            done_ = b + 1;
        }
        handed_.notify_all();
        return true;
    }

    // Ends the run: no batch is taken any more.
    void Stop(std::size_t refused) {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        handed_.notify_all();
        refused_ = consumerFault_ ? count_ : refused;
    }

    static void LeaveIndexVectors(const TileRecord& tile) {
        for (int m = 1; m <= plotState.Nvect; ++m) {
            const std::int32_t index = tile.index[m];
            const std::int32_t alongI = m == tile.i ? 1 : 0;
            const std::int32_t alongJ = m == tile.j ? 1 : 0;
            plotState.CornerIndex[0][m] = index;
            plotState.CornerIndex[1][m] = index + alongJ;
            plotState.CornerIndex[2][m] = index + alongI + alongJ;
            plotState.CornerIndex[3][m] = index + alongI;
        }
    }

    const TilePlot& plot_;
    const TileRows& rows_;
    TileConsumer& consumer_;
    std::int64_t rowsPerBatch_ = 1;
    std::size_t count_ = 0;

    std::mutex mutex_;
    std::condition_variable finished_;  // a batch is ready
    std::condition_variable handed_;    // a batch was handed on, or the run stops
    std::size_t next_ = 0;              // the first batch not taken
    std::size_t done_ = 0;              // the batches handed on
    bool stop_ = false;

    // Only the calling thread touches these.
    std::size_t refused_ = 0;  // the batch to compute again in order, if any
    std::exception_ptr consumerFault_;
};

void ProduceInParallel(const TilePlot& plot, const TileRows& rows, TileConsumer& consumer) {
    ParallelTiles(plot, rows, consumer).Run();
}

}  // namespace

bool ComputeTile(const TilePlot& plot, int i, int j, std::int32_t ki, std::int32_t kj, TileRecord& tile) {
    Memo().Follow(plot);
    return ComputeTileWith(Memo(), InPlotState(), plot, i, j, ki, kj, tile);
}

void ProduceTiles(const TilePlot& plot, TileConsumer& consumer) {
    Memo().Follow(plot);
    const std::int32_t K = RoundInt(plot.TileRadius);
    const std::int32_t first = NegInt(K);
    const TileRows rows(first, K);
    if (WorkerPool::Shared().Count() > 1 && rows.LinePairs() >= kParallelLinePairs)
        ProduceInParallel(plot, rows, consumer);
    else
        ProduceInOrder(InPlotState(), plot, rows, 0, rows.Count(), consumer);
    rows.BeginPairsUpTo(rows.PairCount(), consumer);
}

}  // namespace rombalux
