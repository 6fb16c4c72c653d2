// Where the track import's list comes from: files or a folder read away from the window's
// thread, the disc in a deck, an online look-up, or a list typed in the dialog. Each source
// replaces the one before it, picture included.
#include "app/TrackForm.h"

#include "app/DeckImport.h"
#include "app/ImportProgress.h"
#include "online/OnlineForm.h"
#include "platform/FileNames.h"
#include "platform/Platform.h"
#include "tracks/TrackText.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <optional>

namespace {

// Each description is a text for the reader; the patterns after them are not.
QString SourceFilter()
{
    return QCoreApplication::translate("TrackForm", "曲目のファイル (CUE シート，音声，テキスト)") +
           QStringLiteral("|*.cue;*.flac;*.mp3;*.ogg;*.oga;*.opus;*.m4a;*.mp4;*.aac;*.wav;*.txt|") +
           QCoreApplication::translate("TrackForm", "CUE シート (*.cue)") + QStringLiteral("|*.cue|") +
           QCoreApplication::translate("TrackForm", "音声ファイル") +
           QStringLiteral("|*.flac;*.mp3;*.ogg;*.oga;*.opus;*.m4a;*.mp4;*.aac;*.wav|") +
           QCoreApplication::translate("TrackForm", "テキスト (*.txt)") + QStringLiteral("|*.txt|") +
           QCoreApplication::translate("TrackForm", "すべてのファイル (*)") + QStringLiteral("|*");
}

QString FileList(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QDir::toNativeSeparators(path);
    return names.join(QCoreApplication::translate("TrackForm", "，"));
}

}  // namespace

bool TrackForm::ReadSources(const QStringList& paths)
{
    if (paths.isEmpty())
        return true;
    std::optional<ImportReading> read = ReadImportSources(this, paths);
    if (!read)
        return false;
    reading_ = std::move(read->Reading);
    fromFiles_ = true;
    cover_ = read->Picture.Bytes;
    coverSource_ = read->Picture.Source;
    coverProblems_ = read->Picture.Problems;
    // The list read from files replaces what was typed.
    settingPaste_ = true;
    PasteBox->clear();
    settingPaste_ = false;
    Source_Text->setText(FileList(paths));
    if (!reading_.Failures.empty()) {
        QStringList lines;
        for (const TrackReadFailure& failure : reading_.Failures)
            lines << tr("%1：%2").arg(ShownPath(QDir::toNativeSeparators(failure.Path)), failure.Reason);
        Platform().MessageBox(tr("次のファイルを読み込めませんでした．") + ListedLines(lines), MsgButtons::Ok, 1, MsgIcon::Exclamation);
    }
    Refresh();
    return true;
}

void TrackForm::File_Key_Click()
{
    ReadSources(Platform().ChooseFiles(windowTitle(), SourceFilter()));
}

void TrackForm::Folder_Key_Click()
{
    const QString folder = Platform().ChooseFolder(windowTitle());
    if (!folder.isEmpty())
        ReadSources({folder});
}

void TrackForm::Deck_Key_Click()
{
    TrackReading reading = ReadDeckForImport(this);
    if (reading.List.Tracks.empty())
        return;
    reading_ = std::move(reading);
    settingPaste_ = true;
    PasteBox->clear();
    settingPaste_ = false;
    // A disc read off a deck has exact lengths: it can be looked up by them as files can.
    fromFiles_ = true;
    cover_.clear();
    coverSource_.clear();
    coverProblems_.clear();
    Source_Text->setText(tr("MDデッキのディスク"));
    Refresh();
}

void TrackForm::Online_Key_Click()
{
    // The disc read from files can be looked up by its identity; a typed list cannot.
    const std::optional<OnlineChoice> choice = AskOnline(this, fromFiles_ ? TocFromTracks(reading_.List) : std::nullopt);
    if (!choice)
        return;
    reading_ = TrackReading{choice->List, {}, {}};
    fromFiles_ = false;
    cover_ = choice->Cover;
    coverSource_.clear();
    coverProblems_.clear();
    settingPaste_ = true;
    PasteBox->clear();
    settingPaste_ = false;
    Source_Text->setText(choice->Source);
    Refresh();
}

void TrackForm::PasteChanged()
{
    if (settingPaste_)
        return;
    reading_ = ReadPastedText(PasteBox->toPlainText());
    fromFiles_ = false;
    cover_.clear();
    coverSource_.clear();
    coverProblems_.clear();
    Source_Text->setText(PasteBox->toPlainText().trimmed().isEmpty() ? QString() : tr("貼り付けた曲目"));
    Refresh();
}
