// rombalux-render: the plots of the window without the window, written as SVG, PNG or PDF.

#include <iostream>
#include <string>
#include <vector>

#include "render/command_line.h"
#include "render/lines_file.h"
#include "render/render_run.h"
#include "render/replay.h"
#include "render/style_options.h"

namespace {

using namespace rombalux;

constexpr int kUsage = 64;      // EX_USAGE
constexpr int kDataError = 65;  // EX_DATAERR
constexpr int kNoInput = 66;    // EX_NOINPUT

}  // namespace

int main(int argc, char** argv) {
    try {
        Command command = ParseCommandLine(ReplayedArguments(std::vector<std::string>(argv + 1, argv + argc)));
        switch (command.request) {
            case Request::Help: std::cout << HelpText(); return 0;
            case Request::Version: std::cout << VersionText(); return 0;
            case Request::Palettes: std::cout << PaletteListText(); return 0;
            case Request::Render:
                if (command.options.linesFile) LoadLinesFile(command.options);
                return Render(command.options, std::cerr);
        }
    } catch (const UsageError& error) {
        std::cerr << "rombalux-render: " << error.what() << " (see rombalux-render --help)\n";
        return kUsage;
    } catch (const UnreadableFile& error) {
        std::cerr << "rombalux-render: " << error.what() << '\n';
        return kNoInput;
    } catch (const NotReplayable& error) {
        std::cerr << "rombalux-render: " << error.what() << '\n';
        return kDataError;
    }
    return 0;
}
