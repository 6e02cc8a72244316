#include "render_run/poster_bands.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

namespace rombalux {

PosterBands::PosterBands(PictureSize whole, int count, int reach) : whole_(whole) {
    const int n = std::clamp(whole.height / kLeastBandRows, 1, std::max(count, 1));
    for (int k = 0; k < n; ++k) {
        const int top = static_cast<int>(std::int64_t{whole.height} * k / n);
        const int bottom = static_cast<int>(std::int64_t{whole.height} * (k + 1) / n);
        bands_.push_back({0, top, whole.width, bottom - top});
        const int paintedTop = std::max(0, top - reach);
        const int paintedBottom = std::min(whole.height, bottom + reach);
        parts_.push_back({0, paintedTop, whole.width, paintedBottom - paintedTop});
        canvases_.push_back(std::make_unique<PainterCanvas>(whole.width, paintedBottom - paintedTop));
    }
}

bool PosterBands::Allocated() const {
    return std::none_of(canvases_.begin(), canvases_.end(), [](const auto& c) { return c->Image().isNull(); });
}

int PosterBands::Paint(const std::function<int(Canvas&)>& first, const std::vector<BandDrawer>& others) {
    std::vector<std::exception_ptr> thrown(bands_.size());
    int status = 0;
    {
        const auto paintBand = [&](std::size_t k) {
            try {
                CroppedCanvas pct(*canvases_[k], whole_.width, whole_.height, parts_[k]);
                others[k - 1](pct);
            } catch (...) {
                thrown[k] = std::current_exception();
            }
        };
        std::vector<std::jthread> helpers;
        std::size_t started = 1;
        try {
            for (; started < bands_.size(); ++started) helpers.emplace_back(paintBand, started);
        } catch (const std::system_error&) {
            // No more threads to be had: the bands not started are painted here.
        }
        CroppedCanvas pct(*canvases_[0], whole_.width, whole_.height, parts_[0]);
        status = first(pct);
        for (std::size_t k = started; k < bands_.size(); ++k) paintBand(k);
    }
    for (const std::exception_ptr& fault : thrown)
        if (fault) std::rethrow_exception(fault);
    return status;
}

PngRows PosterBands::Rows(int dpi) {
    // Taken once, here: taking an image finishes its painter, which no two
    // threads of the encoder may do at once.
    images_.clear();
    for (const auto& canvas : canvases_) images_.push_back(canvas->Image());
    return {whole_.width, whole_.height, DotsPerMetre(dpi), DotsPerMetre(dpi), [this](int y) {
                std::size_t k = 0;
                while (y >= bands_[k].y + bands_[k].height) ++k;
                return reinterpret_cast<const QRgb*>(images_[k].constScanLine(y - parts_[k].y));
            }};
}

}  // namespace rombalux
