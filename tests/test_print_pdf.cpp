// The real printer and Print dialog, printing to a PDF file: the Qt dialog's copy count, the
// pages a print gives, and failures of the print system.
#include "core/Document.h"
#include "platform/QtPlatform.h"
#include "platform/QtPrinting.h"
#include "printing/InitPrinter.h"
#include "platform/SystemReason.h"
#include "printing/PrintCommands.h"
#include "tests/support/OpenLabel.h"
#include "tests/support/PageImage.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/UntranslatedTexts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <csignal>
#include <functional>
#include <set>
#include <sys/resource.h>

namespace {

// The button that shows the dialog's further options ("オプション(&O) >>").
QPushButton* OptionsButton(QPrintDialog& box)
{
    // The label is translated, so the button is told by its trailing ">>" and not by its words. Qt
    // turns the arrows round once the options are open, so this finds the button only while they
    // are closed.
    for (QPushButton* button : box.findChildren<QPushButton*>())
        if (button->text().endsWith(QStringLiteral(">>")))
            return button;
    return nullptr;
}

// Whether the control would show: neither it nor a parent up to the dialog is hidden.
bool Shown(QWidget* widget)
{
    // isHidden() tells only of a widget hidden itself, not of one inside a hidden parent, so the
    // parents are walked up to the window. A null widget skips the loop and counts as not shown.
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden())
            return false;
    return widget != nullptr;
}

// Answers the Print dialog once it is up: the callback sees the dialog, then it is closed
// with OK or Cancel.
void WhenPrintDialogShows(std::function<void(QPrintDialog&)> act, bool accept)
{
    // The dialog runs its own event loop and blocks the caller, so this has to be armed before the
    // dialog is opened; the zero timer then fires inside that loop. The callback is captured by
    // value because this function has long returned by then.
    QTimer::singleShot(0, [act, accept] {
        // While the active modal widget is missing or some other window, the function arms itself
        // again and looks once more on the next turn of the event loop.
        auto* box = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!box) {
            WhenPrintDialogShows(act, accept);
            return;
        }
        // The callback runs before the dialog closes, so what it reads is the open state and what
        // it sets is there when OK takes the values.
        act(*box);
        accept ? box->accept() : box->reject();
    });
}

// Counts page objects in the raw file, which works while they are written uncompressed. A
// three-page file holds one "/Type /Pages" and three "/Type /Page", and gives 3. A file that
// cannot be opened gives -1, so it is not mistaken for one without pages.
int PdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 maps each byte to one character, so the binary streams in the file pass through the
    // search without decoding errors.
    const QByteArray pdf = file.readAll();
    // "/Type /Page" but not "/Type /Pages".
    return static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

}  // namespace

class TestPrintPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Asked last, after Qt's catalogue and the program's own.
        QApplication::installTranslator(&untranslated_);
        // Qt asks the translator installed last first. Preparing the program after installing
        // untranslated_ therefore leaves that one to receive just the texts no other catalogue
        // answered.
        PrepareApplication();
        QVERIFY(folder_.isValid());
        pdf_ = folder_.filePath(QStringLiteral("out.pdf"));
        // Set before this class first asks for the printer device; the two checks below make sure
        // the device prints to this very file.
        qputenv("KOVRINA_PRINT_PDF", pdf_.toLocal8Bit());
        QCOMPARE(QtPrinterDevice().outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(QtPrinterDevice().outputFileName(), pdf_);
    }

    void init()
    {
        QFile::remove(pdf_);
        ResetProgramState();
        CurrentLabel().SetText(Field_Title, QStringLiteral("夏のドライブ"));
        LabelStyle style;
        style.Elements[0].Kind = Kind_BOX;
        style.Elements[0].Values = {QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("0"),
                                    QStringLiteral("3000"), QStringLiteral("3000")};
        style.Elements[1].Kind = Kind_TEX;
        style.Elements[1].Values = {QStringLiteral("3"), QStringLiteral("100"), QStringLiteral("100"),
                                    QStringLiteral("-1"), QStringLiteral("12"), QStringLiteral("0"),
                                    QStringLiteral("0"), QStringLiteral("{TIT}")};
        CurrentLabel().SetStyle(style);
    }

    // The dialog shows the preset count and offers neither a page range nor a selection; the
    // count the user chose comes back, and the printer itself is left at one copy.
    void dialogReadsTheCopiesAndLeavesThePrinterAtOne()
    {
        CommonDialog dialog;
        dialog.Flags = PD_HIDEPRINTTOFILE | PD_NOPAGENUMS | PD_NOSELECTION;
        dialog.CancelError = true;
        dialog.Copies = 2;
        // These start at the opposite of what is expected, so a callback that did not run fails
        // the checks below.
        int shown = -1;
        bool pageRange = true, selection = true, toFile = false;
        WhenPrintDialogShows([&](QPrintDialog& box) {
            shown = box.printer()->copyCount();
            pageRange = box.testOption(QAbstractPrintDialog::PrintPageRange);
            selection = box.testOption(QAbstractPrintDialog::PrintSelection);
            toFile = box.testOption(QAbstractPrintDialog::PrintToFile);
            // If the spin box is not found the count stays at the preset 2, and the check for 3
            // below fails.
            if (auto* copies = box.findChild<QSpinBox*>(QStringLiteral("copies")))
                copies->setValue(3);
        }, true);
        // Blocks until the callback has closed the dialog. The count goes in as 2, is set to 3 in
        // the box and comes back in dialog.Copies.
        QCOMPARE(QtShowPrintDialog(dialog), 0);
        QCOMPARE(shown, 2);
        QVERIFY(!pageRange);
        QVERIFY(!selection);
        // Printing to a file is still offered although Flags carries PD_HIDEPRINTTOFILE.
        QVERIFY(toFile);
        QCOMPARE(int(dialog.Copies), 3);
        // copyCount() stays on a QPrinter from job to job, so a 3 left here would reach later
        // prints through the shared device.
        QCOMPARE(QtPrinterDevice().copyCount(), 1);
        QCOMPARE(QtPrinterDevice().outputFileName(), pdf_);
    }

    // Even with its further options shown the dialog offers no page range, no selection, no
    // current page and no odd or even pages; the printer's properties show the margins and
    // the pages per sheet locked. Every text Qt asks for has Japanese.
    void dialogOffersNoPageChoiceAndSpeaksJapanese()
    {
        // Texts asked for before this dialog are dropped, so the list at the end tells of this
        // dialog alone.
        untranslated_.Seen.clear();
        CommonDialog dialog;
        dialog.CancelError = true;
        QStringList shown;
        bool marginsLocked = false, perSheetLocked = false, propertiesSeen = false;
        WhenPrintDialogShows([&](QPrintDialog& box) {
            QPushButton* more = OptionsButton(box);
            // QVERIFY leaves only the callback when it fails. The helper still closes the dialog
            // afterwards, so the test goes on to its end instead of hanging.
            QVERIFY(more);
            more->click();
            // These are object names inside Qt's own dialog. A name that finds no widget gives
            // null, which counts as not shown.
            for (const char* name : {"gbPrintRange", "printRange", "pagesRadioButton", "pagesLineEdit",
                                     "printSelection", "printCurrentPage", "pageSetCombo"})
                if (Shown(box.findChild<QWidget*>(QLatin1String(name))))
                    shown << QLatin1String(name);
            auto* properties = box.findChild<QPushButton*>(QStringLiteral("properties"));
            QVERIFY(properties && properties->isEnabled());
            // Armed before the click, because click() opens a second modal dialog and returns only
            // once that is closed. This is also why capturing the locals by reference holds.
            QTimer::singleShot(0, [&] {
                QWidget* page = QApplication::activeModalWidget();
                propertiesSeen = page && page->inherits("QPrintPropertiesDialog");
                if (!propertiesSeen)
                    return;
                auto* top = page->findChild<QDoubleSpinBox*>(QStringLiteral("topMargin"));
                auto* perSheet = page->findChild<QComboBox*>(QStringLiteral("pagesPerSheetCombo"));
                marginsLocked = top && !top->isEnabled();
                // Locked means disabled and standing at the first entry; a disabled box left on
                // another entry would not do.
                perSheetLocked = perSheet && !perSheet->isEnabled() && perSheet->currentIndex() == 0;
                // Ends the inner dialog's loop, so that click() returns and the helper can then
                // cancel the Print dialog itself.
                static_cast<QDialog*>(page)->reject();
            });
            properties->click();
        }, false);
        QCOMPARE(QtShowPrintDialog(dialog), Err_DialogCancel);
        QCOMPARE(shown, QStringList());
        QVERIFY(propertiesSeen);
        QVERIFY(marginsLocked);
        QVERIFY(perSheetLocked);
        // Compared as a list and not by size, so that a failure prints a text that has no
        // translation.
        const QStringList untranslated(untranslated_.Seen.begin(), untranslated_.Seen.end());
        QCOMPARE(untranslated, QStringList());
    }

    // Whatever an earlier job or printer left on the device (its margins, a page range), the
    // page header lands at the paper's corner of a PDF, the label 500 and 1000 twips from it,
    // and every copy is printed.
    void labelLandsAtItsPlaceWhateverTheDeviceHeld_data()
    {
        QTest::addColumn<double>("marginPoints");
        QTest::addColumn<bool>("pageRange");
        QTest::newRow("Qt's default margins") << 10.0 << false;
        QTest::newRow("an earlier printer's 12 pt margins") << 12.0 << false;
        // With three copies wanted, a range of 1-1 taken over by the job would leave out copies
        // two and three; the page count of 3 below rules that out.
        QTest::newRow("a page range 1-1 of an earlier job") << 0.0 << true;
    }
    void labelLandsAtItsPlaceWhateverTheDeviceHeld()
    {
        QFETCH(double, marginPoints);
        QFETCH(bool, pageRange);
        QPrinter& device = QtPrinterDevice();
        // Margins shift the drawing origin only when full page is off. Left in force, 10 pt would
        // move everything by about 3.5 mm and 12 pt by about 4.2 mm, far beyond the 0.2 mm allowed
        // below.
        device.setFullPage(false);
        QVERIFY(device.setPageMargins(QMarginsF(marginPoints, marginPoints, marginPoints, marginPoints), QPageLayout::Point));
        if (pageRange) {
            device.setPrintRange(QPrinter::PageRange);
            QPageRanges first;
            first.addPage(1);
            device.setPageRanges(first);
        }
        ScriptedPlatform platform;
        // Only the dialogs and messages are scripted; the pages go through the real printer into
        // the PDF.
        platform.PrinterStandIn = &QtDefaultPrinter();
        platform.DialogAnswers = {[](CommonDialog& d, DialogKind) { d.Copies = 3; return 0; }};
        PrintOpenLabelOnPlainPaper();
        QVERIFY(platform.Messages.isEmpty());
        QCOMPARE(PdfPages(pdf_), 3);
        QString error;
        const QImage page = ReadPage(pdf_, 300, &error);
        QVERIFY2(!page.isNull(), qPrintable(error));
        const auto header = GreyCornerMm(page);
        const auto box = LineStartMm(page, 40.0);
        QVERIFY(header && box);
        QVERIFY2(qAbs(header->x()) < 0.2 && qAbs(header->y()) < 0.2, qPrintable(QStringLiteral("header at %1, %2 mm").arg(header->x()).arg(header->y())));
        // 56.7 twips make a millimetre (1440 to the inch), so the label is expected at about 8.8
        // mm across and 17.6 mm down.
        QVERIFY2(qAbs(box->x() - 500 / 56.7) < 0.2 && qAbs(box->y() - 1000 / 56.7) < 0.2,
                 qPrintable(QStringLiteral("label at %1, %2 mm").arg(box->x()).arg(box->y())));
        // Asked after the job: the corner is the paper's own even in the rows that began with
        // margins.
        QCOMPARE(QtDefaultPrinter().PrintableCorner(), QPoint(0, 0));
    }

    void cancelReportsOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("cancelError");
        QTest::addColumn<int>("expected");
        QTest::newRow("cancel error on") << true << Err_DialogCancel;
        QTest::newRow("cancel error off: nothing reported") << false << 0;
    }
    void cancelReportsOnlyWhenAsked()
    {
        QFETCH(bool, cancelError);
        QFETCH(int, expected);
        CommonDialog dialog;
        dialog.CancelError = cancelError;
        dialog.Copies = 4;
        // The user changes the count to 9 before cancelling. Without that change, a dialog that
        // wrote the count back on Cancel would go unnoticed, as it would still read 4.
        WhenPrintDialogShows([](QPrintDialog& box) {
            if (auto* copies = box.findChild<QSpinBox*>(QStringLiteral("copies")))
                copies->setValue(9);
        }, false);
        // With CancelError off a cancel returns 0, the same as OK, so the caller learns nothing
        // from the result; the settings it passed in are simply unchanged.
        QCOMPARE(QtShowPrintDialog(dialog), expected);
        QCOMPARE(int(dialog.Copies), 4);
        QCOMPARE(QtPrinterDevice().copyCount(), 1);
    }

    void threeCopiesGiveThreePages()
    {
        ScriptedPlatform platform;
        platform.PrinterStandIn = &QtDefaultPrinter();
        platform.DialogAnswers = {[](CommonDialog& d, DialogKind) { d.Copies = 3; return 0; }};
        PrintOpenLabelOnPlainPaper();
        QVERIFY(platform.Messages.isEmpty());
        QCOMPARE(PdfPages(pdf_), 3);
        // Removed so that the next count cannot come from the first print.
        QFile::remove(pdf_);

        platform.DialogAnswers = {[](CommonDialog& d, DialogKind) { d.Copies = 3; return 0; }};
        PrintOpenLabelOnSticker();
        // The sticker gives one page although the dialog answered 3 copies.
        QCOMPARE(PdfPages(pdf_), 1);
    }

    void pageCountAgreesWithPdfinfo()
    {
        // Checks the count with a separate program, since PdfPages() only searches the bytes for a
        // pattern.
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo is not installed");
        ScriptedPlatform platform;
        platform.PrinterStandIn = &QtDefaultPrinter();
        platform.DialogAnswers = {[](CommonDialog& d, DialogKind) { d.Copies = 3; return 0; }};
        PrintOpenLabelOnPlainPaper();
        QProcess info;
        info.start(pdfinfo, {pdf_});
        // Also false when the program could not be started, so the output is read only after a
        // finished run.
        QVERIFY(info.waitForFinished());
        const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
        // The line end in the pattern keeps a count such as 30 from passing as 3.
        QVERIFY2(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(out));
    }

    void testPageIsOnePage()
    {
        ScriptedPlatform platform;
        platform.PrinterStandIn = &QtDefaultPrinter();
        InitPrinter dialog;
        // No dialog answer is scripted: with KOVRINA_PRINT_PDF set, the test page goes straight to
        // that file.
        dialog.Print_Key_Click();
        QVERIFY(platform.Messages.isEmpty());
        QCOMPARE(PdfPages(pdf_), 1);
    }

    void documentWithNothingDrawnWritesNothing()
    {
        // Ending a document that was not begun counts as success, and so does ending one with only
        // a page change in it. Neither may create a file.
        QVERIFY(QtDefaultPrinter().EndDoc());
        QtDefaultPrinter().NewPage();
        QVERIFY(QtDefaultPrinter().EndDoc());
        QVERIFY(!QFile::exists(pdf_));
    }

    // A file that cannot be written fails the print, and the user is told; the next print
    // works again.
    void unwritableFileIsTold()
    {
        QPrinter& device = QtPrinterDevice();
        // The parent folders do not exist, so opening the file fails for every user, root
        // included.
        device.setOutputFileName(folder_.filePath(QStringLiteral("no/such/folder/out.pdf")));
        ScriptedPlatform platform;
        platform.PrinterStandIn = &QtDefaultPrinter();
        platform.DialogAnswers = {ScriptedPlatform::Accept(), ScriptedPlatform::Accept()};
        PrintOpenLabelOnSticker();
        QCOMPARE(platform.Messages.size(), 1);
        QVERIFY2(platform.Messages[0].Text.startsWith(QStringLiteral("印刷できませんでした．\r\n")),
                 qPrintable(platform.Messages[0].Text));
        QVERIFY(platform.Messages[0].Text.contains(QStringLiteral("out.pdf")));

        device.setOutputFileName(pdf_);
        PrintOpenLabelOnSticker();
        // Messages adds up over both prints, so a size still at 1 means that the second one
        // reported nothing.
        QCOMPARE(platform.Messages.size(), 1);
        QCOMPARE(PdfPages(pdf_), 1);
    }

    // A print to a PDF file on a full disk (a file size limit here) fails and says so; the
    // file that was there stays byte for byte, and nothing else is left in its folder. Before,
    // a cut PDF took its place without a word.
    void fullDiskKeepsTheOldFileAndIsTold()
    {
        const QByteArray old = "the good file that was there";
        {
            // The inner block closes the file, so the old bytes are on disk before the print
            // begins.
            QFile file(pdf_);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        ScriptedPlatform platform;
        platform.PrinterStandIn = &QtDefaultPrinter();
        platform.DialogAnswers = {ScriptedPlatform::Accept()};
        {
            rlimit saved{};
            getrlimit(RLIMIT_FSIZE, &saved);
            // By default SIGXFSZ ends the process at the first write past the limit. Ignored, it
            // lets the write fail with EFBIG, the error expected in the message below.
            const auto previous = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = saved;
            // Only the soft limit is lowered. The hard limit stays, so the old value can be set
            // again without special rights.
            limit.rlim_cur = 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
            PrintOpenLabelOnSticker();
            // Limit and signal are put back before the checks, because a failing check returns
            // from the test and would leave both in force for the rest of the run.
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, previous);
        }
        QCOMPARE(platform.Messages.size(), 1);
        QCOMPARE(platform.Messages[0].Text, QStringLiteral("印刷できませんでした．\r\nファイル「%1」に書き込めませんでした．").arg(pdf_) +
                                                WithSystemReason(QStringLiteral("書き込みに失敗しました．"), EFBIG));
        QCOMPARE(platform.Messages[0].Icon, MsgIcon::Exclamation);
        QFile file(pdf_);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        // Hidden files are listed too, so a leftover temporary file with a leading dot would show.
        // The list must hold out.pdf alone, so other tests have to remove what they add to this
        // folder.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
    }

    // On a PDF output the test page asks for its file first. Cancel leaves the file the last
    // print wrote as it was; a name chosen gets the one page.
    void testPageToAPdfAsksFirst()
    {
        const QByteArray before = "%PDF-1.4 the print of an hour ago";
        QFile last(folder_.filePath(QStringLiteral("last.pdf")));
        QVERIFY(last.open(QIODevice::WriteOnly));
        last.write(before);
        last.close();
        // Without the variable the test page has to ask for its file; testPageIsOnePage covers the
        // case with it set.
        qunsetenv("KOVRINA_PRINT_PDF");
        QtPrinterDevice().setOutputFileName(last.fileName());
        ScriptedPlatform platform;
        platform.PrinterStandIn = &QtDefaultPrinter();
        const QString chosen = folder_.filePath(QStringLiteral("cross.pdf"));
        // One answer for each click: the first is cancelled, the second names a new file.
        platform.DialogAnswers = {ScriptedPlatform::Cancel(), ScriptedPlatform::ChooseFile(chosen)};
        InitPrinter dialog;
        dialog.Print_Key_Click();
        QCOMPARE(platform.Dialogs.size(), 1);
        QCOMPARE(platform.Dialogs[0].Kind, DialogKind::Save);
        // The Save dialog proposes the file the device is set to at the moment.
        QCOMPARE(platform.Dialogs[0].Settings.FileName, last.fileName());
        QVERIFY(last.open(QIODevice::ReadOnly));
        // Equal bytes show that the file was not even opened for writing before the answer came,
        // as that would have emptied it.
        QCOMPARE(last.readAll(), before);
        last.close();

        dialog.Print_Key_Click();
        qputenv("KOVRINA_PRINT_PDF", pdf_.toLocal8Bit());
        QVERIFY(platform.Messages.isEmpty());
        QCOMPARE(platform.Dialogs.size(), 2);
        QCOMPARE(PdfPages(chosen), 1);
        QString error;
        const QImage page = ReadPage(chosen, 300, &error);
        QVERIFY2(!page.isNull(), qPrintable(error));
        const auto cross = CrossMm(page);
        QVERIFY(cross);
        // The middle of the cross belongs 10 mm from the left and top edges of the paper.
        QVERIFY2(qAbs(cross->x() - 10) < 0.2 && qAbs(cross->y() - 10) < 0.2,
                 qPrintable(QStringLiteral("cross at %1, %2 mm").arg(cross->x()).arg(cross->y())));
        // The device is shared, so it is pointed back at the usual file, and the two extra files
        // go because fullDiskKeepsTheOldFileAndIsTold lists the folder.
        QtPrinterDevice().setOutputFileName(pdf_);
        QFile::remove(last.fileName());
        QFile::remove(chosen);
    }

private:
    UntranslatedTexts untranslated_;
    QTemporaryDir folder_;
    QString pdf_;
};

// The dialogs are widgets, so the tests need the full application object that this macro makes.
QTEST_MAIN(TestPrintPdf)
#include "test_print_pdf.moc"
