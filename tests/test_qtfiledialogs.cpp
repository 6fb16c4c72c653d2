// The real Open and Save dialogs of the platform layer, driven as a user would: a name typed
// into the Save dialog and the files the Open dialog lists.
#include "app/FileCommands.h"
#include "core/Document.h"
#include "platform/QtPlatform.h"
#include "tests/support/AppFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// The real dialogs, with the fixture's folder as the program's: the settings file where the
// dialogs keep their folders is the fixture's, not one beside the test program.
struct FolderedQtPlatform : QtPlatform {
    QString Folder;
    QString ProgramFolder() const override { return Folder; }
};

struct RealDialogs {
    AppFixture App;
    FolderedQtPlatform Real;
    RealDialogs()
    {
        Real.Folder = App.Platform.Folder;
        SetPlatform(&Real);
    }
    ~RealDialogs() { SetPlatform(&App.Platform); }
};

// Once the file dialog is up, runs what on it, then accepts it when what returns true, else cancels it.
void WhenDialogShows(std::function<bool(QFileDialog*)> what)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, what] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        // QFileDialog::accept() is reached through its base, where it is public.
        QDialog* base = dialog;
        if (what(dialog))
            base->accept();
        else
            base->reject();
    });
    timer->start();
}

// The names the dialog's file list shows in the folder, once the folder is read.
QStringList Listed(QFileDialog* dialog, const QString& folder)
{
    auto* model = dialog->findChild<QFileSystemModel*>();
    if (!model)
        return {QStringLiteral("<no model>")};
    const QModelIndex root = model->index(folder);
    if (!QTest::qWaitFor([&] { return !model->canFetchMore(root) && model->rowCount(root) > 0; }, 3000))
        return {QStringLiteral("<folder not read>")};
    QTest::qWait(100);   // the name filters apply once the folder's files are all known
    QStringList names;
    for (int i = 0; i < model->rowCount(root); ++i)
        names << model->index(i, 0, root).data().toString();
    names.sort();
    return names;
}

}  // namespace

class TestQtFileDialogs : public QObject {
    Q_OBJECT
private slots:
    void saveDialogGivesANameWithoutAnEndingKvt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("a name without an ending gets .KVT") << "disc" << "disc.KVT";
        QTest::newRow("a name ending in .KVT keeps it") << "disc.KVT" << "disc.KVT";
        QTest::newRow("a name ending in .kvt keeps its letters") << "disc.kvt" << "disc.kvt";
    }
    void saveDialogGivesANameWithoutAnEndingKvt()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        RealDialogs r;
        CurrentLabel().SetText(Field_Title, QStringLiteral("題名"));
        const QString folder = r.App.Platform.Folder;
        WhenDialogShows([&](QFileDialog* dialog) {
            dialog->setDirectory(folder);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name)
                return false;
            name->setText(typed);
            return true;
        });
        QVERIFY(SaveLabelFile(false));
        QCOMPARE(QDir(folder).entryList({QStringLiteral("disc*")}, QDir::Files), QStringList{written});
        QCOMPARE(CurrentLabel().Path(), QDir::toNativeSeparators(QDir(folder).filePath(written)));
        QVERIFY(r.App.ReadFile(written).startsWith(QByteArray("KOVRINAV500\0", 12)));
    }

    // The first Save dialog opens in the documents folder (the home folder where there is
    // none), never in the program's folder, with the title offered as the name; the next one
    // opens where the last file was saved.
    void saveDialogOpensWhereItWasLastUsed()
    {
        RealDialogs r;
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        CurrentLabel().SetText(Field_Title, QStringLiteral("夏/秋"));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString firstUse = QDir(documents).exists() ? documents : QDir::homePath();
        QString shownIn;
        QString offered;
        WhenDialogShows([&](QFileDialog* dialog) {
            shownIn = dialog->directory().absolutePath();
            offered = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            dialog->setDirectory(elsewhere.path());
            return true;
        });
        QVERIFY(SaveLabelFile(false));
        QCOMPARE(shownIn, QDir(firstUse).absolutePath());
        QVERIFY(shownIn != QDir(r.App.Platform.Folder).absolutePath());
        QCOMPARE(offered, QStringLiteral("夏_秋.KVT"));
        QVERIFY(QFile::exists(QDir(elsewhere.path()).filePath(QStringLiteral("夏_秋.KVT"))));

        CurrentLabel().SetPath(QString());
        WhenDialogShows([&](QFileDialog* dialog) {
            shownIn = dialog->directory().absolutePath();
            return false;
        });
        QVERIFY(!SaveLabelFile(false));
        QCOMPARE(shownIn, QDir(elsewhere.path()).absolutePath());
    }

    // The ending is there before the dialog asks about replacing: a typed "disc" asks about
    // the existing "disc.KVT", and No keeps it.
    void theOverwriteQuestionIsAboutTheNameWithItsEnding()
    {
        RealDialogs r;
        r.App.WriteFile("disc.KVT", "old");
        const QString folder = r.App.Platform.Folder;
        bool asked = false;
        WhenDialogShows([&](QFileDialog* dialog) {
            dialog->setDirectory(folder);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("disc"));
            // The question comes up inside accept(): answer it No, then leave the dialog.
            QTimer::singleShot(50, [&asked, dialog] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                asked = box && box->text().contains(QStringLiteral("disc.KVT"));
                if (box)
                    box->button(QMessageBox::No)->click();
                QTimer::singleShot(0, dialog, &QFileDialog::reject);
            });
            return true;
        });
        QVERIFY(!SaveLabelFile(false));
        QVERIFY(asked);
        QCOMPARE(r.App.ReadFile("disc.KVT"), QByteArray("old"));
    }

    void openDialogListsEndingsInAnyLetterCase_data()
    {
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("version-5 files") << 1 << QStringList{"a.KVT", "b.kvt", "disc.Kvt"};
        QTest::newRow("version-4 files") << 2 << QStringList{"OLD.kvs", "new.KvS", "x.KVS"};
    }
    void openDialogListsEndingsInAnyLetterCase()
    {
        QFETCH(int, filterIndex);
        QFETCH(QStringList, listed);
        RealDialogs r;
        for (const char* name : {"a.KVT", "b.kvt", "disc.Kvt", "OLD.kvs", "new.KvS", "x.KVS", "c.txt", "kvt"})
            r.App.WriteFile(QString::fromLatin1(name), "x");
        const QString folder = r.App.Platform.Folder;
        QStringList shown;
        WhenDialogShows([&](QFileDialog* dialog) {
            shown = Listed(dialog, folder);
            return false;
        });
        CommonDialog& dialog = ComDia();
        dialog.Filter = QStringLiteral("KovrinaVer5のﾌｧｲﾙ(*.KVT)|*.KVT|KovrinaVer4のﾌｧｲﾙ(*.KVS)|*.KVS");
        dialog.FilterIndex = filterIndex;
        dialog.FileName = QDir(folder).filePath(QStringLiteral("none"));
        QCOMPARE(dialog.ShowOpen(), 0);
        QCOMPARE(shown, listed);
    }

    // The program's own dialogs run modally on the real platform and give what their loop
    // ended with, a value given to done() included.
    void aProgramDialogRunsModallyAndGivesItsResult()
    {
        RealDialogs r;
        QDialog own;
        bool modalWhileRunning = false;
        QTimer::singleShot(20, &own, [&] {
            modalWhileRunning = QApplication::activeModalWidget() == &own && own.isVisible();
            own.done(7);
        });
        QCOMPARE(r.Real.RunDialog(own), 7);
        QVERIFY(modalWhileRunning);
        QVERIFY(!own.isVisible());
    }
};

QTEST_MAIN(TestQtFileDialogs)
#include "test_qtfiledialogs.moc"
