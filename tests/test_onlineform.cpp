// "オンラインで検索…" in the track import, against a loopback server of recorded replies: the
// search and its candidates, a release by its ID, a release of two media, a disc found by the
// identity of a CUE sheet with its cover, failures that leave the label as it was, and that
// nothing is sent before the person asks.
#include "app/MainForm.h"
#include "app/Startup.h"
#include "app/TrackForm.h"
#include "core/LabelDocument.h"
#include "online/OnlineForm.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/ReplayServer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Plays the online look-up through the real dialogs, from the menu command of the track import to
// the fields of the label. Each test builds a Started, which writes settings that lead to a
// loopback server, serves recorded replies there and starts the application. ImportThroughOnline
// then queues what is to be done in the two dialogs, and triggering menu_ImportTracks runs it. The
// queued functions act as the person and copy what they see into local variables, which the test
// checks once the command has returned. The replies and the queue must therefore be set up before
// the trigger.
const QString Japanese = u"4fdf1514-5876-4e62-bf1e-afd7cc873392"_qs;
const QString TwoMedia = u"2c5e4198-24cf-3c95-a16e-83be8e877dfa"_qs;
const QString Ikkan = u"04e9ea03-942e-4b09-a2da-3611900cd062"_qs;

// The server is declared before the application, so it is constructed first and destroyed last,
// and its address is known when the settings are written. Form is borrowed from MainWindow and
// stays null if the start fails.
struct Started {
    ReplayServer Server;
    AppFixture App;
    MainForm* Form = nullptr;
    Started()
    {
        App.WriteFile("Kovrina.sty", AppFixture::SmallLibrary());
        // The services are settings: these point at the test's own server.
        const QByteArray base = Server.Address().toLatin1();
        // This file must be written before StartUp, so that the application starts with these
        // addresses. The timeout of 2 seconds lets the test of a silent server finish well within
        // its wait of 10 seconds.
        App.WriteFile("Kovrina.ini", "[Online]\r\nMusicBrainz=" + base + "/mb\r\nCoverArt=" + base + "/caa\r\nGnudb=" + base +
                                         "/gnudb\r\nTimeoutSeconds=2\r\n");
        // This address stops at the start of the query, so the reply does not depend on how the
        // search terms are written.
        Server.Serve(u"/mb/ws/2/release?query="_qs, RecordedReply(u"musicbrainz/search/ealva-release-search-lions.json"_qs));
        Server.Serve(u"/mb/ws/2/release/"_qs + Japanese, RecordedReply(u"musicbrainz/release/picard-eval_release_4fdf1514.json"_qs));
        Server.Serve(u"/mb/ws/2/release/"_qs + TwoMedia, RecordedReply(u"musicbrainz/release/picard-eval_release_2c5e4198.json"_qs));
        if (StartUp(QString()))
            Form = MainWindow();
    }
    // A copy of all the label's fields, taken before and after a command to show that it changed
    // none of them.
    QStringList Fields() const
    {
        QStringList texts;
        for (int i = 0; i < LabelFieldCount; ++i)
            texts << Form->FieldText(i);
        return texts;
    }
};

// Only top-level rows are read, one text for each candidate, in the order shown.
QStringList Column(const QTreeWidget* list, int column)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(column);
    return texts;
}

void Type(QLineEdit* edit, const QString& text)
{
    // setText emits textChanged but not textEdited, so a form that listened to the latter would
    // not notice this input.
    edit->setText(text);
}

// The track import's modal loop: opens the look-up, which `online` answers, then OK.
void ImportThroughOnline(ScriptedPlatform& platform, std::function<int(OnlineForm&)> online, int trackAnswer = QDialog::Accepted,
                         std::function<void(TrackForm&)> before = {}, std::function<void(TrackForm&)> after = {})
{
    // The entries are queued in the order in which the dialogs open: the track import first, then
    // the look-up that it opens. The function's parameters are captured by copy because this work
    // runs only later, when the function has returned. The callers may capture by reference, since
    // their variables outlive the trigger.
    platform.DialogRuns << ScriptedPlatform::Work<TrackForm>([trackAnswer, before, after](TrackForm& form) {
        if (before)
            before(form);
        // The click opens the look-up as a nested modal dialog and returns when that has been
        // answered, so `after` sees the import form with the result already taken over.
        form.Online_Key->click();
        if (after)
            after(form);
        // This is the answer of the import dialog itself, separate from that of the look-up:
        // Accepted sets the label, Rejected leaves it.
        return trackAnswer;
    });
    platform.DialogRuns << ScriptedPlatform::Work<OnlineForm>(std::move(online));
}

}  // namespace

class TestOnlineForm : public QObject {
    Q_OBJECT
private slots:
    void nothingIsSentBeforeTheButton()
    {
        Started s;
        // Shows that the look-up was really opened. Without it, the empty list of requests would
        // prove nothing.
        bool shown = false;
        ImportThroughOnline(
            s.App.Platform, [&](OnlineForm& form) {
                shown = true;
                Type(form.Artist_Text, u"The Black Crowes"_qs);
                Type(form.Album_Text, u"Lions"_qs);
                // This keeps the event loop running for a moment, so that a request started by the
                // typing alone would have time to reach the server and be counted.
                QTest::qWait(100);
                return int(QDialog::Rejected);
            },
            QDialog::Rejected);
        s.Form->menu_ImportTracks->trigger();
        QVERIFY(shown);
        QVERIFY(s.Server.Seen.empty());
    }

    void searchShowsTheCandidates()
    {
        Started s;
        QStringList titles, countries, formats;
        QString status;
        ImportThroughOnline(
            s.App.Platform, [&](OnlineForm& form) {
                Type(form.Artist_Text, u"The Black Crowes"_qs);
                Type(form.Album_Text, u"Lions"_qs);
                form.Search_Key->click();
                // The reply arrives through the event loop, which qWaitFor keeps running. It
                // returns as soon as the condition holds. After a timeout the variables stay
                // empty, and the checks after the trigger fail. QVERIFY cannot be used in here,
                // because the function must return an int.
                if (!QTest::qWaitFor([&] { return form.Candidates_List->topLevelItemCount() > 0; }, 10000))
                    return int(QDialog::Rejected);
                titles = Column(form.Candidates_List, 0);
                countries = Column(form.Candidates_List, 3);
                formats = Column(form.Candidates_List, 4);
                status = form.Status_Text->text();
                // None chosen yet, so OK cannot be pressed.
                if (form.Ok_Key->isEnabled())
                    return int(QDialog::Accepted);
                return int(QDialog::Rejected);
            },
            QDialog::Rejected);
        const QStringList before = s.Fields();
        s.Form->menu_ImportTracks->trigger();
        // A list of seven equal titles, one for each pressing in the recorded search.
        QCOMPARE(titles, QStringList(7, u"Lions"_qs));
        QVERIFY(countries.contains(u"JP"_qs));
        QVERIFY(formats.contains(u"CD"_qs));
        QCOMPARE(status, u"7 件見つかりました．選んで下さい．"_qs);
        QCOMPARE(s.Fields(), before);
        // One request in all: showing the candidates must not load any of their releases.
        QCOMPARE(s.Server.Seen.size(), std::size_t(1));
    }

    void releaseByIdFillsTheLabel()
    {
        Started s;
        QString title, artist;
        QStringList contents;
        ImportThroughOnline(
            s.App.Platform, [&](OnlineForm& form) {
                // The album box also takes the address of a release. The ID in it leads straight
                // to that release, with no candidate to choose.
                Type(form.Album_Text, u"https://musicbrainz.org/release/"_qs + Japanese);
                form.Search_Key->click();
                if (!QTest::qWaitFor([&] { return form.ReleaseLoaded(); }, 10000))
                    return int(QDialog::Rejected);
                return int(QDialog::Accepted);
            },
            QDialog::Accepted, {},
            [&](TrackForm& form) {
                // Read after the look-up has closed and before the import is accepted, so these
                // are the texts offered to the person.
                title = form.Title_Text->text();
                artist = form.Artist_Text->text();
                for (QPlainTextEdit* box : form.Contents_Text)
                    contents << box->toPlainText();
            });
        s.Form->menu_ImportTracks->trigger();
        // The dialog showed the texts before OK, and OK set them.
        QCOMPARE(title, u"三毒史"_qs);
        QCOMPARE(artist, u"椎名林檎"_qs);
        // The text box separates lines with a plain LF, while the label's fields below use CR LF.
        // The line ends right after the title, so no length is added here.
        QVERIFY2(contents[0].startsWith(u"01 鶏と蛇と豚\n"_qs), qPrintable(contents[0]));
        QCOMPARE(s.Form->FieldText(Field_Title), u"三毒史"_qs);
        QCOMPARE(s.Form->FieldText(Field_Artist), u"椎名林檎"_qs);
        // Four line ends separate five lines. The release has 13 tracks: 5 in the first field and
        // 4 in the third leave 4 for the second.
        QCOMPARE(s.Form->FieldText(Field_Contents1).count(u"\r\n"_qs) + 1, 5);
        QCOMPARE(s.Form->FieldText(Field_Contents3).count(u"\r\n"_qs) + 1, 4);
        // The release says it has no front cover: the archive was not asked.
        for (const SeenRequest& seen : s.Server.Seen)
            QVERIFY(!seen.Target.startsWith("/caa/"));
    }

    void mediumOfTwoIsPicked()
    {
        Started s;
        QStringList media;
        ImportThroughOnline(s.App.Platform, [&](OnlineForm& form) {
            // The bare ID is accepted as well as a whole address.
            Type(form.Album_Text, TwoMedia);
            form.Search_Key->click();
            if (!QTest::qWaitFor([&] { return form.ReleaseLoaded(); }, 10000))
                return int(QDialog::Rejected);
            // The entries follow the order of the media, and the one for all discs comes last.
            for (int i = 0; i < form.Medium_Combo->count(); ++i)
                media << form.Medium_Combo->itemText(i);
            // Index 1 is the second disc. The choice is made after the release has loaded, because
            // the entries come from its reply.
            form.Medium_Combo->setCurrentIndex(1);
            return int(QDialog::Accepted);
        });
        s.Form->menu_ImportTracks->trigger();
        QCOMPARE(media, QStringList({u"ディスク 1（CD，11 曲） The Gift"_qs, u"ディスク 2（CD，14 曲） The Curse"_qs, u"すべてのディスク"_qs}));
        int lines = 0;
        // One is added for each field because a line end stands between two lines. An empty field
        // would count as one line too, so the sum is right only while the tracks reach all three
        // fields.
        for (int field : {Field_Contents1, Field_Contents2, Field_Contents3})
            lines += s.Form->FieldText(field).count(u"\r\n"_qs) + 1;
        QCOMPARE(lines, 14);
        // A featured artist stands beside the title.
        QVERIFY(s.Form->FieldText(Field_Contents1).contains(u" / Jay‐Z feat. "_qs));
    }

    void discOfACueSheetWithItsCover()
    {
        // The CUE sheet's lengths make the 1-track disc that two releases hold. The archive's
        // index and picture are the recorded ones of another release (no recorded index exists
        // for this one), served at this release's addresses.
        Started s;
        // The reply is served only at the address with the expected identity. If the sheet led to
        // another one, the two candidates would never appear.
        s.Server.Serve(u"/mb/ws/2/discid/Jo2dahDBN1Q_oT78dplbTyJ08Ig-"_qs,
                       RecordedReply(u"musicbrainz/discid/pml-discid-Jo2dahDBN1Q_oT78dplbTyJ08Ig-.json"_qs));
        s.Server.Serve(u"/mb/ws/2/release/"_qs + Ikkan, RecordedReply(u"musicbrainz/release/pml-release-04e9ea03-942e-4b09-a2da-3611900cd062.json"_qs));
        // The address of the picture below begins with this one, so the server must tell the two
        // apart for the cover to arrive.
        s.Server.Serve(u"/caa/release/"_qs + Ikkan + u"/"_qs,
                       RecordedReply(u"coverartarchive/lastfm-caa-index-76df3287-6cda-33eb-8e9a-044b5e15ffdd.json"_qs));
        const ServedReply picture = RecordedReply(u"coverartarchive/whipper-front-500-76df3287-6cda-33eb-8e9a-044b5e15ffdd.jpg"_qs, "image/jpeg");
        // The number is the ID of the front image in the index served above, so the picture is
        // found only if that index was read correctly.
        s.Server.Serve(u"/caa/release/"_qs + Ikkan + u"/829521842-500.jpg"_qs, picture);
        s.App.WriteFile("disc.cue", "FILE \"disc.m4a\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
        // The disc ends at frame 159778, counted with the 150 frames before the first track. The
        // image therefore lasts 159628 frames, or about 2128.37 seconds.
        s.App.WriteFile("disc.m4a", M4aBytes((159778 - 150) / 75.0));
        // The answer for the file chooser that File_Key opens. It must be set before the trigger.
        s.App.Platform.ChooserAnswers = {{s.App.PathOf("disc.cue")}};

        QStringList sources;
        bool discEnabledBefore = false;
        QByteArray coverInImport;
        bool coverShown = false;
        ImportThroughOnline(
            s.App.Platform, [&](OnlineForm& form) {
                // Noted before the click, since a click on a disabled button does nothing and the
                // failure would then look like a missing reply.
                discEnabledBefore = form.Disc_Key->isEnabled();
                form.Disc_Key->click();
                if (!QTest::qWaitFor([&] { return form.Candidates_List->topLevelItemCount() == 2; }, 10000))
                    return int(QDialog::Rejected);
                sources = Column(form.Candidates_List, 0);
                // The row is found by its title, so the order of the two candidates does not
                // matter.
                const int row = sources.indexOf(u"Ikkan No Yoyo"_qs);
                form.Candidates_List->setCurrentItem(form.Candidates_List->topLevelItem(row));
                // Choosing the row is all that is done here: the release, the archive's index and
                // the picture have to be loaded from that alone.
                if (!QTest::qWaitFor([&] { return form.CoverLoaded(); }, 10000))
                    return int(QDialog::Rejected);
                return int(QDialog::Accepted);
            },
            QDialog::Accepted, [](TrackForm& form) { form.File_Key->click(); },
            [&](TrackForm& form) {
                coverInImport = form.Cover();
                coverShown = form.Cover_Picture->isVisible() || !form.Cover_Picture->pixmap().isNull();
            });
        s.Form->menu_ImportTracks->trigger();
        QVERIFY(discEnabledBefore);
        QVERIFY(sources.contains(u"Michael Gielen Edition Vol. 6: Complete Symphonies"_qs));
        // The bytes must be exactly those the server sent, so the picture is not encoded again on
        // its way.
        QCOMPARE(coverInImport, picture.Body);
        QVERIFY(coverShown);
        QCOMPARE(s.Form->FieldText(Field_Title), u"Ikkan No Yoyo"_qs);
        QCOMPARE(s.Form->FieldText(Field_Artist), u"Hiroshi Higashi"_qs);
        // The cover is the label's picture, in the import's one step: one undo takes both back.
        QCOMPARE(CurrentLabel().Picture(), picture.Body);
        // One Ctrl+Z must undo both the texts and the picture. If the import had made two steps,
        // one of the checks below would fail.
        QTest::keyClick(s.Form->Title, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.Form->FieldText(Field_Title), QString());
        QVERIFY(CurrentLabel().Picture().isEmpty());
    }

    void discKeyNeedsKnownLengths()
    {
        // A typed list has lengths to the second at best: no disc identity from it.
        Started s;
        // This starts as true, so the test also fails if the look-up never opens.
        bool enabled = true;
        ImportThroughOnline(
            s.App.Platform, [&](OnlineForm& form) {
                enabled = form.Disc_Key->isEnabled();
                return int(QDialog::Rejected);
            },
            QDialog::Rejected, [](TrackForm& form) { form.PasteBox->setPlainText(u"01 一 3:00\n02 二 4:00"_qs); });
        s.Form->menu_ImportTracks->trigger();
        QVERIFY(!enabled);
    }

    void failureLeavesTheLabel_data()
    {
        // The whole reply is a column, so that one test covers a refusal, a silence and an
        // unreadable body.
        QTest::addColumn<ServedReply>("reply");
        QTest::addColumn<QString>("message");
        ServedReply busy;
        busy.Status = 503;
        busy.Reason = "Service Unavailable";
        // The documented form of the rate limit's refusal; no recorded one exists.
        busy.Headers = {{"Retry-After", "5"}};
        ServedReply silent;
        // The server sends no answer, so the request ends by the timeout of 2 seconds in the
        // settings.
        silent.How = ServedReply::Way::Silent;
        ServedReply garbled;
        garbled.Headers = {{"Content-Type", "text/html"}};
        // The request itself succeeds here, and the failure arises only when the body is read.
        garbled.Body = "<html>maintenance</html>";
        // The 5 seconds in the message come from the Retry-After header above.
        QTest::newRow("a 503 from the rate limit") << busy << u"サーバーが混み合っていて断られました．5 秒ほど待ってからもう一度お試し下さい．"_qs;
        QTest::newRow("a timeout") << silent << u"サーバーが時間内に応えませんでした．しばらくしてからもう一度お試し下さい．"_qs;
        QTest::newRow("a reply that cannot be read") << garbled << u"サーバーの返事を読めませんでした．"_qs;
    }

    void failureLeavesTheLabel()
    {
        QFETCH(ServedReply, reply);
        QFETCH(QString, message);
        Started s;
        // Started already serves the search at a longer address under /mb/. The test depends on
        // this reply being given in its place.
        s.Server.Serve(u"/mb/"_qs, reply);
        // With a text in the title, clearing the label would be noticed as well as filling it.
        s.Form->SetFieldText(Field_Title, u"前のタイトル"_qs);
        const QStringList before = s.Fields();
        QString status;
        // This starts as true, so the check for a disabled OK proves that the dialog was really
        // looked at.
        bool okEnabled = true;
        ImportThroughOnline(
            s.App.Platform, [&](OnlineForm& form) {
                Type(form.Artist_Text, u"椎名林檎"_qs);
                form.Search_Key->click();
                // The wait is for the message box, which marks the end of the failed request. Only
                // then are the status and the OK key in their final state.
                if (!QTest::qWaitFor([&] { return !s.App.Platform.Messages.isEmpty(); }, 10000))
                    return int(QDialog::Rejected);
                status = form.Status_Text->text();
                okEnabled = form.Ok_Key->isEnabled();
                // Both dialogs are answered with OK, so the label stays as it was because nothing
                // was loaded, not because the import was cancelled.
                return int(QDialog::Accepted);
            },
            QDialog::Accepted);
        s.Form->menu_ImportTracks->trigger();
        // Exactly one message: a failure must not be reported a second time when the dialogs
        // close.
        QCOMPARE(s.App.Platform.Messages.size(), 1);
        QCOMPARE(s.App.Platform.Messages[0].Text, u"オンラインで検索できませんでした．\r\n"_qs + message);
        QCOMPARE(s.App.Platform.Messages[0].Icon, MsgIcon::Exclamation);
        QCOMPARE(status, message);
        QVERIFY(!okEnabled);
        QCOMPARE(s.Fields(), before);
    }

    void stopEndsTheRequest()
    {
        Started s;
        ServedReply silent;
        // A server that does not answer keeps the request open, so there is something to stop.
        silent.How = ServedReply::Way::Silent;
        s.Server.Serve(u"/mb/"_qs, silent);
        bool stopEnabled = false;
        QString status;
        ImportThroughOnline(
            s.App.Platform, [&](OnlineForm& form) {
                Type(form.Album_Text, u"Lions"_qs);
                form.Search_Key->click();
                // Stop becomes available while a request is under way. The wait ends as soon as
                // that happens, before the timeout of 2 seconds can end the request by itself.
                if (!QTest::qWaitFor([&] { return form.Stop_Key->isEnabled(); }, 5000))
                    return int(QDialog::Rejected);
                stopEnabled = form.Stop_Key->isEnabled();
                form.Stop_Key->click();
                // Read directly after the click without running the event loop, so the form has to
                // set its status during the click.
                status = form.Status_Text->text();
                return int(QDialog::Rejected);
            },
            QDialog::Rejected);
        s.Form->menu_ImportTracks->trigger();
        QVERIFY(stopEnabled);
        QCOMPARE(status, u"中止しました．"_qs);
        // A cancelled request is no failure to be told in a box.
        QVERIFY(s.App.Platform.Messages.isEmpty());
    }
};

// These tests use widgets, so the main function must create a full QApplication, unlike a test
// that only reads replies.
QTEST_MAIN(TestOnlineForm)
#include "test_onlineform.moc"
