#pragma once
// The paint box's context menu: the picture shown saved to a file, or the
// rombalux-render command that draws it again put on the clipboard. Both work
// on the picture as it was when the menu opened: a paint while the menu or the
// file dialog is open (with random phases, a new tiling) does not change it.

#include <QMenu>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/picture_canvas.h"
#include "form/plot_state.h"

class QAction;

namespace rombalux {

class EventDispatch;

struct ChosenFile {
    QString name;
    QString filter;  // the name filter chosen in the dialog
};

class PictureMenu : public QMenu {
    Q_OBJECT
public:
    PictureMenu(QWidget& paintBox, EventDispatch& dispatch);

    QAction* menuSavePicture;
    QAction* menuCopyCommand;
    QAction* menuStatistics;

    // The plot state the tile plot shown left, for its statistics; none for
    // a grid, or a picture no plot drew whole.
    std::shared_ptr<const PlotState> shownTiles;

    // Asks the user for the file to save to: the file dialog, or nothing when
    // cancelled.
    std::function<std::optional<ChosenFile>()> chooseFile;

    // Opens the menu at a point of the screen for the picture shown; without a
    // command that reproduces it, the command cannot be copied.
    void Open(QPoint at, ShownPicture picture, std::optional<std::string> command);

private:
    std::optional<ChosenFile> ChooseInDialog();
    void SavePictureAs();
    void CopyRendererCommand();
    void ShowStatistics();

    EventDispatch& dispatch_;
    ShownPicture picture_;
    std::optional<std::string> command_;
    QString lastFile_;  // where the dialog opens next, for this run only
};

}  // namespace rombalux
