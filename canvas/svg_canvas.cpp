#include "canvas/svg_canvas.h"

#include <algorithm>
#include <cstdint>

namespace rombalux {

namespace {

std::string Fill(const CanvasState& state) {
    return state.brushStyle == BrushStyle::Clear ? "none" : HexColorText(state.brushColor);
}

std::string Stroke(const CanvasState& state) {
    if (state.penStyle == PenStyle::Clear) return "stroke=\"none\"";
    return "stroke=\"" + HexColorText(state.penColor) + "\" stroke-width=\"" + std::to_string(state.penWidth) + "\"";
}

// A whole number of half pixels, written without a point when it is whole.
std::string Halves(std::int64_t halves) {
    const std::string whole = std::to_string(halves / 2);
    if (halves % 2 == 0) return whole;
    return (halves < 0 && halves / 2 == 0 ? "-" : "") + whole + ".5";
}

// Thousandths of a pixel as a decimal: no trailing zeros, no point when whole.
std::string Fine(std::int64_t fine) {
    const std::int64_t magnitude = fine < 0 ? -fine : fine;
    std::string text = (fine < 0 ? "-" : "") + std::to_string(magnitude / kFinePerPixel);
    std::int64_t rest = magnitude % kFinePerPixel;
    if (rest == 0) return text;
    char digits[8];
    std::snprintf(digits, sizeof digits, ".%03lld", static_cast<long long>(rest));
    std::string decimals = digits;
    while (decimals.back() == '0') decimals.pop_back();
    return text + decimals;
}

std::string FinePoints(const FinePoint* points, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (i > 0) list += ' ';
        list += Fine(points[i].x) + "," + Fine(points[i].y);
    }
    return list;
}

std::string Attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}

std::string Attribute(const char* name, std::int64_t value) { return Attribute(name, std::to_string(value)); }

}  // namespace

SvgCanvas::SvgCanvas(int width, int height) : Canvas(width, height) {}

std::string SvgCanvas::Document() const {
    const std::string w = std::to_string(Width());
    const std::string h = std::to_string(Height());
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " +
           w + " " + h + "\">\n" + body_ + "</svg>\n";
}

void SvgCanvas::DrawLine(Pixel from, Pixel to) {
    body_ += "<line" + Attribute("x1", from.x) + Attribute("y1", from.y) + Attribute("x2", to.x) +
             Attribute("y2", to.y) + " " + Stroke(State()) + "/>\n";
}

void SvgCanvas::DrawEllipse(Pixel corner1, Pixel corner2) {
    const std::int64_t x1 = corner1.x, y1 = corner1.y, x2 = corner2.x, y2 = corner2.y;
    body_ += "<ellipse" + Attribute("cx", Halves(x1 + x2)) + Attribute("cy", Halves(y1 + y2)) +
             Attribute("rx", Halves(std::max(x1, x2) - std::min(x1, x2))) +
             Attribute("ry", Halves(std::max(y1, y2) - std::min(y1, y2))) + Attribute("fill", Fill(State())) + " " +
             Stroke(State()) + "/>\n";
}

void SvgCanvas::DrawPolygon(const Pixel* points, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (i > 0) list += ' ';
        list += std::to_string(points[i].x) + "," + std::to_string(points[i].y);
    }
    body_ += "<polygon" + Attribute("points", list) + Attribute("fill", Fill(State())) + " " + Stroke(State()) +
             "/>\n";
}

void SvgCanvas::DrawFinePolygon(const FinePoint* points, int count) {
    body_ += "<polygon" + Attribute("points", FinePoints(points, count)) + Attribute("fill", Fill(State())) + " " +
             Stroke(State()) + "/>\n";
}

void SvgCanvas::DrawPolyline(const FinePoint* points, int count) {
    body_ += "<polyline" + Attribute("points", FinePoints(points, count)) + " fill=\"none\" " + Stroke(State()) +
             "/>\n";
}

void SvgCanvas::DrawFillRect(Pixel topLeft, Pixel bottomRight) {
    const std::int64_t x1 = topLeft.x, y1 = topLeft.y, x2 = bottomRight.x, y2 = bottomRight.y;
    body_ += "<rect" + Attribute("x", std::min(x1, x2)) + Attribute("y", std::min(y1, y2)) +
             Attribute("width", std::max(x1, x2) - std::min(x1, x2)) +
             Attribute("height", std::max(y1, y2) - std::min(y1, y2)) + Attribute("fill", Fill(State())) + "/>\n";
}

}  // namespace rombalux
