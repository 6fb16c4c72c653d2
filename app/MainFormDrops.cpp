// The main window's track-list import and the files dropped on it.
#include "app/MainForm.h"

#include "app/FileCommands.h"
#include "app/PictureCommands.h"
#include "app/TrackForm.h"
#include "files/LabelRead.h"
#include "printing/PrintPreviewForm.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUrl>

namespace {

QStringList LocalFiles(const QMimeData* mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

// A file of a drop that is taken as the label's picture.
bool IsDroppedPicture(const QString& path) { return IsPictureFileName(path) && QFileInfo(path).isFile(); }

}  // namespace

void MainForm::AcceptDrops()
{
    setAcceptDrops(true);
    // A field takes a drop of text itself, and a file dragged onto it would become its name
    // in the text: files go to the window wherever they are dropped.
    for (QWidget* field : {static_cast<QWidget*>(Title), static_cast<QWidget*>(SubTitle), static_cast<QWidget*>(Time),
                           static_cast<QWidget*>(Artist), static_cast<QWidget*>(Source->lineEdit())})
        field->installEventFilter(this);
    for (QPlainTextEdit* box : TextBox)
        box->viewport()->installEventFilter(this);
}

bool MainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (UndoOfTexts(watched, event))
        return true;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (LocalFiles(drop->mimeData()).isEmpty())
            break;
        if (event->type() == QEvent::Drop)
            dropEvent(drop);
        else
            drop->acceptProposedAction();
        return true;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainForm::dragMoveEvent(QDragMoveEvent* event)
{
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainForm::dropEvent(QDropEvent* event)
{
    const QStringList paths = LocalFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // The dragging program waits until the drop returns: the dialogs come after it.
    QTimer::singleShot(0, this, [this, paths] { DropFiles(paths); });
}

void MainForm::DropFiles(const QStringList& paths)
{
    QStringList labels;
    QStringList sources;
    bool pictureTaken = false;
    for (const QString& path : paths) {
        // A picture file is the label's picture; the first one counts.
        if (IsDroppedPicture(path)) {
            if (!pictureTaken)
                pictureTaken = UsePictureFile(*label_, path) || true;
            continue;
        }
        if (LabelFileKindOf(path) != LabelFileKind::Other && !QFileInfo(path).isDir())
            labels << path;
        else
            sources << path;
    }
    // One label can be open: a drop of label files opens the first. Among track sources
    // they are no track list, and are left out.
    if (sources.isEmpty()) {
        if (!labels.isEmpty())
            OpenPathCommand(labels.constFirst());
        return;
    }
    ImportTracksCommand(*this, sources);
}

PreviewPictureDrop MainForm::PreviewDrops()
{
    // A picture dropped on the print preview is taken as one dropped on the window.
    PreviewPictureDrop drop;
    drop.Takes = &IsDroppedPicture;
    drop.Use = [this](const QString& path) { UsePictureFile(*label_, path); };
    return drop;
}

void MainForm::menu_ImportTracks_Click()
{
    ImportTracksCommand(*this);
}
