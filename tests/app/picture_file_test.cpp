#include <gtest/gtest.h>

#include "app/picture_file.h"

namespace rombalux {
namespace {

TEST(PictureTargetOf, AnExtensionTypedDecidesTheFormatElseTheFilterAddsItsOwn) {
    const QString png = QStringLiteral("PNG image (*.png)");
    const QString svg = QStringLiteral("SVG drawing (*.svg)");
    ASSERT_EQ(FilterOf(PictureFormat::Png), png);
    ASSERT_EQ(FilterOf(PictureFormat::Svg), svg);
    const struct {
        const char* name;
        QString filter;
        const char* path;
        PictureFormat format;
    } cases[] = {
        {"/p/star", png, "/p/star.png", PictureFormat::Png},
        {"/p/star", svg, "/p/star.svg", PictureFormat::Svg},
        {"/p/star.svg", png, "/p/star.svg", PictureFormat::Svg},
        {"/p/star.PNG", svg, "/p/star.PNG", PictureFormat::Png},
        {"/p/star.jpg", svg, "/p/star.jpg.svg", PictureFormat::Svg},
        {"/p/star.png.old", png, "/p/star.png.old.png", PictureFormat::Png},
        {"/p/star", QString(), "/p/star.png", PictureFormat::Png},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureTarget target = PictureTargetOf(QString::fromLatin1(c.name), c.filter);
        EXPECT_EQ(target.path, QString::fromLatin1(c.path));
        EXPECT_EQ(target.format, c.format);
    }
}

}  // namespace
}  // namespace rombalux
