// "MDデッキから" in the track import: the recorded deck replayed through the environment's
// recording, read with the progress window; what the groups become; cancelling; a deck that
// cannot be opened; and the MiniDisc files dropped on the window.
#include "app/DeckImport.h"
#include "app/MainForm.h"
#include "app/Startup.h"
#include "app/TrackForm.h"
#include "tests/support/FakeDeck.h"
#include "tests/support/ProgressWatch.h"
#include "tests/support/StartedWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>

using Started = StartedWindow;

using DeckWatch = ProgressWatch<DeckProgressForm>;

// Plays the user's part in the track import and checks what reaches the main window. A test first
// sets what the deck will answer and queues a script in DialogRuns, then triggers the menu entry;
// the script runs while trigger() is still running, so the checks after it can read what the
// script stored. DeckOpenStandIn is shared by the tests and has to be reset between them.
class TestDeckImport : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // The lambda of the full disc test captures that test's locals by reference, so it must
        // not stay set once the test has returned.
        DeckOpenStandIn = nullptr;
    }

    // A full disc on a slow deck: the progress counts the 254 tracks, and the window's own
    // timers go on firing while the deck is read.
    void aFullDiscIsReadWhileTheWindowAnswers()
    {
        Started s;
        FakeDisc disc;
        for (int i = 0; i < 254; ++i)
            disc.Tracks.push_back({QByteArray("T") + QByteArray::number(i + 1), {}, 0, 2, 0, 0, 0x92});
        DeckOpenStandIn = [&] {
            DeckOpening opening;
            // The pause makes the reading last: even one command a track would take 254 x 0.2 ms,
            // about 51 ms, which is room for several ticks of the 5 ms timer below.
            auto deck = std::make_unique<FakeDeck>([&](const QByteArray& c) {
                QThread::usleep(200);
                return DiscReply(disc, c);
            });
            opening.Transport = std::move(deck);
            opening.Fault = DeckOpenFault::None;
            return opening;
        };
        // Progress starts at -1 when the window is shown, so -2 can only mean that no step was
        // seen.
        int lastDone = -2;
        int lastMaximum = 0;
        int steps = 0;
        DeckWatch watch([&](DeckProgressForm& progress, int done, int) {
            lastDone = done;
            lastMaximum = progress.Progress_Bar->maximum();
            ++steps;
        });
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(5);
        QString contents3;
        // Queued before the menu entry is triggered, because the dialog runs inside trigger().
        s.App.Platform.DialogRuns << ScriptedPlatform::Work<TrackForm>([&](TrackForm& form) {
            form.Deck_Key->click();
            contents3 = form.Contents_Text[2]->toPlainText();
            return int(QDialog::Rejected);
        });
        s.Form->menu_ImportTracks->trigger();
        QCOMPARE(lastDone, 254);
        QCOMPARE(lastMaximum, 254);
        QCOMPARE(steps, 256);   // shown, then before each of 254 tracks and the end
        QVERIFY2(ticks > 3, qPrintable(QString::number(ticks)));
        QVERIFY(contents3.endsWith(QStringLiteral("254 T254")));
    }

    void deckKeyReadsTheDiscAndOkSetsTheLabel()
    {
        Started s;
        QVERIFY(s.Form);
        RecordedDeck deck(QStringLiteral("6900-"));
        QList<int> steps;
        // Joined with && at each step, so a single step delivered in another thread leaves it
        // false to the end.
        bool inWindowThread = true;
        int shownWhileReading = 0;
        DeckWatch watch([&](DeckProgressForm& progress, int done, int) {
            steps << done;
            inWindowThread = inWindowThread && QThread::currentThread() == qApp->thread();
            shownWhileReading += progress.isVisible() ? 1 : 0;
        });
        // QCOMPARE leaves its function with a plain return, which a lambda returning int cannot
        // hold. The script therefore copies the values out and they are compared after the dialog.
        QString sourceShown;
        QString subTitleShown;
        bool groupsEnabled = false;
        QString caption;
        s.App.Platform.DialogRuns << ScriptedPlatform::Work<TrackForm>([&](TrackForm& form) {
            caption = form.Deck_Key->text();
            form.Deck_Key->click();
            sourceShown = form.SourceField_Text->text();
            subTitleShown = form.SubTitle_Text->text();
            groupsEnabled = form.Groups_Combo->isEnabled();
            return int(QDialog::Accepted);
        });
        s.Form->menu_ImportTracks->trigger();
        // The progress window was up from the start to the last track, its steps delivered
        // to the window's own thread while the deck was read on another.
        QCOMPARE(caption, QStringLiteral("MDデッキから(&M)"));
        QCOMPARE(steps, QList<int>({-1, 0, 1}));
        QVERIFY(inWindowThread);
        QCOMPARE(shownWhileReading, 3);
        QCOMPARE(sourceShown, QStringLiteral("MD LP2"));
        QCOMPARE(subTitleShown, QStringLiteral("mats-10sec"));
        QVERIFY(groupsEnabled);
        // The recorded disc has a group but no title of its own, so the first field stays empty
        // and the group's name goes to the second. The track's 10 seconds and 4 frames show as
        // 0:10.
        QCOMPARE(WindowFields(*s.Form), QStringList({"", "mats-10sec", "0:10", "MD LP2", "", "01 mats-10sec", "", ""}));
        QVERIFY(s.App.Platform.Messages.isEmpty());
    }

    void groupsBecomeWhatTheUserChooses_data()
    {
        // The choice is an index into Groups_Combo. The same one-track disc is used for each row,
        // so only the choice makes the texts differ: as a heading the group's name moves into the
        // contents and leaves the subtitle empty.
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("subTitle");
        QTest::addColumn<QString>("contents");
        QTest::newRow("auto: one group over the disc is the subtitle") << 0 << "mats-10sec" << "01 mats-10sec";
        QTest::newRow("headings") << 1 << "" << "■ mats-10sec\r\n01 mats-10sec";
        QTest::newRow("none") << 3 << "" << "01 mats-10sec";
    }
    void groupsBecomeWhatTheUserChooses()
    {
        QFETCH(int, choice);
        QFETCH(QString, subTitle);
        QFETCH(QString, contents);
        Started s;
        RecordedDeck deck(QStringLiteral("6900-"));
        s.App.Platform.DialogRuns << ScriptedPlatform::Work<TrackForm>([&](TrackForm& form) {
            form.Deck_Key->click();
            // The choice is made after the reading, so the texts have to follow a change to a disc
            // that is already read.
            form.Groups_Combo->setCurrentIndex(choice);
            return int(QDialog::Accepted);
        });
        s.Form->menu_ImportTracks->trigger();
        QCOMPARE(s.Form->FieldText(Field_SubTitle), subTitle);
        QCOMPARE(s.Form->FieldText(Field_Contents1), contents);
    }

    void cancelStopsTheReadingAndChangesNothing()
    {
        Started s;
        RecordedDeck deck(QStringLiteral("0-2857"));
        const QStringList before = WindowFields(*s.Form);
        // Only the first step, -1, is below zero, so the cancel comes before any track is counted.
        DeckWatch watch([](DeckProgressForm& progress, int done, int) {
            if (done < 0)
                progress.Cancel_Key->click();
        });
        // Starts as true, so the check for a disabled OK key fails if the script never runs.
        bool okEnabled = true;
        s.App.Platform.DialogRuns << ScriptedPlatform::Work<TrackForm>([&](TrackForm& form) {
            form.Deck_Key->click();
            okEnabled = form.Ok_Key->isEnabled();
            // Ends the dialog as accepted although the OK key is disabled: even then the fields
            // must keep what they held before.
            return int(QDialog::Accepted);
        });
        s.Form->menu_ImportTracks->trigger();
        QVERIFY(!okEnabled);
        QCOMPARE(WindowFields(*s.Form), before);
        QVERIFY(s.App.Platform.Messages.isEmpty());
    }

    void aDeckThatCannotBeReadIsNamed()
    {
        Started s;
        // The recording's path names a file that does not exist, which makes the opening fail.
        RecordedDeck deck(QStringLiteral("0-"), s.App.PathOf(QStringLiteral("no such recording.txt")));
        s.App.Platform.DialogRuns << ScriptedPlatform::Work<TrackForm>([&](TrackForm& form) {
            form.Deck_Key->click();
            return int(QDialog::Rejected);
        });
        s.Form->menu_ImportTracks->trigger();
        QCOMPARE(s.App.Platform.Messages.size(), 1);
        // Only the start of the message and its closing words are compared; the deck's name in the
        // brackets is left open.
        QVERIFY2(s.App.Platform.Messages[0].Text.startsWith(QStringLiteral("MDデッキ（")), qPrintable(s.App.Platform.Messages[0].Text));
        QVERIFY(s.App.Platform.Messages[0].Text.contains(QStringLiteral("を開けませんでした")));
        QCOMPARE(s.App.Platform.Messages[0].Icon, MsgIcon::Exclamation);
    }

    void aDroppedExportWorksLikeADroppedCueSheet()
    {
        Started s;
        // Row 0 describes the disc and row 1 its single track. The disc has both names, and the
        // full-width one becomes the title; the track's 100 seconds become 1:40.
        s.App.WriteFile("titles.csv", "INDEX,GROUP RANGE,GROUP NAME,GROUP FULL WIDTH NAME,NAME,FULL WIDTH NAME,HIMD ALBUM,"
                                      "HIMD ARTIST,DURATION,ENCODING,BITRATE\n0,,,,Natsu,夏,,,0,,\n1,,,,One,,,,100,SP,\n");
        QString title;
        s.App.Platform.DialogRuns << ScriptedPlatform::Work<TrackForm>([&](TrackForm& form) {
            title = form.Title_Text->text();
            return int(QDialog::Accepted);
        });
        s.Form->DropFiles({s.App.PathOf("titles.csv")});
        QCOMPARE(title, QStringLiteral("夏"));
        QCOMPARE(WindowFields(*s.Form), QStringList({"夏", "", "1:40", "MD SP", "", "01 One", "", ""}));
    }
};

// The tests open real widgets, so they need the main function that creates a QApplication.
QTEST_MAIN(TestDeckImport)
#include "test_deckimport.moc"
