#include <gtest/gtest.h>

#include "app/picture_file.h"

namespace rombalux {
namespace {

// A name with an extension of neither format asks for one that is not offered:
// it is not renamed behind the user's back (star.jpg saved as star.jpg.png).
TEST(PictureTargetOf, AnExtensionTypedDecidesTheFormatNoneTakesTheFiltersAndAnyOtherNone) {
    const QString png = QStringLiteral("PNG image (*.png)");
    const QString svg = QStringLiteral("SVG drawing (*.svg)");
    const QString pdf = QStringLiteral("PDF document (*.pdf)");
    const QString art = QStringLiteral("SVG line art (*.svg)");
    ASSERT_EQ(FilterOf(PictureFormat::Png), png);
    ASSERT_EQ(FilterOf(PictureFormat::Svg), svg);
    ASSERT_EQ(FilterOf(PictureFormat::Pdf), pdf);
    ASSERT_EQ(FilterOf(PictureFormat::SvgLineArt), art);
    const struct {
        const char* name;
        QString filter;
        const char* path;  // nothing when no picture is to be written
        PictureFormat format;
    } cases[] = {
        {"/p/star", png, "/p/star.png", PictureFormat::Png},
        {"/p/star", svg, "/p/star.svg", PictureFormat::Svg},
        {"/p/star.svg", png, "/p/star.svg", PictureFormat::Svg},
        {"/p/star.PNG", svg, "/p/star.PNG", PictureFormat::Png},
        {"/p/star.jpg", svg, nullptr, PictureFormat::Svg},
        {"/p/star.png.old", png, nullptr, PictureFormat::Png},
        {"/p/v1.2", png, nullptr, PictureFormat::Png},
        {"/p/star", QString(), "/p/star.png", PictureFormat::Png},
        {"/p.d/star", svg, "/p.d/star.svg", PictureFormat::Svg},
        {"/p/.star", png, "/p/.star.png", PictureFormat::Png},
        {"/p/star", pdf, "/p/star.pdf", PictureFormat::Pdf},
        {"/p/star.Pdf", svg, "/p/star.Pdf", PictureFormat::Pdf},
        {"/p/star.svg", pdf, "/p/star.svg", PictureFormat::Svg},
        {"/p/star.eps", pdf, nullptr, PictureFormat::Pdf},
        // Line art is an SVG too: its filter decides what a .svg name holds.
        {"/p/star", art, "/p/star.svg", PictureFormat::SvgLineArt},
        {"/p/star.SVG", art, "/p/star.SVG", PictureFormat::SvgLineArt},
        {"/p/star.png", art, "/p/star.png", PictureFormat::Png},
        {"/p/star.pdf", art, "/p/star.pdf", PictureFormat::Pdf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PictureTarget> target = PictureTargetOf(QString::fromLatin1(c.name), c.filter);
        ASSERT_EQ(target.has_value(), c.path != nullptr);
        if (!target) continue;
        EXPECT_EQ(target->path, QString::fromLatin1(c.path));
        EXPECT_EQ(target->format, c.format);
    }
}

}  // namespace
}  // namespace rombalux
