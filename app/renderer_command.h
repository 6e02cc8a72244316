#pragma once
// The rombalux-render command line that draws a picture of the window again.

#include <string>
#include <vector>

#include "form/controls.h"

namespace rombalux {

// What a plot read from the window's controls, and the size it drew at: all
// the renderer needs to draw the same picture. Texts are as the controls give
// them to the plots, Latin-1.
struct PlotInputs {
    int width = 0;
    int height = 0;
    bool tileMode = true;
    bool color = true;
    bool center = true;
    bool randomPhases = false;
    std::string scale;
    std::string phase;
    std::vector<std::string> lines;  // the vector lines, from vector 1 on
};

// The controls as a plot is about to read them, on a paint box of that size.
// The mode is the one a paint would plot in.
PlotInputs ReadPlotInputs(const Controls& form, int width, int height);

// One word for a POSIX shell: the text in single quotes, each ' in it written
// as '\'' . Nothing inside single quotes is special to the shell.
std::string ShellQuoted(const std::string& text);

// The command, with every text from the user quoted. It gives the whole star
// line by line, so that it does not depend on the renderer's defaults, and
// writes rombalux.png.
std::string RendererCommand(const PlotInputs& inputs);

}  // namespace rombalux
