#include "canvas/pdf_canvas.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <optional>
#include <string>

#include "canvas/pdf_date.h"

namespace rombalux {
namespace {

QByteArray Offset(qsizetype at) { return QByteArray::number(at).rightJustified(10, '0'); }

// A document laid out as Qt writes one, with `entry` in its information
// dictionary and `shift` added to the offset of the catalogue.
QByteArray Document(const QByteArray& entry, qsizetype shift = 0) {
    QByteArray pdf = "%PDF-1.4\n";
    const qsizetype info = pdf.size();
    pdf += "1 0 obj\n<<\n/Title ()\n/Producer (Qt)" + entry + "\n>>\nendobj\n";
    const qsizetype catalogue = pdf.size();
    pdf += "2 0 obj\n<<\n/Type /Catalog\n>>\nendobj\n";
    const qsizetype table = pdf.size();
    pdf += "xref\n0 3\n0000000000 65535 f \n" + Offset(info) + " 00000 n \n" + Offset(catalogue + shift) +
           " 00000 n \ntrailer\n<<\n/Size 3\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" + QByteArray::number(table) +
           " \n%%EOF\n";
    return pdf;
}

// Qt writes the moment with the offset of the local time zone, in three
// lengths; every form goes, with the offsets of what follows it. Anything
// else is left as it is.
TEST(RemoveCreationDate, TheDateGoesInEveryFormQtWritesAndTheOffsetsFollow) {
    const struct {
        const char* entry;
        bool removed;
    } cases[] = {
        {"\n/CreationDate (D:20261216075844Z)", true},
        {"\n/CreationDate (D:20261216132844+05'30')", true},
        {"\n/CreationDate (D:20261215235844-08'00')", true},
        {"\n/CreationDate (D:2026121607584Z)", false},       // a digit short
        {"\n/CreationDate (D:20261216075844+0530)", false},  // not Qt's offset
        {"\n/CreationDate (D:20261216075844Z", false},       // cut short
        {"\n/CreationDate (2026-12-16)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QByteArray pdf = Document(c.entry);
        RemoveCreationDate(pdf);
        EXPECT_EQ(pdf, c.removed ? Document("") : Document(c.entry));
    }
}

// A table that does not lead to the objects already, or a date that is not
// Qt's (in a later object), is no document this knows how to change.
TEST(RemoveCreationDate, AnotherLayoutStaysAsItIs) {
    const QByteArray date = "\n/CreationDate (D:20261216075844Z)";
    const QByteArray shifted = Document(date, 1);
    const QByteArray later = Document("") + "3 0 obj\n<<" + date + "\n>>\nendobj\n";
    const QByteArray noTable = "%PDF-1.4\n1 0 obj\n<<" + date + "\n>>\nendobj\n%%EOF\n";
    for (const QByteArray& original : {shifted, later, noTable}) {
        QByteArray pdf = original;
        RemoveCreationDate(pdf);
        EXPECT_EQ(pdf, original);
    }
}

// The recipe as an XML reader finds it in the document's metadata packet.
std::optional<std::string> RecipeInXmp(const QByteArray& pdf) {
    const QByteArray packetEnd = "<?xpacket end=\"r\"?>";
    const qsizetype start = pdf.indexOf("<?xpacket begin=");
    const qsizetype end = pdf.indexOf(packetEnd);
    if (start < 0 || end < start) return std::nullopt;
    QXmlStreamReader xml(pdf.mid(start, end + packetEnd.size() - start));
    std::optional<std::string> recipe;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.namespaceUri() == QStringLiteral("urn:x-rombalux:xmp/") &&
            xml.name() == QStringLiteral("rombalux-render"))
            recipe = xml.readElementText().toStdString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return recipe;
}

TEST(PdfCanvas, TheDocumentCarriesTheRecipeAsXmpOrNone) {
    for (const std::string recipe : {"--size 4x3 --mode tiles", "--scale '<&>'\\''\"' --line '1=\xc3\xa9\tx'"}) {
        SCOPED_TRACE(recipe);
        PdfCanvas pdf(4, 3, kDefaultDpi, recipe);
        EXPECT_EQ(RecipeInXmp(pdf.Document()), recipe);
    }
    for (const std::string recipe : {"", "a\x01z"}) {
        PdfCanvas pdf(4, 3, kDefaultDpi, recipe);
        EXPECT_EQ(pdf.Document().indexOf("<?xpacket"), -1);
    }
}

}  // namespace
}  // namespace rombalux
