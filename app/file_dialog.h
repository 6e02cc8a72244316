#pragma once
// The program's file dialogs: saving a picture or a star, opening a star.
//
// They tell files apart by their names only. Qt's own dialog reads the first
// bytes of every file it lists to tell its type, and reading some files never
// ends: /proc/kmsg waits for the next kernel message, so typing a path into
// /proc froze the program when the dialog closed and waited for its reader.

#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <optional>

namespace rombalux {

struct ChosenFile {
    QString name;
    QString filter;  // the name filter chosen in the dialog
};

struct FileQuestion {
    QString title;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    // Name filters such as "PNG image (*.png)". When saving, a name typed
    // without an extension gets the first one of the filter chosen.
    QStringList filters;
    // The file the dialog starts at; its extension chooses the filter.
    QString file;
    // The filter chosen last time, chosen again when it is offered and takes
    // the file's extension: two filters may share one ("SVG drawing" and
    // "SVG line art").
    QString lastFilter = {};
};

// The filter the dialog starts with: the last one, else the first that takes
// the file's extension, else the first.
QString FilterForFile(const FileQuestion& question);

// The filter that lists every file, beside the ones of a file type.
inline const QString kAnyFileFilter = QStringLiteral("Any file (*)");

// Runs the dialog modally; nothing when it is cancelled.
std::optional<ChosenFile> AskForFile(QWidget* parent, const FileQuestion& question);

// The first extension of a name filter, without the dot: "png" of "PNG image (*.png)".
QString FirstExtension(const QString& filter);

// Icons and type names from the names of files alone, never from their content.
class NameOnlyIconProvider : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

}  // namespace rombalux
