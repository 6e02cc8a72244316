#include "app/picture_menu.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>

#include "app/event_dispatch.h"
#include "app/picture_file.h"
#include "app/show_modal.h"
#include "app/statistics_dialog.h"
#include "tiling_data/drawn_plot_stats.h"

namespace rombalux {

PictureMenu::PictureMenu(QWidget& paintBox, EventDispatch& dispatch)
    : QMenu(&paintBox),
      menuSavePicture(addAction(QStringLiteral("Save picture as\u2026"))),
      menuCopyCommand(addAction(QStringLiteral("Copy renderer command"))),
      menuStatistics(addAction(QStringLiteral("Tiling statistics\u2026"))),
      chooseFile([this] { return ChooseInDialog(); }),
      dispatch_(dispatch) {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const bool hasPictures = !pictures.isEmpty() && QDir(pictures).exists();
    lastFile_ = QDir(hasPictures ? pictures : QDir::homePath()).filePath(QStringLiteral("rombalux.png"));
    connect(menuSavePicture, &QAction::triggered, this, [this] { dispatch_.Run([this] { SavePictureAs(); }); });
    connect(menuCopyCommand, &QAction::triggered, this, [this] { dispatch_.Run([this] { CopyRendererCommand(); }); });
    connect(menuStatistics, &QAction::triggered, this, [this] { dispatch_.Run([this] { ShowStatistics(); }); });
}

void PictureMenu::Open(QPoint at, ShownPicture picture, std::optional<std::string> command) {
    picture_ = std::move(picture);
    command_ = std::move(command);
    menuCopyCommand->setEnabled(command_.has_value());
    menuStatistics->setEnabled(shownTiles != nullptr);
    popup(at);
}

// The dialog offers the extension of the filter chosen, and so asks before
// overwriting the file that will really be written.
std::optional<ChosenFile> PictureMenu::ChooseInDialog() {
    QFileDialog dialog(parentWidget()->window(), QStringLiteral("Save picture as"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({FilterOf(PictureFormat::Png), FilterOf(PictureFormat::Svg)});
    const PictureFormat last = PictureTargetOf(lastFile_, {}).format;
    dialog.selectNameFilter(FilterOf(last));
    dialog.setDefaultSuffix(ExtensionOf(last));
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&](const QString& filter) { dialog.setDefaultSuffix(ExtensionOf(FormatOfFilter(filter))); });
    dialog.selectFile(lastFile_);
    ShowModal(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ChosenFile{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

// A failed write leaves the file as it was and the picture on the paint box.
void PictureMenu::SavePictureAs() {
    const std::optional<ChosenFile> chosen = chooseFile();
    if (!chosen || chosen->name.isEmpty()) return;
    const PictureTarget target = PictureTargetOf(chosen->name, chosen->filter);
    lastFile_ = target.path;
    if (const auto failure = SavePicture(picture_, target))
        dispatch_.ShowError(QStringLiteral("The picture could not be saved as %1:\n%2")
                                .arg(QDir::toNativeSeparators(target.path), QString::fromStdString(*failure)));
}

void PictureMenu::CopyRendererCommand() {
    if (command_) QGuiApplication::clipboard()->setText(QString::fromLatin1(*command_));
}

void PictureMenu::ShowStatistics() {
    if (!shownTiles) return;
    StatisticsDialog dialog(parentWidget()->window(), QString::fromStdString(StatsText(StatsOfDrawnPlot(*shownTiles))));
    ShowModal(dialog);
}

}  // namespace rombalux
