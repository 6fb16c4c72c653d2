#include "platform/QtPlatform.h"

#include "core/DrawingSurface.h"
#include "core/PainterSurface.h"
#include "core/Version.h"
#include "platform/DialogFolders.h"
#include "platform/FileNames.h"
#include "platform/QtFontChooser.h"
#include "platform/QtJapaneseCatalogue.h"
#include "platform/QtPrintSystem.h"
#include "platform/ScreenTwips.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QTranslator>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

MsgAnswer QtPlatform::MessageBox(const QString& text, MsgButtons buttons, int defaultButton, MsgIcon icon)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(Version::ProductName);
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    QList<QMessageBox::StandardButton> order;
    switch (buttons) {
    case MsgButtons::Ok: order = {QMessageBox::Ok}; break;
    case MsgButtons::OkCancel: order = {QMessageBox::Ok, QMessageBox::Cancel}; break;
    case MsgButtons::YesNoCancel: order = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}; break;
    case MsgButtons::YesNo: order = {QMessageBox::Yes, QMessageBox::No}; break;
    }
    for (QMessageBox::StandardButton b : order)
        box.addButton(b);
    const int index = (defaultButton >= 1 && defaultButton <= order.size()) ? defaultButton - 1 : 0;
    box.setDefaultButton(order[index]);
    // Esc and the close box answer Cancel where there is one, OK in a box with OK only. A box
    // of Yes and No would take No for them, and No may throw something away: they answer
    // neither, through a Cancel that is not shown.
    if (buttons == MsgButtons::YesNo) {
        QPushButton* none = box.addButton(QMessageBox::Cancel);
        none->hide();
        box.setEscapeButton(none);
    } else {
        box.setEscapeButton(order.contains(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::Ok);
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    switch (clicked ? box.standardButton(clicked) : QMessageBox::Cancel) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
}

QStringList QtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            patterns << p.trimmed();
            if (p.trimmed().toLower() != p.trimmed())
                patterns << p.trimmed().toLower();
        }
        // Qt reads the patterns from the last brackets of the entry.
        description.remove(QRegularExpression(QStringLiteral("\\([^()]*\\)\\s*$")));
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

namespace {

// Qt lists no file whose name is not UTF-8 (an old Shift-JIS name): below its list the Open
// dialog names such files of the folder shown, escaped, and says how to get at them.
void ShowNamesNotUtf8(QFileDialog& box)
{
    auto* note = new QLabel(&box);
    note->setObjectName(QStringLiteral("NamesNotUtf8"));
    note->setWordWrap(true);
    note->setTextFormat(Qt::PlainText);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addWidget(note, grid->rowCount(), 0, 1, grid->columnCount());
    const auto update = [note](const QString& folder) {
        const QStringList names = NamesNotUtf8(folder);
        QStringList shown;
        for (const QString& name : names)
            shown << ShownPath(name);
        note->setText(QCoreApplication::translate("QtPlatform", "名前が UTF-8 でないため一覧に表示できないファイルがあります：%1\n"
                                                                "これらを開くには，ファイル名を付け直して下さい．")
                          .arg(shown.join(QCoreApplication::translate("QtPlatform", "，"))));
        note->setVisible(!names.isEmpty());
    };
    QObject::connect(&box, &QFileDialog::directoryEntered, note, update);
    update(box.directory().absolutePath());
}

int ShowFileDialog(CommonDialog& dialog, bool save)
{
    QFileDialog box(QApplication::activeWindow());
    box.setOption(QFileDialog::DontUseNativeDialog, true);
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The Open command checks itself that the file exists.
    box.setFileMode(QFileDialog::AnyFile);
    if (save && !(dialog.Flags & OFN_OVERWRITEPROMPT))
        box.setOption(QFileDialog::DontConfirmOverwrite, true);
    // The ending is added before the dialog asks about replacing a file, so the question is
    // about the file that will be written.
    if (save)
        box.setDefaultSuffix(dialog.DefaultExt);
    const QStringList filters = QtNameFilters(dialog.Filter);
    box.setNameFilters(filters);
    if (dialog.FilterIndex >= 1 && dialog.FilterIndex <= filters.size())
        box.selectNameFilter(filters[dialog.FilterIndex - 1]);
    // A preset in a folder of its own opens there; a bare name (a title offered as the name)
    // or none opens in the folder this dialog was last used in.
    const QString key = DialogFolderKey(save ? QStringLiteral("Save") : QStringLiteral("Open"), dialog.Filter);
    const QFileInfo preset(dialog.FileName);
    const bool presetFolder = !dialog.FileName.isEmpty() && QDir::isAbsolutePath(dialog.FileName) && preset.dir().exists();
    box.setDirectory(presetFolder ? preset.dir().path() : DialogFolder(key));
    if (presetFolder)
        box.selectFile(preset.fileName());
    else if (!dialog.FileName.isEmpty())
        // Only the name is offered: selectFile would also take it for the dialog's suffix rule.
        if (auto* name = box.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(preset.fileName());
    if (!save)
        ShowNamesNotUtf8(box);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) {
        dialog.FileName.clear();
        return dialog.CancelError ? Err_DialogCancel : 0;
    }
    RememberDialogFolder(key, QFileInfo(box.selectedFiles().constFirst()).absolutePath());
    dialog.FileName = QDir::toNativeSeparators(box.selectedFiles().constFirst());
    const int chosen = static_cast<int>(filters.indexOf(box.selectedNameFilter()));
    if (chosen >= 0)
        dialog.FilterIndex = chosen + 1;
    return 0;
}

}  // namespace

int QtPlatform::ShowOpen(CommonDialog& dialog) { return ShowFileDialog(dialog, false); }
int QtPlatform::ShowSave(CommonDialog& dialog) { return ShowFileDialog(dialog, true); }
int QtPlatform::ShowPrinter(CommonDialog& dialog) { return ShowLoadedPrintDialog(*this, dialog); }
int QtPlatform::ShowFont(CommonDialog& dialog) { return QtShowFontDialog(dialog); }
Printer& QtPlatform::DefaultPrinter() { return LoadedDefaultPrinter(*this); }

QStringList QtPlatform::ChooseFiles(const QString& title, const QString& filter)
{
    QFileDialog box(QApplication::activeWindow(), title);
    box.setOption(QFileDialog::DontUseNativeDialog, true);
    box.setAcceptMode(QFileDialog::AcceptOpen);
    box.setFileMode(QFileDialog::ExistingFiles);
    box.setNameFilters(QtNameFilters(filter));
    const QString key = DialogFolderKey(QStringLiteral("Files"), filter);
    box.setDirectory(DialogFolder(key));
    if (box.exec() != QDialog::Accepted)
        return {};
    if (!box.selectedFiles().isEmpty())
        RememberDialogFolder(key, QFileInfo(box.selectedFiles().constFirst()).absolutePath());
    return box.selectedFiles();
}

QString QtPlatform::ChooseFolder(const QString& title)
{
    QFileDialog box(QApplication::activeWindow(), title);
    box.setOption(QFileDialog::DontUseNativeDialog, true);
    box.setOption(QFileDialog::ShowDirsOnly, true);
    box.setFileMode(QFileDialog::Directory);
    // An album's folder is looked for beside the last one chosen: its parent is kept.
    const QString key = QStringLiteral("Folder");
    box.setDirectory(DialogFolder(key));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return {};
    RememberDialogFolder(key, QFileInfo(box.selectedFiles().constFirst()).absolutePath());
    return box.selectedFiles().constFirst();
}

int QtPlatform::RunDialog(QDialog& dialog)
{
    return dialog.exec();
}

std::optional<QString> QtPlatform::AskText(const QString& title, const QString& prompt, const QString& initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<Rgb> QtPlatform::ChooseColour(const QString& title, Rgb initial)
{
    const QColor chosen =
        QColorDialog::getColor(QColor(initial.Red, initial.Green, initial.Blue), QApplication::activeWindow(), title);
    // A cancelled dialog gives an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return Rgb{chosen.red(), chosen.green(), chosen.blue()};
}

int QtPlatform::ShellOpen(const QString& path)
{
    // Results as the shell gives them: 2 for a missing file, 31 when nothing opens it.
    if (!FileExists(path))
        return 2;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? 42 : 31;
}

void QtPlatform::SendKeystroke(Keystroke key)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    int code = Qt::Key_Delete;
    Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
    switch (key) {
    case Keystroke::Undo: code = Qt::Key_Z; break;
    case Keystroke::Cut: code = Qt::Key_X; break;
    case Keystroke::Copy: code = Qt::Key_C; break;
    case Keystroke::Paste: code = Qt::Key_V; break;
    case Keystroke::Delete: code = Qt::Key_Delete; modifiers = Qt::NoModifier; break;
    }
    // Queued, as a keystroke is: the field handles it after the menu command returns.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, code, modifiers));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, code, modifiers));
}

void QtPlatform::EndProgram()
{
    // At once: no further window events run. Everything the program keeps was written
    // before this point.
    std::fflush(nullptr);
    std::_Exit(0);
}

void PrepareApplication(UiLanguage language)
{
    // Qt's own dialogs and buttons speak as the program does: in Japanese through Qt's catalogue
    // and ours, in English as Qt writes them.
    static QTranslator qtTranslator;
    static QtJapaneseCatalogue ours;
    QApplication::removeTranslator(&ours);
    QApplication::removeTranslator(&qtTranslator);
    if (InstallLanguage(language) == UiLanguage::Japanese) {
        if (qtTranslator.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qtTranslator);
        // After Qt's, so that it is asked first.
        QApplication::installTranslator(&ours);
    }
    InstallFontSubstitutions();
}

QSize QtPlatform::ScreenTwips() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(15360, 11520);
    const QSize pixels = screen->geometry().size();
    return QSize(PixelsToTwipsX(pixels.width()), PixelsToTwipsY(pixels.height()));
}
