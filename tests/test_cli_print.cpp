// kovrina-cli print through a print system of the test's own with two queues: one without
// margins (the PDF printer's driver) and a PostScript printer whose driver gives 12 pt
// margins. What each queue wrote is read back and measured from the paper's corner.
#include "cli/CliCommands.h"
#include "files/LabelFile.h"
#include "platform/QtPlatform.h"
#include "platform/QtPrinting.h"
#include "printing/PrintCommands.h"
#include "tests/support/CliRun.h"
#include "tests/support/PageImage.h"
#include "tests/support/PrivateCups.h"
#include "tests/support/UntranslatedTexts.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <set>

namespace {

const QString NoMargins = QStringLiteral("kv-nomargin");
const QString Margins = QStringLiteral("kv-margins");
constexpr double MmPerTwip = 25.4 / 1440.0;
// The second queue's driver: 12 pt on every side.
constexpr int MarginTwips = 240;
// The calibration in the settings file the tests name.
constexpr int OffsetX = -300;
constexpr int OffsetY = 150;
// Pixels of 300 dpi are 0.085 mm; a thin line may fall on either of two.
constexpr double ToleranceMm = 0.25;

int CornerTwips(const QString& queue)
{
    return queue == Margins ? MarginTwips : 0;
}

QPointF Mm(int xTwips, int yTwips)
{
    return QPointF(xTwips * MmPerTwip, yTwips * MmPerTwip);
}

QString Where(const QPointF& p)
{
    return QStringLiteral("(%1, %2) mm").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
}

bool Near(const QPointF& a, const QPointF& b)
{
    return qAbs(a.x() - b.x()) <= ToleranceMm && qAbs(a.y() - b.y()) <= ToleranceMm;
}

// The attributes of the job with the highest id.
QString LastJob(const QString& listing)
{
    static const QRegularExpression id(QStringLiteral("job-id \\(integer\\) = (\\d+)"));
    QString last;
    int lastId = -1;
    for (const QString& block : listing.split(QStringLiteral("-- separator --"))) {
        const QRegularExpressionMatch m = id.match(block);
        if (m.hasMatch() && m.captured(1).toInt() > lastId) {
            lastId = m.captured(1).toInt();
            last = block;
        }
    }
    return last;
}

int PostScriptPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(file.readAll().count("\n%%Page: "));
}

}  // namespace

class TestCliPrint : public QObject {
    Q_OBJECT
private slots:
    // A machine where the print system cannot start fails here, loudly: none of these tests
    // may pass without having printed.
    void initTestCase()
    {
        QString error;
        QVERIFY2(cups_.Start(&error), qPrintable(error));
        QVERIFY2(cups_.AddQueue(NoMargins, QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"), &error),
                 qPrintable(error));
        QVERIFY2(cups_.AddQueue(Margins, QStringLiteral("drv:///sample.drv/generic.ppd"), &error), qPrintable(error));
        QVERIFY2(cups_.SetDefault(NoMargins, &error), qPrintable(error));
        // This process prints too (the tool's own code, run here), to this print system only.
        qputenv("CUPS_SERVER", cups_.Socket().toLocal8Bit());
        qunsetenv("KOVRINA_PRINT_PDF");
        QApplication::installTranslator(&untranslated_);
        PrepareApplication();

        QVERIFY(folder_.isValid());
        label_ = folder_.filePath(QStringLiteral("label.KVT"));
        LabelTexts texts;
        texts[0] = QStringLiteral("夏のドライブ");
        LabelStyle style;
        style.Elements[0].Kind = Kind_BOX;
        style.Elements[0].Values = {QStringLiteral("3"), QStringLiteral("1000"), QStringLiteral("1000"),
                                    QStringLiteral("3000"), QStringLiteral("3000")};
        QFile file(label_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(LabelFileBytes(texts, style));
        file.close();
        settings_ = folder_.filePath(QStringLiteral("Kovrina.ini"));
        QFile ini(settings_);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Printer]\r\nLocate_X=%1\r\nLocate_Y=%2\r\n").arg(OffsetX).arg(OffsetY).toLatin1());
    }

    void cleanupTestCase() { cups_.Stop(); }

    // Each mark at its place on each queue: the page header at the printable area's corner,
    // the label 500 and 1000 twips further on plain paper, at the calibrated offsets on a
    // sticker sheet, and the test page's cross 567 twips plus the offsets from that corner.
    void placesOnEachQueue_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("what");
        for (const QString& queue : {NoMargins, Margins}) {
            for (const char* what : {"plain", "sticker", "cross"})
                QTest::newRow(qPrintable(queue + QLatin1Char(' ') + QLatin1String(what))) << queue << QString::fromLatin1(what);
        }
    }
    void placesOnEachQueue()
    {
        QFETCH(QString, queue);
        QFETCH(QString, what);
        const int corner = CornerTwips(queue);
        QStringList arguments = {QStringLiteral("print")};
        if (what == QLatin1String("cross"))
            arguments << QStringLiteral("--test-page");
        else
            arguments << label_ << QStringLiteral("--mode") << (what == QLatin1String("plain") ? QStringLiteral("1") : QStringLiteral("2"));
        arguments << QStringLiteral("--printer") << queue << QStringLiteral("--settings") << settings_;
        QVERIFY(Print(arguments));
        const QImage page = Page(queue);
        QVERIFY(!page.isNull());
        if (what == QLatin1String("plain")) {
            const auto header = GreyCornerMm(page);
            QVERIFY(header);
            QVERIFY2(Near(*header, Mm(corner, corner)), qPrintable(Where(*header)));
            const auto label = LineStartMm(page, 30.0);
            QVERIFY(label);
            QVERIFY2(Near(*label, Mm(corner + 500 + 1000, corner + 1000 + 1000)), qPrintable(Where(*label)));
        } else if (what == QLatin1String("sticker")) {
            QVERIFY(!GreyCornerMm(page));
            const auto label = LineStartMm(page, 30.0);
            QVERIFY(label);
            QVERIFY2(Near(*label, Mm(corner + OffsetX + 1000, corner + OffsetY + 1000)), qPrintable(Where(*label)));
        } else {
            const auto cross = CrossMm(page);
            QVERIFY(cross);
            QVERIFY2(Near(*cross, Mm(corner + 567 + OffsetX, corner + 567 + OffsetY)), qPrintable(Where(*cross)));
        }
    }

    // One process, one queue, then the other, then the first again: the label lands where it
    // did the first time. The default queue is the one without margins.
    void samePlaceAfterThePrintOnTheOtherQueue()
    {
        const QStringList sticker = {QStringLiteral("print"), label_, QStringLiteral("--mode"), QStringLiteral("2"),
                                     QStringLiteral("--settings"), settings_};
        QVERIFY(Print(sticker));
        const auto first = LineStartMm(Page(NoMargins), 30.0);
        QVERIFY(Print(sticker + QStringList{QStringLiteral("--printer"), Margins}));
        const auto other = LineStartMm(Page(Margins), 30.0);
        QVERIFY(Print(sticker));
        const auto again = LineStartMm(Page(NoMargins), 30.0);
        QVERIFY(first && other && again);
        const QPointF expected = Mm(OffsetX + 1000, OffsetY + 1000);
        QVERIFY2(Near(*first, expected), qPrintable(Where(*first)));
        QVERIFY2(Near(*again, expected), qPrintable(Where(*again)));
        QVERIFY2(Near(*other, Mm(MarginTwips + OffsetX + 1000, MarginTwips + OffsetY + 1000)), qPrintable(Where(*other)));
    }

    // Three copies are three pages of one job of one copy, and no job carries a page range or
    // several pages a sheet, even when a dialog of an earlier job left them on the printer.
    void copiesArePagesAndNoJobHasARange()
    {
        QVERIFY(Print({QStringLiteral("print"), label_, QStringLiteral("--copies"), QStringLiteral("3"),
                       QStringLiteral("--printer"), Margins}));
        QCOMPARE(PostScriptPages(cups_.Output(Margins)), 3);
        CheckLastJob(3);

        const Result used = QtUsePrinter(Margins);
        QVERIFY2(used, qPrintable(used.Reason()));
        QPrinter& device = QtPrinterDevice();
        // What the Print dialog hands the print system when a range, odd pages and two pages
        // a sheet were chosen in it.
        device.printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00),
                                          QStringList{QStringLiteral("page-ranges"), QStringLiteral("1"),
                                                      QStringLiteral("page-set"), QStringLiteral("odd"),
                                                      QStringLiteral("number-up"), QStringLiteral("2")});
        LabelTexts texts;
        LabelStyle style;
        style.Elements[0].Kind = Kind_BOX;
        style.Elements[0].Values = {QStringLiteral("3"), QStringLiteral("1000"), QStringLiteral("1000"),
                                    QStringLiteral("3000"), QStringLiteral("3000")};
        ScriptlessPlatform platform;
        QVERIFY(PrintLabelDocument(QtDefaultPrinter(), texts, style, Mode_PlainPaper, 3, PrintOffset{}));
        QVERIFY(cups_.WaitUntilIdle());
        QCOMPARE(PostScriptPages(cups_.Output(Margins)), 3);
        CheckLastJob(3);

        // The calibration's page after it, without a dialog: one page, nothing carried over.
        QVERIFY(Print({QStringLiteral("print"), QStringLiteral("--test-page"), QStringLiteral("--printer"), Margins}));
        QCOMPARE(PostScriptPages(cups_.Output(Margins)), 1);
        CheckLastJob(1);
    }

    // As a program: the default queue when none is named, an unknown one an error (1) that
    // names it, as render names a file it cannot write.
    void theToolAsAProgram()
    {
        QFile::remove(cups_.Output(NoMargins));
        CliProgram tool;
        tool.Environment = cups_.Environment();
        tool.WaitMs = 30000;
        QCOMPARE(tool.Run({QStringLiteral("print"), label_}).Status, 0);
        QVERIFY(cups_.WaitUntilIdle());
        QCOMPARE(PostScriptPages(cups_.Output(NoMargins)), 1);

        const CliRun unknown = tool.Run({QStringLiteral("print"), label_, QStringLiteral("--printer"), QStringLiteral("kv-nosuch")});
        QCOMPARE(unknown.Status, 1);
        QCOMPARE(unknown.ErrText(), QStringLiteral("kovrina-cli: kv-nosuch: そのような名前のプリンタはありません．\n"));
    }

    // With the real queues in it, the dialog still offers no page choice once the other queue
    // is picked, and every text Qt asks for, in the dialog and in the queue's properties, has
    // Japanese; only the driver's own option names come as the driver gives them.
    void dialogWithTheQueuesSpeaksJapanese()
    {
        untranslated_.Seen.clear();
        CommonDialog dialog;
        dialog.CancelError = true;
        bool rangeShown = true;
        bool advancedSeen = false;
        bool landscapeOffered = true;
        QTimer::singleShot(0, this, [&] { ActOnDialog(rangeShown, advancedSeen, landscapeOffered); });
        QCOMPARE(QtShowPrintDialog(dialog), Err_DialogCancel);
        QVERIFY(!rangeShown);
        QVERIFY(advancedSeen);
        // The orientation is shown, upright, and cannot be changed.
        QVERIFY(!landscapeOffered);
        const QStringList untranslated(untranslated_.Seen.begin(), untranslated_.Seen.end());
        QCOMPARE(untranslated, QStringList());
    }

private:
    // A platform for printing in this process without the tool: messages fail the test.
    struct ScriptlessPlatform {
        ScriptlessPlatform() { SetPlatform(&platform); }
        ~ScriptlessPlatform() { SetPlatform(nullptr); }
        QtPlatform platform;
    };

    void ActOnDialog(bool& rangeShown, bool& advancedSeen, bool& landscapeOffered)
    {
        auto* box = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, this, [&] { ActOnDialog(rangeShown, advancedSeen, landscapeOffered); });
            return;
        }
        auto* printers = box->findChild<QComboBox*>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->findText(Margins));
        for (QPushButton* button : box->findChildren<QPushButton*>())
            if (button->text().endsWith(QStringLiteral(">>")))
                button->click();
        QTimer::singleShot(50, this, [&, box] {
            auto* range = box->findChild<QWidget*>(QStringLiteral("gbPrintRange"));
            rangeShown = !range || !range->isHidden();
            QTimer::singleShot(0, this, [&, box] {
                QWidget* properties = QApplication::activeModalWidget();
                if (properties && properties->inherits("QPrintPropertiesDialog")) {
                    auto* landscape = properties->findChild<QRadioButton*>(QStringLiteral("landscape"));
                    auto* portrait = properties->findChild<QRadioButton*>(QStringLiteral("portrait"));
                    landscapeOffered = !landscape || !portrait || landscape->isEnabled() || !portrait->isChecked();
                    auto* tabs = properties->findChild<QTabWidget*>(QStringLiteral("tabs"));
                    for (int i = 0; tabs && i < tabs->count(); ++i) {
                        tabs->setCurrentIndex(i);
                        advancedSeen = advancedSeen || tabs->tabText(i) == QStringLiteral("詳細設定");
                    }
                    static_cast<QDialog*>(properties)->reject();
                }
                box->reject();
            });
            box->findChild<QPushButton*>(QStringLiteral("properties"))->click();
        });
    }

    // Runs the tool's command line in this process, as the tool would, and waits for the
    // print system to have written the job.
    bool Print(const QStringList& arguments)
    {
        const CliRun run = RunInProcess(arguments);
        if (run.Status != Exit_Success) {
            qWarning("kovrina-cli %s: %d %s", qPrintable(arguments.join(QLatin1Char(' '))), run.Status, run.Err.constData());
            return false;
        }
        return cups_.WaitUntilIdle();
    }

    QImage Page(const QString& queue)
    {
        QString error;
        const QImage page = ReadPage(cups_.Output(queue), 300, &error);
        if (page.isNull())
            qWarning("%s", qPrintable(error));
        return page;
    }

    // A job carries every page it has: a page range, when sent, is all of them, so that no
    // default range of the queue drops one.
    void CheckLastJob(int pages)
    {
        QString error;
        const QString job = LastJob(cups_.JobAttributes(Margins, &error));
        QVERIFY2(!job.isEmpty(), qPrintable(error));
        QVERIFY2(job.contains(QStringLiteral("job-state (enum) = completed")), qPrintable(job));
        static const QRegularExpression range(QStringLiteral("page-ranges \\(rangeOfInteger\\) = (\\S+)"));
        const QRegularExpressionMatch sent = range.match(job);
        QVERIFY2(!sent.hasMatch() || sent.captured(1) == QStringLiteral("1-%1").arg(pages), qPrintable(job));
        QVERIFY2(!job.contains(QStringLiteral("number-up (integer) = 2")), qPrintable(job));
        QVERIFY2(!job.contains(QStringLiteral("page-set")), qPrintable(job));
        QVERIFY2(!job.contains(QRegularExpression(QStringLiteral("\\bcopies \\(integer\\) = ([2-9]|\\d\\d)"))), qPrintable(job));
    }

    PrivateCups cups_;
    UntranslatedTexts untranslated_;
    QTemporaryDir folder_;
    QString label_;
    QString settings_;
};

QTEST_MAIN(TestCliPrint)
#include "test_cli_print.moc"
