#include "app/renderer_command.h"

#include <algorithm>

#include "form/plot_state.h"

namespace rombalux {

PlotInputs ReadPlotInputs(const Controls& form, int width, int height) {
    PlotInputs inputs;
    inputs.width = width;
    inputs.height = height;
    inputs.tileMode = plotState.TileMode;
    inputs.color = form.IsChecked(Check::Color);
    inputs.center = form.IsChecked(Check::Center);
    inputs.randomPhases = form.IsChecked(Check::Phases);
    inputs.scale = form.Text(Edit::Scale);
    inputs.phase = form.Text(Edit::Phase);
    // Item 0 is the list's header.
    const int lastLine = std::min(plotState.Nvect, form.ItemCount() - 1);
    for (int k = 1; k <= lastLine; ++k) inputs.lines.push_back(form.Item(k));
    return inputs;
}

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return quoted + "'";
}

std::string RendererCommand(const PlotInputs& inputs) {
    std::string command = "rombalux-render --size " + std::to_string(inputs.width) + "x" +
                          std::to_string(inputs.height) + " --mode " + (inputs.tileMode ? "tiles" : "grid");
    if (!inputs.color) command += " --bw";
    if (!inputs.center) command += " --no-center";
    command += " --scale " + ShellQuoted(inputs.scale);
    command += " --nvect " + std::to_string(inputs.lines.size());
    command += " --phase " + ShellQuoted(inputs.phase);
    for (std::size_t k = 0; k < inputs.lines.size(); ++k)
        command += " --line " + ShellQuoted(std::to_string(k + 1) + "=" + inputs.lines[k]);
    return command + " -o rombalux.png";
}

}  // namespace rombalux
