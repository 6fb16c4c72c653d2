// The real printer and Print dialog, printing to a PDF file: the Qt dialog's copy count, the
// pages a print gives, and failures of the print system.
#include "core/Document.h"
#include "platform/QtPrinting.h"
#include "printing/InitPrinter.h"
#include "platform/SystemReason.h"
#include "printing/PrintCommands.h"
#include "tests/support/OpenLabel.h"
#include "tests/support/ScriptedPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

// Answers the Print dialog once it is up: the callback sees the dialog, then it is closed
// with OK or Cancel.
void WhenPrintDialogShows(std::function<void(QPrintDialog&)> act, bool accept)
{
    QTimer::singleShot(0, [act, accept] {
        auto* box = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!box) {
            WhenPrintDialogShows(act, accept);
            return;
        }
        act(*box);
        accept ? box->accept() : box->reject();
    });
}

int PdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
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
        QVERIFY(folder_.isValid());
        pdf_ = folder_.filePath(QStringLiteral("out.pdf"));
        qputenv("KOVRINA_PRINT_PDF", pdf_.toLocal8Bit());
        QCOMPARE(QtPrinterDevice().outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(QtPrinterDevice().outputFileName(), pdf_);
    }

    void init()
    {
        QFile::remove(pdf_);
        ResetProgramState();
        fields_ = std::make_unique<MemoryLabelFields>();
        App().Fields = fields_.get();
        SetFieldText(Field_Title, QStringLiteral("夏のドライブ"));
        LabelStyle& style = App().Styles.Slots[0];
        style.Elements[0].Kind = Kind_BOX;
        style.Elements[0].Values = {QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("0"),
                                    QStringLiteral("3000"), QStringLiteral("3000")};
        style.Elements[1].Kind = Kind_TEX;
        style.Elements[1].Values = {QStringLiteral("3"), QStringLiteral("100"), QStringLiteral("100"),
                                    QStringLiteral("-1"), QStringLiteral("12"), QStringLiteral("0"),
                                    QStringLiteral("0"), QStringLiteral("{TIT}")};
    }
    void cleanup() { App().Fields = nullptr; }

    // The dialog shows the preset count and offers neither a page range nor a selection; the
    // count the user chose comes back, and the printer itself is left at one copy.
    void dialogReadsTheCopiesAndLeavesThePrinterAtOne()
    {
        CommonDialog dialog;
        dialog.Flags = PD_HIDEPRINTTOFILE | PD_NOPAGENUMS | PD_NOSELECTION;
        dialog.CancelError = true;
        dialog.Copies = 2;
        int shown = -1;
        bool pageRange = true, selection = true, toFile = false;
        WhenPrintDialogShows([&](QPrintDialog& box) {
            shown = box.printer()->copyCount();
            pageRange = box.testOption(QAbstractPrintDialog::PrintPageRange);
            selection = box.testOption(QAbstractPrintDialog::PrintSelection);
            toFile = box.testOption(QAbstractPrintDialog::PrintToFile);
            if (auto* copies = box.findChild<QSpinBox*>(QStringLiteral("copies")))
                copies->setValue(3);
        }, true);
        QCOMPARE(QtShowPrintDialog(dialog), 0);
        QCOMPARE(shown, 2);
        QVERIFY(!pageRange);
        QVERIFY(!selection);
        QVERIFY(toFile);
        QCOMPARE(int(dialog.Copies), 3);
        QCOMPARE(QtPrinterDevice().copyCount(), 1);
        QCOMPARE(QtPrinterDevice().outputFileName(), pdf_);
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
        WhenPrintDialogShows([](QPrintDialog& box) {
            if (auto* copies = box.findChild<QSpinBox*>(QStringLiteral("copies")))
                copies->setValue(9);
        }, false);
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
        QFile::remove(pdf_);

        platform.DialogAnswers = {[](CommonDialog& d, DialogKind) { d.Copies = 3; return 0; }};
        PrintOpenLabelOnSticker();
        QCOMPARE(PdfPages(pdf_), 1);
    }

    void pageCountAgreesWithPdfinfo()
    {
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo is not installed");
        ScriptedPlatform platform;
        platform.PrinterStandIn = &QtDefaultPrinter();
        platform.DialogAnswers = {[](CommonDialog& d, DialogKind) { d.Copies = 3; return 0; }};
        PrintOpenLabelOnPlainPaper();
        QProcess info;
        info.start(pdfinfo, {pdf_});
        QVERIFY(info.waitForFinished());
        const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
        QVERIFY2(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(out));
    }

    void testPageIsOnePage()
    {
        ScriptedPlatform platform;
        platform.PrinterStandIn = &QtDefaultPrinter();
        InitPrinter dialog;
        dialog.Print_Key_Click();
        QVERIFY(platform.Messages.isEmpty());
        QCOMPARE(PdfPages(pdf_), 1);
    }

    void documentWithNothingDrawnWritesNothing()
    {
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
            const auto previous = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = saved;
            limit.rlim_cur = 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
            PrintOpenLabelOnSticker();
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
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
    }

private:
    QTemporaryDir folder_;
    QString pdf_;
    std::unique_ptr<MemoryLabelFields> fields_;
};

QTEST_MAIN(TestPrintPdf)
#include "test_print_pdf.moc"
