#include "render/session.h"

#include "form/plot_handlers.h"
#include "form/plot_state.h"
#include "form/vector_list.h"
#include "grid/grid_plot.h"
#include "numeric/fault.h"
#include "numeric/locale_separator.h"
#include "tiling/tile_plot.h"
#include "tiling/tile_style.h"

namespace rombalux {

namespace {

// An event handler as the window dispatches it: a fault ends the handler, the
// error box reports it, and the session goes on.
template <typename Handler>
void Dispatch(std::ostream& err, Handler handler) {
    try {
        handler();
    } catch (const Fault& fault) {
        err << ErrorBoxText(fault) << '\n';
    }
}

void EditLine(ControlValues& form, const LineEdit& edit, std::ostream& err) {
    if (edit.index > plotState.Nvect)
        throw UsageError("--line " + std::to_string(edit.index) + ": the star has only " +
                         std::to_string(plotState.Nvect) + " vectors");
    form.Pick(edit.index);
    Dispatch(err, [&] { cmbVectorsClick(form); });
    form.SetComboText(edit.text);
    Dispatch(err, [&] { cmbVectorsExit(form); });
}

}  // namespace

void EditControls(const RenderOptions& options, ControlValues& form, std::ostream& err) {
    ReadLocaleDecimalSeparator();
    FormCreate(form);
    if (options.nvect) {
        form.SetText(Edit::Nvect, *options.nvect);
        Dispatch(err, [&] { edtNvectExit(form); });
    }
    if (options.phase) {
        form.SetText(Edit::Phase, *options.phase);
        Dispatch(err, [&] { edtPhaseExit(form); });
    }
    if (options.randomPhases) {
        form.phases = true;
        Dispatch(err, [&] { chkPhasesClick(form); });
    }
    for (const LineEdit& edit : options.lines) EditLine(form, edit, err);
    if (options.scale) form.SetText(Edit::Scale, *options.scale);
    if (options.blackAndWhite) form.color = false;
    if (options.noCenter) form.center = false;
    CurrentTileStyle() = options.style;
}

int PressPlot(PlotMode mode, ControlValues& form, Canvas& pct, std::ostream& err) {
    const std::size_t messagesBefore = form.messages.size();
    try {
        if (mode == PlotMode::Grid) btnPlotGClick(form, pct);
        else btnPlotTClick(form, pct);
    } catch (const Fault& fault) {
        err << ErrorBoxText(fault) << '\n';
        return kPlotFault;
    }
    if (form.messages.size() == messagesBefore) return kDrawn;
    for (std::size_t i = messagesBefore; i < form.messages.size(); ++i) err << form.messages[i] << '\n';
    return kStarInvalid;
}

std::string VectorListText(const Controls& form) {
    std::string text;
    for (int i = 0; i < form.ItemCount(); ++i) text += form.Item(i) + '\n';
    return text;
}

}  // namespace rombalux
