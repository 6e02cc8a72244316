/*
 * A recipe text is put into SVG, PNG and PDF output, and read back from SVG and PNG. Writers first
 * check that the text can be carried, then escape it for XML or wrap it in a checksummed PNG
 * chunk. CarriedRecipe picks a reader by the file's first bytes, and the readers accept just the
 * form the writers produce, so each writer and its reader must change together. Failures to read
 * end in NoRecipe.
 */
#include "canvas/picture_metadata.h"

#include <array>
#include <cstdint>

namespace rombalux {

namespace {

// KindOf compares this as a C string, so it must hold no zero byte and its length must equal
// kPngSignatureBytes.
constexpr const char* kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kPngSignatureBytes = 8;
constexpr const char* kSvgStart = "<svg xmlns=\"http://www.w3.org/2000/svg\"";
const std::string kSvgOpen = std::string("<metadata id=\"") + kRecipeName + "\">";
constexpr const char* kSvgClose = "</metadata>";
// A namespace of this program's own: the recipe is no property of any other.
constexpr const char* kXmpNamespace = "urn:x-rombalux:xmp/";
constexpr std::uint32_t kMaxChunkBytes = 0x7fffffff;  // the PNG format's own limit

// The CRC-32 that PNG uses, a byte at a time through a table built on the first call.
std::uint32_t Crc32(const std::string& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // Eight steps take one byte through the reflected polynomial: n = 128 is shifted down
            // to 1 in seven of them, and the eighth makes the entry 0xedb88320.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::uint32_t ReadBigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Without the cast, a byte of 0x80 or more could be a negative char and set the higher bits of
    // the value.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// An iTXt chunk's data: keyword, no compression, no language, no translated keyword.
std::string RecipeChunkData(const std::string& recipe) {
    // The explicit length 5 keeps the zero bytes, which a plain C string would lose. They are the
    // keyword's end, two compression bytes, and the ends of the empty language and translated
    // keyword.
    return kRecipeName + std::string("\0\0\0\0\0", 5) + recipe;
}

// Since '<' is escaped, a recipe cannot contain the closing tag, and SvgRecipe may stop at the
// first one it finds.
std::string XmlEscaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '&') escaped += "&amp;";
        else if (c == '<') escaped += "&lt;";
        else if (c == '>') escaped += "&gt;";
        else escaped += c;
    }
    return escaped;
}

// Only the three escapes XmlEscaped writes, and no bare '<'.
std::string XmlUnescaped(const std::string& text) {
    std::string plain;
    // One pass from left to right, so that what an escape yields is not read again: "&amp;lt;"
    // becomes "&lt;", not "<".
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '<') throw NoRecipe("holds a damaged Rombalux recipe");
        if (text[at] != '&') {
            plain += text[at++];
            continue;
        }
        bool known = false;
        for (const auto& [escape, c] : {std::pair{"&amp;", '&'}, std::pair{"&lt;", '<'}, std::pair{"&gt;", '>'}}) {
            if (text.compare(at, std::char_traits<char>::length(escape), escape) == 0) {
                plain += c;
                at += std::char_traits<char>::length(escape);
                known = true;
                break;
            }
        }
        if (!known) throw NoRecipe("holds a damaged Rombalux recipe");
    }
    return plain;
}

std::string SvgRecipe(const std::string& bytes) {
    const std::size_t lineEnd = bytes.find('\n');
    // The element must begin right at the start of the second line, where SvgWithRecipe puts it;
    // one further down is not looked for.
    if (lineEnd == std::string::npos || bytes.compare(lineEnd + 1, kSvgOpen.size(), kSvgOpen) != 0)
        throw NoRecipe("is a drawing that holds no Rombalux recipe");
    const std::size_t start = lineEnd + 1 + kSvgOpen.size();
    const std::size_t end = bytes.find(kSvgClose, start);
    if (end == std::string::npos) throw NoRecipe("is cut short in its Rombalux recipe");
    return XmlUnescaped(bytes.substr(start, end - start));
}

std::string PngRecipe(const std::string& bytes) {
    // With the zero byte included, a longer keyword that merely begins with this name does not
    // match.
    const std::string keyword = kRecipeName + std::string(1, '\0');
    for (std::size_t at = kPngSignatureBytes; at + 8 <= bytes.size();) {
        const std::uint32_t length = ReadBigEndian(bytes, at);
        const std::string type = bytes.substr(at + 4, 4);
        // The recipe is written ahead of the image data, so the search can end there without
        // reading the picture.
        if (type == "IDAT" || type == "IEND" || length > kMaxChunkBytes) break;
        if (at + 12 + length > bytes.size()) break;  // beyond what was read
        const std::string data = bytes.substr(at + 8, length);
        if (type == "iTXt" && data.starts_with(keyword)) {
            // The checksum covers the chunk's type and data but not its length field.
            if (Crc32(type + data) != ReadBigEndian(bytes, at + 8 + length))
                throw NoRecipe("holds a damaged Rombalux recipe");
            const std::string head = RecipeChunkData("");
            // The keyword matched, but compression or a language tag is set, and the text after it
            // could not be taken as it stands.
            if (!data.starts_with(head)) throw NoRecipe("holds a Rombalux recipe in a form this program does not write");
            return data.substr(head.size());
        }
        // Four bytes each of length, type and checksum surround the data. The 13-byte header chunk
        // at 8 leads to 33, the place where RecipeChunkFor inserts.
        at += 12 + length;
    }
    throw NoRecipe("is a picture that holds no Rombalux recipe");
}

bool IsValidUtf8(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte gives the sequence's length; 0 marks a continuation byte or other value
        // that cannot begin a character.
        const std::size_t length = lead < 0x80 ? 1 : (lead & 0xe0) == 0xc0 ? 2 : (lead & 0xf0) == 0xe0 ? 3
                                                                          : (lead & 0xf8) == 0xf0 ? 4 : 0;
        if (length == 0 || at + length > text.size()) return false;
        // The mask keeps the lead byte's payload, 0x1f for two bytes, 0x0f for three and 0x07 for
        // four. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xe9.
        std::uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xc0) != 0x80) return false;
            code = code << 6 | (next & 0x3f);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, below the 0x80 that two bytes must reach, and is refused.
        if (code < kLeast[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return false;
        at += length;
    }
    return true;
}

}  // namespace

// Carriage returns are refused too: XML readers turn them into line feeds, so the recipe would not
// come back unchanged. An empty text passes, which is why the writers test for it themselves.
bool CanCarry(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7f) return false;
    }
    return IsValidUtf8(text);
}

std::string SvgRecipeLines(const std::string& recipe) {
    if (recipe.empty() || !CanCarry(recipe)) return std::string();
    return kSvgOpen + XmlEscaped(recipe) + kSvgClose + "\n";
}

std::string SvgWithRecipe(const std::string& document, const std::string& recipe) {
    const std::size_t lineEnd = document.find('\n');
    // The opening tag is taken to fill the first line; with no line end there is no place for the
    // recipe.
    if (lineEnd == std::string::npos) return document;
    return document.substr(0, lineEnd + 1) + SvgRecipeLines(recipe) + document.substr(lineEnd + 1);
}

PngRecipeChunk RecipeChunkFor(std::string_view png, const std::string& recipe) {
    // The header chunk IHDR comes first and holds 13 bytes.
    constexpr std::size_t kAfterHeader = kPngSignatureBytes + 12 + 13;
    // The empty result has place 0 and no chunk, so PngWithRecipe puts the file together again
    // unchanged.
    if (recipe.empty() || !CanCarry(recipe) || KindOf(png) != FileKind::Png || png.size() < kAfterHeader) return {};
    const std::string data = RecipeChunkData(recipe);
    // The length field counts the data alone: for the recipe "abc" 15 bytes of keyword, 5 zeros
    // and 3 of text make 23, in a chunk of 35 bytes.
    return {kAfterHeader, BigEndian(static_cast<std::uint32_t>(data.size())) + "iTXt" + data +
                              BigEndian(Crc32("iTXt" + data))};
}

std::string PngWithRecipe(const std::string& png, const std::string& recipe) {
    const PngRecipeChunk recipeChunk = RecipeChunkFor(png, recipe);
    return png.substr(0, recipeChunk.place) + recipeChunk.chunk + png.substr(recipeChunk.place);
}

std::string PdfRecipeMetadata(const std::string& recipe) {
    if (recipe.empty() || !CanCarry(recipe)) return {};
    // The prefix must stay the one that the xmlns attribute below declares, or the packet is not
    // well-formed XML with namespaces.
    const std::string property = std::string("rombalux:") + kRecipeName;
    return std::string("<?xpacket begin=\"\xef\xbb\xbf\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                       "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                       "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                       "<rdf:Description rdf:about=\"\" xmlns:rombalux=\"") +
           kXmpNamespace + "\">\n<" + property + ">" + XmlEscaped(recipe) + "</" + property +
           ">\n</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"r\"?>";
}

FileKind KindOf(std::string_view bytes) {
    // A file shorter than the signature compares unequal and falls through to Other.
    if (bytes.compare(0, kPngSignatureBytes, kPngSignature) == 0) return FileKind::Png;
    if (bytes.starts_with(kSvgStart)) return FileKind::Svg;
    return FileKind::Other;
}

std::string CarriedRecipe(const std::string& bytes) {
    switch (KindOf(bytes)) {
        case FileKind::Png: return PngRecipe(bytes);
        case FileKind::Svg: return SvgRecipe(bytes);
        case FileKind::Other: break;
    }
    throw NoRecipe("is neither a PNG nor an SVG picture of this program");
}

}  // namespace rombalux
