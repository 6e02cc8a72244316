#pragma once
// Pictures that carry the recipe that drew them: in an SVG a metadata element
// after the opening tag, in a PNG an international text chunk after the header,
// in a PDF a property of its XMP metadata, all named rombalux-render. The same
// picture and recipe always give the same bytes.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rombalux {

inline constexpr const char* kRecipeName = "rombalux-render";

// Whether a text can be carried: UTF-8 without control characters other than
// tabs and line breaks, as XML and PNG text want it.
bool CanCarry(const std::string& text);

// The document or PNG file with the recipe added; unchanged when there is no
// recipe (an empty text) or it cannot be carried.
std::string SvgWithRecipe(const std::string& document, const std::string& recipe);
std::string PngWithRecipe(const std::string& png, const std::string& recipe);
// The XMP packet a PDF carries the recipe in; empty when there is none to carry.
std::string PdfRecipeMetadata(const std::string& recipe);

// The same for a picture written as it is drawn: the lines to follow an SVG's
// opening tag line, and the chunk to go into a PNG at `place`; empty when
// there is no recipe or it cannot be carried.
std::string SvgRecipeLines(const std::string& recipe);
struct PngRecipeChunk {
    std::size_t place = 0;
    std::string chunk;
};
PngRecipeChunk RecipeChunkFor(std::string_view png, const std::string& recipe);

// What a file's first bytes say it is.
enum class FileKind { Png, Svg, Other };
FileKind KindOf(std::string_view bytes);

// A picture that carries no recipe of this program, or one damaged; what()
// says which, to follow the file's name.
class NoRecipe : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The recipe a picture carries, read from the file's first bytes (the recipe
// comes before the picture itself). Throws NoRecipe.
std::string CarriedRecipe(const std::string& bytes);

}  // namespace rombalux
