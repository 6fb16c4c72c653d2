// The track import's reading away from the window's thread: the same tracks and picture as
// the readers give in the caller's thread, a progress that counts every file to the end, and
// a stop (中止, Escape) that ends the reading within the file at hand and leaves the dialog and
// the label as they were.
#include "app/ImportProgress.h"
#include "app/MainForm.h"
#include "app/TrackForm.h"
#include "core/Document.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/ProgressWatch.h"
#include "tests/support/StartedWindow.h"
#include "tracks/CoverPictures.h"
#include "tracks/StoppableStream.h"
#include "tracks/TrackSources.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <fileref.h>

namespace {

QString SourceData(const QString& relative) { return QStringLiteral(KV_SOURCE_DIR "/tests/data/") + relative; }

// Everything a reading gives, one line a value, so that two readings compare line by line.
QStringList Described(const TrackReading& reading)
{
    const TrackList& list = reading.List;
    QStringList lines{QStringLiteral("album %1 / %2, source %3, exact %4")
                          .arg(list.Album, list.AlbumPerformer, list.Source)
                          .arg(list.ExactLengths)};
    for (const TrackEntry& t : list.Tracks)
        lines << QStringLiteral("track %1 %2 / %3 %4").arg(t.Number).arg(t.Title, t.Performer, t.Seconds ? QString::number(*t.Seconds, 'f', 3) : QStringLiteral("?"));
    for (const TrackGroup& g : list.Groups)
        lines << QStringLiteral("group %1 %2+%3").arg(g.Name).arg(g.First).arg(g.Count);
    for (const QString& skipped : reading.Skipped)
        lines << QStringLiteral("skipped ") + skipped;
    for (const TrackReadFailure& f : reading.Failures)
        lines << QStringLiteral("failed %1: %2").arg(f.Path, f.Reason);
    return lines;
}

// A file of zeros under an audio name, as large as an album's file, that takes no room on the
// disc: TagLib scans it for seconds before it finds no audio in it.
void WriteZeros(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(100 * 1024 * 1024));
}

struct Step {
    int Done;
    int Total;
};

// Records the steps the progress window showed, and presses 中止 (or Escape) at one of them.
struct Watcher {
    QList<Step> Steps;
    std::optional<int> StopAt;   // the step's done count (-1: as soon as the window shows)
    bool Escape = false;
    int Bar = -1;
    int BarMaximum = -1;
    ProgressWatch<ImportProgressForm> Watch{[this](ImportProgressForm& form, int done, int total) {
        Steps << Step{done, total};
        Bar = form.Progress_Bar->value();
        BarMaximum = form.Progress_Bar->maximum();
        if (StopAt && *StopAt == done) {
            if (Escape)
                QTest::keyClick(&form, Qt::Key_Escape);
            else
                form.Cancel_Key->click();
        }
    }};
};

}  // namespace

class TestImportReading : public QObject {
    Q_OBJECT
private slots:
    // The background reading is the readers' own: for real albums and discs, and for folders
    // of tagged files with their cover, it gives what the readers give in the caller's thread.
    void sameAsTheReadersInTheCallersThread_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<bool>("tagged");   // sources made here: a folder of tagged files
        QTest::newRow("a 27-track Japanese album's CUE sheet") << QStringList{SourceData(u"albums/tooi-machi.cue"_qs)} << false;
        QTest::newRow("a double album's sheet beside another") << QStringList{SourceData(u"albums/harbour-lights.cue"_qs), SourceData(u"albums/carnival.cue"_qs)} << false;
        QTest::newRow("a real Hi-MD disc") << QStringList{QStringLiteral(KV_SHARED_DATA_DIR "/himd")} << false;
        QTest::newRow("a folder of tagged files, a cover and a text") << QStringList() << true;
    }
    void sameAsTheReadersInTheCallersThread()
    {
        QFETCH(QStringList, sources);
        QFETCH(bool, tagged);
        AppFixture app;
        if (tagged) {
            const QString folder = app.PathOf("album");
            QDir().mkpath(folder + "/disc 2");
            QVERIFY(CopyAudioFile(folder + "/01.flac", "silence-1.5s.flac", {u"夜明け"_qs, u"山田花子"_qs, u"夏"_qs, u"山田花子"_qs, "1/3", "1"}));
            QVERIFY(CopyAudioFile(folder + "/02.ogg", "silence-2s.ogg", {u"風のうた"_qs, u"鈴木一郎"_qs, u"夏"_qs, QString(), "2", "1"}));
            QVERIFY(MakeAudioFile(folder + "/disc 2/01.mp3", Mp3Bytes(200), {u"海"_qs, u"山田花子"_qs, u"夏"_qs, QString(), "1", "2"}));
            QVERIFY(MakeAudioFile(folder + "/bonus.wav", WavBytes(0.5), {}));
            app.WriteFile("album/notes.txt", "not a list of this album\r\n");
            QFile::copy(RealCoverPath(), folder + "/cover.jpg");
            sources = {folder};
        }
        Watcher watcher;
        const std::optional<ImportReading> read = ReadImportSources(nullptr, sources);
        QVERIFY(read);
        QVERIFY(!read->Stopped);
        const TrackReading direct = ReadTrackSources(sources);
        QVERIFY(!direct.List.Tracks.empty());
        QCOMPARE(Described(read->Reading), Described(direct));
        const FoundPicture picture = FindCoverPicture(sources);
        QCOMPARE(read->Picture.Bytes, picture.Bytes);
        QCOMPARE(read->Picture.Source, picture.Source);
        if (tagged)
            QCOMPARE(read->Picture.Bytes, RealCoverBytes());
    }

    // Every file counts as it is read, up to the whole count: the window's bar ends full.
    void progressCountsEveryFileToTheEnd()
    {
        AppFixture app;
        const QString folder = app.PathOf("album");
        QDir().mkpath(folder);
        for (int i = 1; i <= 4; ++i)
            QVERIFY(MakeAudioFile(folder + QStringLiteral("/%1.wav").arg(i), WavBytes(0.25), {QStringLiteral("曲%1").arg(i), {}, {}, {}, QString::number(i), {}}));
        app.WriteFile("album/readme.txt", "no audio\r\n");
        app.WriteFile("list.txt", "1. 一\r\n");
        Watcher watcher;
        const std::optional<ImportReading> read = ReadImportSources(nullptr, {folder, app.PathOf("list.txt")});
        QVERIFY(read);
        // The window's own step, then five files of the folder and the list: six in all.
        QCOMPARE(watcher.Steps.size(), 7);
        QCOMPARE(watcher.Steps[0].Done, -1);
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(watcher.Steps[i].Done, i);
            QCOMPARE(watcher.Steps[i].Total, 6);
        }
        QCOMPARE(watcher.BarMaximum, 6);
        QCOMPARE(watcher.Bar, 6);
        QCOMPARE(read->Reading.List.Tracks.size(), std::size_t(5));
        QCOMPARE(read->Reading.Skipped.size(), 1);
    }

    // Once a stop is asked TagLib gets no more of the file: a file it reads whole otherwise
    // gives it nothing.
    void aStopGivesTagLibNothingMore()
    {
        const QString flac = StoredAudio("silence-1.5s.flac");
        std::atomic<bool> stop{false};
        {
            StoppableStream stream(flac, &stop);
            const TagLib::FileRef file(&stream);
            QVERIFY(!file.isNull());
            QCOMPARE(file.audioProperties()->lengthInMilliseconds(), 1500);
        }
        stop = true;
        StoppableStream stream(flac, &stop);
        QVERIFY(stream.isOpen());
        QVERIFY(stream.readBlock(4).isEmpty());
        const TagLib::FileRef file(&stream);
        QVERIFY(file.isNull() || !file.audioProperties() || file.audioProperties()->lengthInMilliseconds() == 0);
    }

    // 中止 or Escape, before the first file or within the large files after it: nothing comes
    // back, and the reading ends without going through the files after it.
    void aStoppedReadingGivesNothing_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<bool>("escape");
        QTest::newRow("中止 as the window shows") << -1 << false;
        QTest::newRow("中止 within the first file of zeros") << 1 << false;
        QTest::newRow("Escape within the first file of zeros") << 1 << true;
    }
    void aStoppedReadingGivesNothing()
    {
        QFETCH(int, stopAt);
        QFETCH(bool, escape);
        AppFixture app;
        QStringList sources{app.PathOf("00.wav")};
        QVERIFY(MakeAudioFile(sources[0], WavBytes(0.5), {u"前"_qs, {}, {}, {}, "1", {}}));
        for (int i = 1; i <= 5; ++i) {
            sources << app.PathOf(QStringLiteral("%1.mp3").arg(i));
            WriteZeros(sources.back());
        }
        Watcher watcher;
        watcher.StopAt = stopAt;
        watcher.Escape = escape;
        const std::optional<ImportReading> read = ReadImportSources(nullptr, sources);
        QVERIFY(!read);
        // The file at hand still counts once its reading has ended; none after it is read.
        QVERIFY(!watcher.Steps.isEmpty());
        QVERIFY2(watcher.Steps.back().Done <= std::max(stopAt, 0) + 1, qPrintable(QString::number(watcher.Steps.back().Done)));
    }

    // A reading stopped from within the dialog leaves what the dialog showed before it.
    void aStoppedReadingLeavesTheDialogAsItWas()
    {
        AppFixture app;
        WriteZeros(app.PathOf("1.mp3"));
        TrackForm form(nullptr);
        form.PasteBox->insertPlainText(QStringLiteral("1. 一 1:00\n2. 二 2:00"));
        const ImportedTexts before = form.Texts();
        const QString message = form.Message_Text->text();
        app.Platform.ChooserAnswers = {{app.PathOf("1.mp3")}};
        Watcher watcher;
        watcher.StopAt = -1;
        form.File_Key->click();
        QCOMPARE(app.Platform.Choosers.size(), 1);
        QVERIFY(!watcher.Steps.isEmpty());
        QCOMPARE(form.Texts(), before);
        QCOMPARE(form.Contents_Text[0]->toPlainText(), QStringLiteral("01 一"));
        QCOMPARE(form.Contents_Text[1]->toPlainText(), QStringLiteral("02 二"));
        QCOMPARE(form.Message_Text->text(), message);
        QVERIFY(form.Ok_Key->isEnabled());
        QVERIFY(app.Platform.Messages.isEmpty());
    }

    // Files dropped on the window whose reading is stopped: no dialog, and the label is as it
    // was, unsaved state included.
    void aStoppedDropLeavesTheLabelAsItWas()
    {
        StartedWindow s;
        QVERIFY(s.Form);
        s.Form->SetFieldText(Field_Title, QStringLiteral("前のアルバム"));
        s.Form->SetFieldText(Field_Contents1, QStringLiteral("01 前の曲"));
        CurrentLabel().SetModified(false);
        const QStringList before = WindowFields(*s.Form);
        QVERIFY(MakeAudioFile(s.App.PathOf("00.wav"), WavBytes(0.5), {u"新しい曲"_qs, u"新しい歌手"_qs, u"新しいアルバム"_qs, {}, "1", {}}));
        WriteZeros(s.App.PathOf("01.mp3"));
        Watcher watcher;
        watcher.StopAt = 1;
        s.Form->DropFiles({s.App.PathOf("00.wav"), s.App.PathOf("01.mp3")});
        QCOMPARE(watcher.Steps.size(), 3);   // shown, 00.wav, then 01.mp3 stopped within
        QVERIFY(s.App.Platform.DialogsRun.isEmpty());
        QCOMPARE(WindowFields(*s.Form), before);
        QVERIFY(!CurrentLabel().IsModified());
        QVERIFY(s.App.Platform.Messages.isEmpty());
    }
};

QTEST_MAIN(TestImportReading)
#include "test_importreading.moc"
