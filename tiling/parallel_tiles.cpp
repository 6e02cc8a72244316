#include "tiling/parallel_tiles.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>


namespace rombalux {

namespace {

using Batch = TileBatch;

// Every worker takes the next batch not taken; the calling thread (worker 0)
// also hands the finished batches to the consumer, in order, as soon as they
// are ready, and computes when the next one is not. A batch that a fault ended
// is handed on by computing it again on the calling thread, leaving its index
// vectors, after the workers have stopped, and every batch after it too: a
// fault of the arithmetic then comes at the very tile, with the very state,
// of a plot computed in order, and memory that ran out on a worker, and may
// be there again now, does not end the plot short of its last tile.
class ParallelTiles {
public:
    ParallelTiles(const TilePlot& plot, TileEngine& engine, const TileRows& rows, TileConsumer& consumer,
                  CornerRows* cornerIndex)
        : plot_(plot), engine_(engine), batches_(engine.Batches().batches), rows_(rows), consumer_(consumer),
          cornerIndex_(cornerIndex) {
        rowsPerBatch_ = std::max<std::int64_t>(1, kLinePairsPerBatch / rows.Lines());
        count_ = static_cast<std::size_t>((rows.Count() + rowsPerBatch_ - 1) / rowsPerBatch_);
        for (Batch& batch : batches_) batch.ready = false;
    }

    void Run() {
        engine_.Pool().RunOnAll([this](int worker) {
            if (worker == 0)
                HandOn();
            else
                Compute(engine_.WorkOf(worker));
        });
        if (consumerFault_) std::rethrow_exception(consumerFault_);
        consumer_.BeginRun(nullptr);
        if (refused_ < count_)
            ProduceRowsInOrder(plot_, engine_, rows_, Begin(refused_), rows_.Count(), consumer_, cornerIndex_);
    }

private:
    static constexpr std::int64_t kLinePairsPerBatch = 1024;

    std::int64_t Begin(std::size_t b) const { return static_cast<std::int64_t>(b) * rowsPerBatch_; }
    std::int64_t End(std::size_t b) const { return std::min(rows_.Count(), Begin(b) + rowsPerBatch_); }
    Batch& At(std::size_t b) const { return batches_[b % kBatchesAhead]; }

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
        batch.indices.clear();
        batch.piece.reset();
        const int nvect = plot_.star.Nvect;
        bool failed = false;
        try {
            batch.piece = consumer_.NewRunPiece();
            ComputeRows(
                rows_, Begin(b), End(b),
                [&](TileRecord& tile, const TileRows::Row& row, std::int32_t kj) {
                    return ComputeTileAside(engine_.Memo(), work, plot_, row.i, row.j, row.ki, kj, tile);
                },
                [](const TileRows::Row&) {},
                [&](const TileRecord& tile, const TileRows::Row&) {
                    batch.tiles.push_back({tile.sums, tile.corners, tile.ki, tile.kj, static_cast<std::uint8_t>(tile.i),
                                           static_cast<std::uint8_t>(tile.j)});
                    batch.indices.insert(batch.indices.end(), tile.index.begin() + 1, tile.index.begin() + 1 + nvect);
                    if (batch.piece) consumer_.PrepareTile(*batch.piece, tile);
                });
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
        TileWork& work = engine_.WorkOf(0);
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
        try {
            consumer_.BeginRun(batch.piece.get());
        } catch (...) {
            consumerFault_ = std::current_exception();
            return false;
        }
        const auto nvect = static_cast<std::size_t>(plot_.star.Nvect);
        for (std::size_t t = 0; t < batch.tiles.size(); ++t) {
            const PackedTile& packed = batch.tiles[t];
            TileRecord& tile = record_;
            tile.i = packed.i;
            tile.j = packed.j;
            tile.ki = packed.ki;
            tile.kj = packed.kj;
            std::copy_n(batch.indices.begin() + static_cast<std::ptrdiff_t>(t * nvect), nvect, tile.index.begin() + 1);
            tile.sums = packed.sums;
            tile.corners = packed.corners;
            tile.angleClass = rows_.ClassOf(tile.i, tile.j);
            try {
                rows_.BeginPairsUpTo(rows_.PositionOf(tile.i, tile.j) + 1, consumer_);
                if (cornerIndex_)  // where a plot in order has them now
                    LeaveIndexVectors(*cornerIndex_, tile, plot_.star.Nvect);
                consumer_.Tile(tile);
            } catch (...) {
                consumerFault_ = std::current_exception();
                return false;
            }
        }
        batch.piece.reset();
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

    const TilePlot& plot_;
    TileEngine& engine_;
    std::array<Batch, kBatchesAhead>& batches_;
    const TileRows& rows_;
    TileConsumer& consumer_;
    CornerRows* const cornerIndex_;
    std::int64_t rowsPerBatch_ = 1;
    std::size_t count_ = 0;

    std::mutex mutex_;
    std::condition_variable finished_;  // a batch is ready
    std::condition_variable handed_;    // a batch was handed on, or the run stops
    std::size_t next_ = 0;              // the first batch not taken
    std::size_t done_ = 0;              // the batches handed on
    bool stop_ = false;

    // Only the calling thread touches these.
    TileRecord record_;        // the tile handed on, unpacked
    std::size_t refused_ = 0;  // the batch to compute again in order, if any
    std::exception_ptr consumerFault_;
};

}  // namespace

void ProduceInParallel(const TilePlot& plot, TileEngine& engine, const TileRows& rows, TileConsumer& consumer,
                       CornerRows* cornerIndex) {
    ParallelTiles(plot, engine, rows, consumer, cornerIndex).Run();
}

}  // namespace rombalux
