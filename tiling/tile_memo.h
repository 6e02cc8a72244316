#pragma once
// What the tiles of one plot compute alike, kept from tile to tile: the
// directions of the star vectors, and the pixel of every tile corner found so
// far. A corner belongs to about four tiles, and its pixel depends on nothing
// but its index vector, the star's lengths and angles, the tile scale and the
// plot centre; so a corner met again gets the very pixel it got the first time.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "canvas/canvas.h"
#include "star/plot_state.h"
#include "tiling/draw_tile.h"

namespace rombalux {

class TileMemo {
public:
    // Starts afresh unless the star, the tile scale and the centre are those of
    // the last call: a repaint of the same plot finds every corner again. New
    // phases start afresh too: they bring other corners, and the old ones
    // would only fill the table.
    void Follow(const TilePlot& plot);

    // Cos and Sin of the angle of star vector m.
    Extended Cos(int m) const { return cos_[m]; }
    Extended Sin(int m) const { return sin_[m]; }

    // Looks up the four corners of the tile in CornerIndex. Corner(c) is then the
    // pixel of corner c if an earlier tile had a corner with the same index
    // vector; KeepCorner gives the memo the pixel of a corner it did not have.
    void FindCorners();
    std::optional<Pixel> Corner(int c) const;
    void KeepCorner(int c, Pixel pixel);

private:
    using Key = std::array<std::uint32_t, (kMaxVectors + 3) / 4>;  // one byte per grid
    struct Slot {
        Key key;
        std::uint32_t stamp;  // the slot is filled when it carries the current stamp
        Pixel pixel;
    };

    static bool SameKey(const Key& a, const Key& b);
    bool SameAsBefore(const TilePlot& plot) const;
    void Restart(const TilePlot& plot);
    // The slot where the search for corner c begins; nullptr when it is not kept.
    Slot* Home(int c);

    // What every corner pixel depends on besides its index vector, and the phases.
    std::int32_t nvect_ = 0;
    PerVector<Real6> length_{};
    PerVector<Real6> angle_{};
    PerVector<Real6> phase_{};
    Extended tileScale_ = 0.0L;
    std::int32_t centerX_ = 0;
    std::int32_t centerY_ = 0;

    PerVector<Extended> cos_{};
    PerVector<Extended> sin_{};

    std::vector<Slot> slots_;
    std::uint32_t stamp_ = 0;
    std::size_t filled_ = 0;
    // Per corner of the tile: its index vector as a key, and its slot: filled
    // when the pixel is known, empty where it goes, nullptr when not kept.
    std::array<Key, 4> keys_{};
    std::array<Slot*, 4> found_{};
};

}  // namespace rombalux
