#pragma once
// Writing the picture shown to a file, as PNG or SVG.

#include <QString>
#include <optional>
#include <string>

#include "app/picture_canvas.h"

namespace rombalux {

enum class PictureFormat { Png, Svg };

inline constexpr const char* kPngFilter = "PNG image (*.png)";
inline constexpr const char* kSvgFilter = "SVG drawing (*.svg)";

// The file dialog's name filter of each format, and back (PNG for any other).
QString FilterOf(PictureFormat format);
PictureFormat FormatOfFilter(const QString& filter);
QString ExtensionOf(PictureFormat format);  // without the dot

struct PictureTarget {
    QString path;
    PictureFormat format = PictureFormat::Png;
};

// A name that ends in .png or .svg (in any case) keeps it and gives the format;
// a name without an extension gets the one of the filter chosen. A name with
// any other extension asks for a format that is not offered: nothing.
std::optional<PictureTarget> PictureTargetOf(const QString& name, const QString& filter);

// The picture drawn again on an SVG canvas of its size.
std::string SvgDocument(const ShownPicture& picture);

// Writes the whole file or leaves the target as it was; the file carries the
// recipe (UTF-8). Returns nothing when written, otherwise why it could not be.
std::optional<std::string> SavePicture(const ShownPicture& picture, const PictureTarget& target,
                                       const std::string& recipe);

}  // namespace rombalux
