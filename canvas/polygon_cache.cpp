#include "canvas/polygon_cache.h"

#include <QPainter>
#include <QPoint>
#include <algorithm>
#include <bit>
#include <optional>

namespace rombalux {

namespace {

// A plot of the heaviest settings has a few thousand shapes; the table stays at
// most half full, and is emptied and filled anew when it would be fuller.
constexpr int kEntryBits = 14;
constexpr std::size_t kEntryCount = std::size_t{1} << kEntryBits;

// An outline may set a pixel one beyond its corners where two sides meet; two
// pixels from every edge of a picture nothing is cut.
constexpr int kUncutMargin = 2;

// On the scratch image: the fill, told apart from the black pen and from the
// untouched transparent pixels.
constexpr QRgb kFillMark = 0xffff00ffu;
constexpr QRgb kPen = 0xff000000u;

bool Uncut(const QImage& image, const Pixel* points, int count) {
    for (int k = 0; k < count; ++k) {
        if (points[k].x < kUncutMargin || points[k].x >= image.width() - kUncutMargin) return false;
        if (points[k].y < kUncutMargin || points[k].y >= image.height() - kUncutMargin) return false;
    }
    return true;
}

std::optional<std::uint64_t> TwoOffsets(Pixel origin, Pixel a, Pixel b) {
    const std::int64_t offsets[] = {std::int64_t{a.x} - origin.x, std::int64_t{a.y} - origin.y,
                                    std::int64_t{b.x} - origin.x, std::int64_t{b.y} - origin.y};
    std::uint64_t packed = 0;
    for (const std::int64_t offset : offsets) {
        if (offset < -32768 || offset > 32767) return std::nullopt;
        packed = packed << 16 | static_cast<std::uint16_t>(offset);
    }
    return packed;
}

}  // namespace

void PolygonCache::Forget() {
    if (entries_.empty()) entries_.resize(kEntryCount);
    for (Entry& entry : entries_) entry.used = false;
    used_ = 0;
    runs_.clear();
    dots_.clear();
}

// Draws the shape as the picture's painter would, on a scratch image just
// large enough, and keeps the pixels that came out.
void PolygonCache::Capture(Entry& entry, const Pixel* points) {
    int left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (int k = 1; k < 5; ++k) {
        left = std::min(left, points[k].x);
        right = std::max(right, points[k].x);
        top = std::min(top, points[k].y);
        bottom = std::max(bottom, points[k].y);
    }
    const int width = right - left + 1 + 2 * kUncutMargin;
    const int height = bottom - top + 1 + 2 * kUncutMargin;
    if (scratch_.width() < width || scratch_.height() < height)
        scratch_ = QImage(std::max(width, scratch_.width()), std::max(height, scratch_.height()),
                          QImage::Format_ARGB32_Premultiplied);
    scratch_.fill(Qt::transparent);

    // Point 0 of the shape lands at (dx, dy) on the scratch image.
    const int dx = points[0].x - left + kUncutMargin;
    const int dy = points[0].y - top + kUncutMargin;
    QPoint corners[5];
    for (int k = 0; k < 5; ++k) corners[k] = QPoint(points[k].x - points[0].x + dx, points[k].y - points[0].y + dy);
    {
        QPainter painter(&scratch_);
        painter.setPen(QPen(QColor::fromRgb(kPen), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(QColor::fromRgb(kFillMark));
        if (entry.shape.convex) painter.drawConvexPolygon(corners, 5);
        else painter.drawPolygon(corners, 5, Qt::OddEvenFill);
    }

    entry.firstRun = static_cast<std::uint32_t>(runs_.size());
    entry.firstDot = static_cast<std::uint32_t>(dots_.size());
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (row[x] == kPen) {
                dots_.push_back({x - dx, y - dy});
            } else if (row[x] == kFillMark) {
                int end = x;
                while (end < width && row[end] == kFillMark) ++end;
                runs_.push_back({y - dy, x - dx, end - dx});
                x = end - 1;
            }
        }
    }
    entry.runCount = static_cast<std::uint32_t>(runs_.size()) - entry.firstRun;
    entry.dotCount = static_cast<std::uint32_t>(dots_.size()) - entry.firstDot;
}

const PolygonCache::Entry& PolygonCache::Find(const Shape& shape, const Pixel* points) {
    if (entries_.empty()) Forget();
    const std::uint64_t mixed = (std::rotl(shape.near, 29) ^ shape.far ^ shape.convex) * 0x9E3779B97F4A7C15ull;
    std::size_t slot = static_cast<std::size_t>(mixed >> (64 - kEntryBits));
    for (; entries_[slot].used; slot = (slot + 1) % kEntryCount)
        if (entries_[slot].shape == shape) return entries_[slot];

    if (used_ >= kEntryCount / 2) {
        Forget();
        return Find(shape, points);
    }
    Entry& entry = entries_[slot];
    entry = {shape, 0, 0, 0, 0, true};
    ++used_;
    Capture(entry, points);
    return entry;
}

bool PolygonCache::Draw(QImage& image, const Pixel* points, int count, const QRgb* fill, bool convex) {
    if (count != 5 || image.format() != QImage::Format_RGB32 || !Uncut(image, points, count)) return false;
    const auto near = TwoOffsets(points[0], points[1], points[2]);
    const auto far = TwoOffsets(points[0], points[3], points[4]);
    if (!near || !far) return false;

    const Entry& entry = Find({*near, *far, convex}, points);
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    QRgb* const origin = reinterpret_cast<QRgb*>(image.bits()) + points[0].y * stride + points[0].x;
    if (fill) {
        for (std::uint32_t k = 0; k < entry.runCount; ++k) {
            const Run& run = runs_[entry.firstRun + k];
            std::fill(origin + run.y * stride + run.from, origin + run.y * stride + run.to, *fill);
        }
    }
    for (std::uint32_t k = 0; k < entry.dotCount; ++k) {
        const Pixel& dot = dots_[entry.firstDot + k];
        origin[dot.y * stride + dot.x] = kPen;
    }
    return true;
}

}  // namespace rombalux
