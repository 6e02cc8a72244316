#include "app/file_dialog.h"

#include <QApplication>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStyle>

#include "app/show_modal.h"

namespace rombalux {

QString FirstExtension(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^ )]+)"));
    return pattern.match(filter).captured(1);
}

namespace {

bool TakesExtensionOf(const QString& filter, const QString& file) {
    return file.endsWith(QLatin1Char('.') + FirstExtension(filter), Qt::CaseInsensitive);
}

}  // namespace

QString FilterForFile(const FileQuestion& question) {
    if (question.filters.contains(question.lastFilter) && TakesExtensionOf(question.lastFilter, question.file))
        return question.lastFilter;
    for (const QString& filter : question.filters)
        if (TakesExtensionOf(filter, question.file)) return filter;
    return question.filters.value(0);
}

std::optional<ChosenFile> AskForFile(QWidget* parent, const FileQuestion& question) {
    NameOnlyIconProvider icons;  // outlives the dialog, which does not own it
    QFileDialog dialog(parent, question.title);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(question.mode);
    dialog.setFileMode(question.mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(question.filters);
    const QString filter = FilterForFile(question);
    dialog.selectNameFilter(filter);
    if (question.mode == QFileDialog::AcceptSave) {
        // The extension of the filter chosen is added before the dialog asks
        // about overwriting, so it asks about the file that will be written.
        dialog.setDefaultSuffix(FirstExtension(filter));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&](const QString& chosen) { dialog.setDefaultSuffix(FirstExtension(chosen)); });
    }
    dialog.selectFile(question.file);
    ShowModal(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ChosenFile{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

QIcon NameOnlyIconProvider::icon(IconType type) const {
    const QStyle* style = QApplication::style();
    switch (type) {
        case Folder: return style->standardIcon(QStyle::SP_DirIcon);
        case Drive: return style->standardIcon(QStyle::SP_DriveHDIcon);
        case Computer: return style->standardIcon(QStyle::SP_ComputerIcon);
        case Desktop: return style->standardIcon(QStyle::SP_DesktopIcon);
        case Trashcan: return style->standardIcon(QStyle::SP_TrashIcon);
        case Network: return style->standardIcon(QStyle::SP_DriveNetIcon);
        case File: break;
    }
    return style->standardIcon(QStyle::SP_FileIcon);
}

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const { return icon(info.isDir() ? Folder : File); }

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (info.isDir()) return QStringLiteral("Folder");
    static const QMimeDatabase mimeTypes;
    return mimeTypes.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension).comment();
}

}  // namespace rombalux
