#pragma once
// What the tiles of one plot compute alike, kept from tile to tile: the star
// vectors as the tiles use them, and the sums and pixel of every tile corner
// found so far. A corner belongs to about four tiles, and its sums and pixel
// depend on nothing but its index vector, the star's lengths and angles, the
// tile scale and the plot centre; so a corner met again gets the very sums and
// pixel it got the first time.

#include <array>
#include <cstdint>
#include <vector>

#include "form/plot_state.h"
#include "numeric/estimate.h"
#include "tiling/tile_record.h"

namespace rombalux {

// Star vector m as the tiles use it: its direction at extended precision, and
// everything again in doubles for the estimates that spare most extended steps
// (a double holds a stored real exactly, so length and phase are exact there).
struct TileVector {
    Extended cos = 0.0L;
    Extended sin = 0.0L;
    double cosEstimate = 0.0;
    double sinEstimate = 0.0;
    double length = 0.0;
    double phase = 0.0;
    // How far an estimate of the position of a crossing inside the disc across
    // this grid may lie from where it is stored: infinite when too far out for
    // estimates.
    double stripError = 0.0;
};

// A corner as a tile found it: its sums and its pixel.
struct KnownCorner {
    CornerSums sums;
    Pixel pixel;
};

class TileMemo {
public:
    // Starts afresh unless the star, the tile radius and scale and the centre
    // are those of the last call: a repaint of the same plot finds every corner
    // again. New phases start afresh too: they bring other corners, and the old
    // ones would only fill the table.
    void Follow(const TilePlot& plot);

    const TileVector& Vector(int m) const { return vectors_[m]; }

    // Looks up the four corners of the tile of grids i and j with the index
    // vectors `index`, which differ in those two grids alone. Corner(c) is then
    // what an earlier tile found for a corner with the same index vector as
    // corner c, if any; KeepCorner gives the memo a corner it did not have.
    void FindCorners(const CornerRows& index, int i, int j);
    const KnownCorner* Corner(int c) const;
    void KeepCorner(int c, const KnownCorner& corner);

private:
    using Key = std::array<std::uint8_t, kMaxVectors>;  // a strip number per grid
    struct Slot {
        Key key;
        std::uint32_t stamp;  // the slot is filled when it carries the current stamp
        KnownCorner corner;
    };

    bool SameAsBefore(const TilePlot& plot) const;
    void Restart(const TilePlot& plot);
    // The keys of the four corners, which differ in grids i and j alone; false
    // when a strip number does not fit the key's byte.
    bool MakeKeys(const CornerRows& index, int i, int j);
    // The slot where the search for corner c begins, and the last slot in use.
    Slot* Home(int c);
    Slot* LastSlot() { return &slots_[(std::size_t{1} << slotBits_) - 1]; }

    // What every corner depends on besides its index vector, and the phases.
    std::int32_t nvect_ = 0;
    PerVector<Real6> length_{};
    PerVector<Real6> angle_{};
    PerVector<Real6> phase_{};
    Extended tileRadius_ = 0.0L;
    Extended tileScale_ = 0.0L;
    std::int32_t centerX_ = 0;
    std::int32_t centerY_ = 0;

    PerVector<TileVector> vectors_{};

    std::vector<Slot> slots_;
    int slotBits_ = 0;  // the plot uses the first 2^slotBits_ slots
    std::uint32_t stamp_ = 0;
    std::size_t filled_ = 0;
    // Per corner of the tile: its index vector as a key, and its slot: filled
    // when the corner is known, empty where it goes, nullptr when not kept.
    std::array<Key, 4> keys_{};
    std::array<Slot*, 4> found_{};
};

}  // namespace rombalux
