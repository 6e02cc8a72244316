// The renderer's whole pipeline over any command line: the options are read,
// the session edits the controls as a user would and plots once. Every run ends
// in a usage error, a picture, the invalid-star message or one error-box text.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "form/plot_state.h"
#include "grid/grid_plot.h"
#include "numeric/random.h"
#include "render/command_line.h"
#include "render/session.h"
#include "tiling/tile_plot.h"

using namespace rombalux;

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

bool IsErrorBoxText(const std::string& line) {
    for (const char* message : {kIntegerOverflow, kFloatOverflow, kFloatDivideByZero, kInvalidFloatOperation})
        if (line == std::string(message) + ".") return true;
    return line.front() == '\'' && (line.ends_with("' is not a valid integer value.") ||
                                    line.ends_with("' is not a valid floating point value."));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The arguments, split at zero bytes.
    std::vector<std::string> args(1);
    for (std::size_t k = 0; k < size; ++k) {
        if (data[k] == 0) args.emplace_back();
        else args.back() += static_cast<char>(data[k]);
    }
    plotState = PlotState{};
    RandomState = 0;
    try {
        Command command = ParseCommandLine(args);
        if (command.request != Request::Render) return 0;
        RenderOptions& options = command.options;
        options.linesFile.reset();  // no files from the fuzzer
        // Small paint boxes keep the runs short; the size rules have their own tests.
        options.width = std::min(options.width, 96);
        options.height = std::min(options.height, 96);

        ControlValues form;
        std::ostringstream editReports;
        EditControls(options, form, editReports);
        Require(form.ItemCount() == plotState.Nvect + 1);
        Require(plotState.Nvect >= kFewestVectors && plotState.Nvect <= kMaxVectors);

        RecordingCanvas pct(options.width, options.height);
        std::ostringstream plotReport;
        const int status = PressPlot(options.mode, form, pct, plotReport);
        const std::string report = plotReport.str();
        switch (status) {
            case kDrawn:
                Require(report.empty() && !pct.ops.empty() && pct.ops.front().kind == OpKind::FillRect);
                break;
            case kStarInvalid:
                Require(pct.ops.empty());
                Require(report == std::string(options.mode == PlotMode::Grid ? kGridSillyMessage : kTileSillyMessage) +
                                      "\n");
                break;
            case kPlotFault:
                Require(!report.empty() && report.back() == '\n' && IsErrorBoxText(report.substr(0, report.size() - 1)));
                break;
            default: std::abort();
        }
    } catch (const UsageError&) {
    }
    return 0;
}
