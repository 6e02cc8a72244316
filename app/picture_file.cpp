#include "app/picture_file.h"

#include <QFile>

#include "canvas/output_file.h"
#include "canvas/picture_metadata.h"
#include "canvas/svg_canvas.h"

namespace rombalux {

QString FilterOf(PictureFormat format) {
    return QString::fromLatin1(format == PictureFormat::Svg ? kSvgFilter : kPngFilter);
}

PictureFormat FormatOfFilter(const QString& filter) {
    return filter == FilterOf(PictureFormat::Svg) ? PictureFormat::Svg : PictureFormat::Png;
}

QString ExtensionOf(PictureFormat format) {
    return format == PictureFormat::Svg ? QStringLiteral("svg") : QStringLiteral("png");
}

std::optional<PictureTarget> PictureTargetOf(const QString& name, const QString& filter) {
    for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Svg})
        if (name.endsWith(QLatin1Char('.') + ExtensionOf(format), Qt::CaseInsensitive))
            return PictureTarget{name, format};
    const QString fileName = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (fileName.lastIndexOf(QLatin1Char('.')) > 0) return std::nullopt;
    const PictureFormat chosen = FormatOfFilter(filter);
    return PictureTarget{name + QLatin1Char('.') + ExtensionOf(chosen), chosen};
}

std::string SvgDocument(const ShownPicture& picture) {
    SvgCanvas svg(picture.width, picture.height);
    for (const CanvasOp& op : picture.operations) Redraw(op, svg);
    return svg.Document();
}

std::optional<std::string> SavePicture(const ShownPicture& picture, const PictureTarget& target,
                                       const std::string& recipe) {
    const std::string path = QFile::encodeName(target.path).toStdString();
    if (target.format == PictureFormat::Svg) return WriteTextFile(path, SvgWithRecipe(SvgDocument(picture), recipe));
    return WritePngFile(path, picture.image, recipe);
}

}  // namespace rombalux
