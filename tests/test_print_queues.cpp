// Jobs through a print system of the test's own whose queues would move, shrink, turn, drop or
// refuse a label: queues carrying defaults of their own, an inkjet's margins, Letter paper
// only, a queue that rejects jobs, one that is paused, one deleted, and the print system hung
// and stopped. What each queue wrote is read back and measured from the paper's corner.
#include "core/Document.h"
#include "files/LabelFile.h"
#include "platform/QtPlatform.h"
#include "platform/QtPrinting.h"
#include "printing/PrintCommands.h"
#include "printing/TestPage.h"
#include "sheets/SheetFile.h"
#include "sheets/SheetLabelFile.h"
#include "sheets/SheetPrint.h"
#include "tests/support/CliRun.h"
#include "tests/support/PageImage.h"
#include "tests/support/PrivateCups.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

constexpr double MmPerTwip = 25.4 / 1440.0;
// Pixels of 300 dpi are 0.085 mm; a thin line may fall on either of two.
constexpr double ToleranceMm = 0.2;

const QString NoMargins = QStringLiteral("kv-nomargin");
const QString Margins = QStringLiteral("kv-margins");     // 12 pt on every side
const QString Inkjet = QStringLiteral("kv-inkjet");       // 3 mm at the sides, 6 mm top and bottom
const QString Letter = QStringLiteral("kv-letter");       // Letter paper only
const QString LetterFirst = QStringLiteral("kv-letterfirst");   // A4 and Letter, Letter its default
// Colour printers set to print in grey unless a job asks for colour: one for a label in
// colour, one for a label in black.
const QString GreyByDefault = QStringLiteral("kv-grey");
const QString GreyByDefaultToo = QStringLiteral("kv-grey2");

// Where each queue's printable area begins, in twips from the paper's corner.
QPoint Corner(const QString& queue)
{
    if (queue == Inkjet)
        return {170, 340};
    if (queue == NoMargins)
        return {};
    return {240, 240};
}

// The calibration each queue gets from the cross: its corner taken back.
QPoint CrossCalibration(const QString& queue)
{
    return -Corner(queue);
}

// The test's sheet: A4, two columns of four labels of 50 x 35 mm; position 7 is the left one
// of the bottom row, 20 mm from the left edge and 258 mm from the top, its bottom 4 mm above
// the paper's.
const QByteArray SheetFileBytes = "KOVRINA SHEET FILE\r\nSHEETNAME = Test\r\nPAPER = A4\r\nLABELS = 2|4|1134|1134|2835|2000|4536|4500\r\n";
const QPoint Position7(1134, 1134 + 3 * 4500);

QPointF Mm(QPoint twips)
{
    return QPointF(twips.x() * MmPerTwip, twips.y() * MmPerTwip);
}

QString Where(const std::optional<QPointF>& p)
{
    return p ? QStringLiteral("(%1, %2) mm").arg(p->x(), 0, 'f', 2).arg(p->y(), 0, 'f', 2) : QStringLiteral("nothing");
}

bool Near(const std::optional<QPointF>& a, const QPointF& b)
{
    return a && qAbs(a->x() - b.x()) <= ToleranceMm && qAbs(a->y() - b.y()) <= ToleranceMm;
}

// For the record of a run: what was expected where, and what landed.
void Note(const QString& queue, const QString& job, const QPointF& expected, const std::optional<QPointF>& measured)
{
    qInfo("MEASURED %s | %s | expected (%.2f, %.2f) | measured %s | difference %s", qPrintable(queue), qPrintable(job),
          expected.x(), expected.y(), qPrintable(Where(measured)),
          measured ? qPrintable(QStringLiteral("(%1, %2)").arg(measured->x() - expected.x(), 0, 'f', 2).arg(measured->y() - expected.y(), 0, 'f', 2))
                   : "-");
}

int PostScriptPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(file.readAll().count("\n%%Page: "));
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A box element from (x1, y1) to (x2, y2), twips.
LabelStyle BoxStyle(int x1, int y1, int x2, int y2)
{
    LabelStyle style;
    style.Elements[0].Kind = Kind_BOX;
    style.Elements[0].Values = {QStringLiteral("3"), QString::number(x1), QString::number(y1), QString::number(x2), QString::number(y2)};
    return style;
}

// The real platform with its message boxes recorded instead of shown. Its printer and Print
// dialog are this program's own copy, the one QtUsePrinter chooses for, not the window's
// module (test_printmodule checks that the window's go through the module).
class TellingPlatform : public QtPlatform {
public:
    int ShowPrinter(CommonDialog& dialog) override { return QtShowPrintDialog(dialog); }
    Printer& DefaultPrinter() override { return QtDefaultPrinter(); }
    MsgAnswer MessageBox(const QString& text, MsgButtons, int, MsgIcon) override
    {
        Told << text;
        return MsgAnswer::Ok;
    }
    QStringList Told;
};

}  // namespace

class TestPrintQueues : public QObject {
    Q_OBJECT
private slots:
    // A machine where the print system cannot start fails here, loudly.
    void initTestCase()
    {
        QString error;
        QVERIFY2(cups_.Start(&error), qPrintable(error));
        const QString drivers = cups_.MakeDrivers(QStringLiteral(KV_SOURCE_DIR "/tests/data/print/queues.drv"), &error);
        QVERIFY2(!drivers.isEmpty(), qPrintable(error));
        const QString generic = QStringLiteral("drv:///sample.drv/generic.ppd");
        QVERIFY2(cups_.AddQueue(NoMargins, QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"), &error), qPrintable(error));
        QVERIFY2(cups_.AddQueue(Margins, generic, &error), qPrintable(error));
        QVERIFY2(cups_.AddQueue(Inkjet, drivers + QStringLiteral("/kvinkjet.ppd"), &error), qPrintable(error));
        QVERIFY2(cups_.AddQueue(Letter, drivers + QStringLiteral("/kvletter.ppd"), {QStringLiteral("PageSize=Letter")}, &error), qPrintable(error));
        QVERIFY2(cups_.AddQueue(LetterFirst, generic, {QStringLiteral("PageSize=Letter")}, &error), qPrintable(error));
        for (const auto& [queue, option] : DefaultQueues())
            QVERIFY2(cups_.AddQueue(queue, generic, {option}, &error), qPrintable(error));
        for (const QString& queue : {GreyByDefault, GreyByDefaultToo})
            QVERIFY2(cups_.AddQueue(queue, generic, {QStringLiteral("print-color-mode-default=monochrome")}, &error), qPrintable(error));
        for (const char* queue : {"kv-reject", "kv-paused", "kv-gone", "kv-doomed"})
            QVERIFY2(cups_.AddQueue(QLatin1String(queue), generic, &error), qPrintable(error));
        QVERIFY2(cups_.Reject(QStringLiteral("kv-reject"), &error), qPrintable(error));
        QVERIFY2(cups_.Disable(QStringLiteral("kv-paused"), &error), qPrintable(error));
        QVERIFY2(cups_.Delete(QStringLiteral("kv-gone"), &error), qPrintable(error));
        QVERIFY2(cups_.SetDefault(Margins, &error), qPrintable(error));
        qputenv("CUPS_SERVER", cups_.Socket().toLocal8Bit());
        qunsetenv("KOVRINA_PRINT_PDF");
        PrepareApplication();

        QVERIFY(folder_.isValid());
        sticker_ = WriteLabel(QStringLiteral("sticker.KVT"), BoxStyle(1000, 1000, 3000, 3000));
        far_ = WriteLabel(QStringLiteral("far.KVT"), BoxStyle(5669, 1000, 7669, 3000));
        onSheet_ = WriteLabel(QStringLiteral("sheet.KVT"), BoxStyle(100, 100, 1900, 1900));
        LabelStyle coloured = BoxStyle(1000, 1000, 3000, 3000);
        coloured.Elements[0].Values[5] = QStringLiteral("#1E3A8A");
        coloured.Elements[0].Values[6] = QStringLiteral("#D02020");
        coloured_ = WriteLabel(QStringLiteral("coloured.KVT"), coloured);
        sheets_ = folder_.filePath(QStringLiteral("Test.sht"));
        QVERIFY(WriteFile(sheets_, SheetFileBytes));
        // No calibration at all, and one made with the cross for every queue.
        plainSettings_ = folder_.filePath(QStringLiteral("plain.ini"));
        QVERIFY(WriteFile(plainSettings_, "[Printer]\r\nLocate_X=0\r\nLocate_Y=0\r\n"));
        calibrated_ = folder_.filePath(QStringLiteral("calibrated.ini"));
        QByteArray ini = "[Printer]\r\nLocate_X=0\r\nLocate_Y=0\r\n[Calibration]\r\n";
        int n = 0;
        for (const QString& queue : {Margins, Inkjet, NoMargins}) {
            ++n;
            const QPoint c = CrossCalibration(queue);
            ini += QStringLiteral("Printer%1=%2\r\nLocate%1=%3,%4\r\nScale%1=1,1\r\n").arg(n).arg(queue).arg(c.x()).arg(c.y()).toLatin1();
        }
        QVERIFY(WriteFile(calibrated_, ini));
    }

    void cleanupTestCase() { cups_.Stop(); }

    // A queue's default that would shrink, move, turn or drop the label reaches no job: the
    // sticker lands at its place, three plain copies are three pages, each with its label.
    void queueDefaultsDoNotReachTheJob_data()
    {
        QTest::addColumn<QString>("queue");
        for (const auto& [queue, option] : DefaultQueues())
            QTest::newRow(qPrintable(option)) << queue;
    }
    void queueDefaultsDoNotReachTheJob()
    {
        QFETCH(QString, queue);
        QVERIFY(Print({QStringLiteral("print"), sticker_, QStringLiteral("--mode"), QStringLiteral("2"), QStringLiteral("--printer"),
                       queue, QStringLiteral("--settings"), plainSettings_}));
        const auto sticker = LineStartMm(Page(queue), 30.0);
        const QPointF expected = Mm(Corner(queue) + QPoint(1000, 1000));
        Note(queue, QStringLiteral("sticker"), expected, sticker);
        QVERIFY2(Near(sticker, expected), qPrintable(Where(sticker)));

        QVERIFY(Print({QStringLiteral("print"), sticker_, QStringLiteral("--copies"), QStringLiteral("3"), QStringLiteral("--printer"),
                       queue, QStringLiteral("--settings"), plainSettings_}));
        QCOMPARE(PostScriptPages(cups_.Output(queue)), 3);
        const auto plain = LineStartMm(Page(queue), 30.0);
        const QPointF plainExpected = Mm(Corner(queue) + QPoint(500 + 1000, 1000 + 1000));
        Note(queue, QStringLiteral("plain, 3 copies"), plainExpected, plain);
        QVERIFY2(Near(plain, plainExpected), qPrintable(Where(plain)));
    }

    // One calibration with the cross for each queue; then the sticker, the cross and position 7
    // of a sheet land at their places on the paper, with margins and without.
    void oneCalibrationServesEveryJob_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("job");
        for (const QString& queue : {Margins, Inkjet, NoMargins})
            for (const char* job : {"sticker", "cross", "sheet position 7"})
                QTest::newRow(qPrintable(queue + QLatin1Char(' ') + QLatin1String(job))) << queue << QString::fromLatin1(job);
    }
    void oneCalibrationServesEveryJob()
    {
        QFETCH(QString, queue);
        QFETCH(QString, job);
        const QStringList printer = {QStringLiteral("--printer"), queue, QStringLiteral("--settings"), calibrated_};
        std::optional<QPointF> measured;
        QPointF expected;
        if (job == QLatin1String("sticker")) {
            QVERIFY(Print(QStringList{QStringLiteral("print"), sticker_, QStringLiteral("--mode"), QStringLiteral("2")} + printer));
            measured = LineStartMm(Page(queue), 30.0);
            expected = Mm(QPoint(1000, 1000));
        } else if (job == QLatin1String("cross")) {
            QVERIFY(Print(QStringList{QStringLiteral("print"), QStringLiteral("--test-page")} + printer));
            measured = CrossMm(Page(queue));
            expected = Mm(QPoint(567, 567));
        } else {
            QVERIFY(Print(QStringList{QStringLiteral("sheet"), onSheet_, QStringLiteral("--sheets"), sheets_, QStringLiteral("--sheet"),
                                      QStringLiteral("1"), QStringLiteral("--start"), QStringLiteral("7")} + printer));
            measured = LineStartMm(Page(queue), 30.0);
            expected = Mm(Position7 + QPoint(100, 100));
        }
        Note(queue, QStringLiteral("calibrated ") + job, expected, measured);
        QVERIFY2(Near(measured, expected), qPrintable(Where(measured)));
    }

    // One process, the queue with 4.23 mm margins and then the inkjet: the inkjet's job
    // draws from its own corner.
    void inkjetAfterMarginsInOneRun()
    {
        const QStringList sticker = {QStringLiteral("print"), sticker_, QStringLiteral("--mode"), QStringLiteral("2"),
                                     QStringLiteral("--settings"), plainSettings_, QStringLiteral("--printer")};
        QVERIFY(Print(sticker + QStringList{Margins}));
        QVERIFY(Print(sticker + QStringList{Inkjet}));
        const auto measured = LineStartMm(Page(Inkjet), 30.0);
        const QPointF expected = Mm(Corner(Inkjet) + QPoint(1000, 1000));
        Note(Inkjet + QStringLiteral(" after ") + Margins, QStringLiteral("sticker"), expected, measured);
        QVERIFY2(Near(measured, expected), qPrintable(Where(measured)));
        // And the cross on the inkjet, then the sticker on the other again.
        QVERIFY(Print({QStringLiteral("print"), QStringLiteral("--test-page"), QStringLiteral("--settings"), plainSettings_,
                       QStringLiteral("--printer"), Inkjet}));
        const auto cross = CrossMm(Page(Inkjet));
        QVERIFY2(Near(cross, Mm(Corner(Inkjet) + QPoint(567, 567))), qPrintable(Where(cross)));
        QVERIFY(Print(sticker + QStringList{Margins}));
        const auto back = LineStartMm(Page(Margins), 30.0);
        QVERIFY2(Near(back, Mm(Corner(Margins) + QPoint(1000, 1000))), qPrintable(Where(back)));
    }

    // The sheet dialog's print: the dialog opens on the queue with margins, the user picks the
    // inkjet; the sheet lands at its place through the inkjet's own calibration.
    void printerChangedInTheDialog()
    {
        TellingPlatform platform;
        SetPlatform(&platform);
        ResetProgramState();
        SetProgramCalibration(Margins, Calibration{PrintOffset{-240, -240}, 1.0, 1.0});
        SetProgramCalibration(Inkjet, Calibration{PrintOffset{-170, -340}, 1.0, 1.0});
        const Result used = QtUsePrinter(Margins);
        QVERIFY2(used, qPrintable(used.Reason()));
        QFile::remove(cups_.Output(Inkjet));
        bool picked = false;
        QTimer::singleShot(0, this, [&] { ActOnDialog(Inkjet, true, &picked); });
        QVERIFY(PrintSheetJob(SheetJobOf(7, 1)));
        SetPlatform(nullptr);
        QVERIFY(picked);
        QVERIFY(cups_.WaitUntilIdle());
        QCOMPARE(platform.Told, QStringList());
        const auto measured = LineStartMm(Page(Inkjet), 30.0);
        const QPointF expected = Mm(Position7 + QPoint(100, 100));
        Note(Margins + QStringLiteral(" → ") + Inkjet + QStringLiteral(" in the dialog"), QStringLiteral("sheet position 7"), expected, measured);
        QVERIFY2(Near(measured, expected), qPrintable(Where(measured)));
    }

    // The sheet dialog's copies are sheets: three copies, three pages.
    void sheetCopiesAreSheets()
    {
        TellingPlatform platform;
        SetPlatform(&platform);
        const Result used = QtUsePrinter(Margins);
        QVERIFY2(used, qPrintable(used.Reason()));
        QTimer::singleShot(0, this, [&] { SetCopiesAndAccept(3); });
        QVERIFY(PrintSheetJob(SheetJobOf(7, 1)));
        SetPlatform(nullptr);
        QVERIFY(cups_.WaitUntilIdle());
        QCOMPARE(PostScriptPages(cups_.Output(Margins)), 3);
    }

    // A label in colour goes to the print system as a job in colour, even to a printer whose
    // default is grey, and its page comes out in colour; a label in black keeps the queue's mode.
    void colourGoesThroughAsColour_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<bool>("colour");
        QTest::newRow("a label in colour") << GreyByDefault << true;
        QTest::newRow("a label in black") << GreyByDefaultToo << false;
    }
    void colourGoesThroughAsColour()
    {
        QFETCH(QString, queue);
        QFETCH(bool, colour);
        QVERIFY(Print({QStringLiteral("print"), colour ? coloured_ : sticker_, QStringLiteral("--mode"), QStringLiteral("2"),
                       QStringLiteral("--printer"), queue, QStringLiteral("--settings"), plainSettings_}));
        QString error;
        const QString attributes = cups_.JobAttributes(queue, &error);
        QVERIFY2(!attributes.isEmpty(), qPrintable(error));
        // The job's attributes as the print system lists them, one a line.
        const bool asksColour = attributes.contains(QStringLiteral("print-color-mode (keyword) = color"));
        QVERIFY2(asksColour == colour, qPrintable(attributes.right(3000)));
        // The red inside of the box, 2 cm from the paper's corner, as the queue printed it.
        QTemporaryDir work;
        QProcess gs;
        gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
                                        QStringLiteral("-sDEVICE=png16m"), QStringLiteral("-r50"), QStringLiteral("-dFirstPage=1"),
                                        QStringLiteral("-dLastPage=1"), QStringLiteral("-sOutputFile=") + work.filePath(QStringLiteral("page.png")),
                                        cups_.Output(queue)});
        QVERIFY(gs.waitForFinished(60000));
        const QImage page(work.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        const QPoint inside = (Mm(Corner(queue) + QPoint(2000, 2000)) * 50 / 25.4).toPoint();
        const QColor printed(page.pixel(inside));
        if (colour)
            QVERIFY2(printed.red() > 150 && printed.green() < 100 && printed.blue() < 100, qPrintable(printed.name()));
    }

    // A landscape chosen for one job turns no later one: the cross is upright at its place.
    void landscapeDoesNotStay()
    {
        TellingPlatform platform;
        SetPlatform(&platform);
        const Result used = QtUsePrinter(Margins);
        QVERIFY2(used, qPrintable(used.Reason()));
        // As the properties of the Print dialog leave the printer after 横.
        QtPrinterDevice().setPageOrientation(QPageLayout::Landscape);
        QVERIFY(PrintTestPage(QtDefaultPrinter(), Calibration{PrintOffset{-240, -240}, 1.0, 1.0}));
        SetPlatform(nullptr);
        QVERIFY(cups_.WaitUntilIdle());
        const QImage page = Page(Margins);
        QVERIFY(page.height() > page.width());
        const auto cross = CrossMm(page);
        Note(Margins + QStringLiteral(" after landscape"), QStringLiteral("cross"), Mm(QPoint(567, 567)), cross);
        QVERIFY2(Near(cross, Mm(QPoint(567, 567))), qPrintable(Where(cross)));
    }

    // A cancelled dialog changes nothing: the queue looked at in it gets nothing, the next
    // cross goes to the printer chosen before.
    void cancelledDialogChangesNothing()
    {
        TellingPlatform platform;
        SetPlatform(&platform);
        const Result used = QtUsePrinter(Margins);
        QVERIFY2(used, qPrintable(used.Reason()));
        QFile::remove(cups_.Output(Inkjet));
        QFile::remove(cups_.Output(Margins));
        bool picked = false;
        QTimer::singleShot(0, this, [&] { ActOnDialog(Inkjet, false, &picked); });
        CommonDialog dialog;
        QVERIFY(!ChoosePrinter(dialog));
        QVERIFY(picked);
        QCOMPARE(QtPrinterName(), Margins);
        PrintCalibrationPage(Calibration{PrintOffset{-240, -240}, 1.0, 1.0});
        SetPlatform(nullptr);
        QVERIFY(cups_.WaitUntilIdle());
        QCOMPARE(platform.Told, QStringList());
        QVERIFY(!QFile::exists(cups_.Output(Inkjet)));
        const auto cross = CrossMm(Page(Margins));
        QVERIFY2(Near(cross, Mm(QPoint(567, 567))), qPrintable(Where(cross)));
    }

    // An A4 sheet: on a queue that has A4 but defaults to Letter it is printed on A4, the
    // bottom row whole; on a queue without A4 it is refused before anything is sent.
    void a4SheetOnLetter()
    {
        QVERIFY(Print({QStringLiteral("sheet"), onSheet_, QStringLiteral("--sheets"), sheets_, QStringLiteral("--sheet"), QStringLiteral("1"),
                       QStringLiteral("--start"), QStringLiteral("7"), QStringLiteral("--printer"), LetterFirst, QStringLiteral("--settings"),
                       plainSettings_}));
        const QImage page = Page(LetterFirst);
        QVERIFY(qAbs(page.height() * 25.4 / 300.0 - 297.0) < 1.0);
        const auto measured = LineStartMm(page, 30.0);
        const QPointF expected = Mm(Corner(LetterFirst) + Position7 + QPoint(100, 100));
        Note(LetterFirst, QStringLiteral("A4 sheet position 7"), expected, measured);
        QVERIFY2(Near(measured, expected), qPrintable(Where(measured)));

        QFile::remove(cups_.Output(Letter));
        const CliRun refused = Tool().Run({QStringLiteral("sheet"), onSheet_, QStringLiteral("--sheets"), sheets_, QStringLiteral("--sheet"),
                                           QStringLiteral("1"), QStringLiteral("--printer"), Letter});
        QCOMPARE(refused.Status, 1);
        QCOMPARE(refused.ErrText(), QStringLiteral("kovrina-cli: kv-letter: 印刷できませんでした． プリンタ「kv-letter」には，この用紙（210.0 × 297.0 mm）がありません．何も印刷していません．\n"));
        QVERIFY(cups_.WaitUntilIdle());
        QVERIFY(!QFile::exists(cups_.Output(Letter)));
    }

    // A scale set for the queue: the far edge moves by it, measured on the page.
    void scaleLandsOnThePage_data()
    {
        QTest::addColumn<QStringList>("scale");
        QTest::addColumn<double>("scaleX");
        QTest::newRow("--scale-x 0.985") << QStringList{QStringLiteral("--scale-x"), QStringLiteral("0.985")} << 0.985;
        QTest::newRow("no scale") << QStringList{} << 1.0;
    }
    void scaleLandsOnThePage()
    {
        QFETCH(QStringList, scale);
        QFETCH(double, scaleX);
        QVERIFY(Print(QStringList{QStringLiteral("print"), far_, QStringLiteral("--mode"), QStringLiteral("2"), QStringLiteral("--printer"),
                                  Margins, QStringLiteral("--settings"), calibrated_} + scale));
        const auto measured = LineStartMm(Page(Margins), 30.0);
        const QPointF expected(5669 * scaleX * MmPerTwip, 1000 * MmPerTwip);
        Note(Margins, QStringLiteral("sticker at 100 mm, scale x %1").arg(scaleX), expected, measured);
        QVERIFY2(Near(measured, expected), qPrintable(Where(measured)));
    }

    // A queue that refuses, holds or no longer has jobs: told, in Japanese or English, with
    // status 1, and nothing printed.
    void faultsAreTold_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("told");
        const QStringList print = {QStringLiteral("print"), QStringLiteral("LABEL"), QStringLiteral("--printer")};
        const QStringList sheet = {QStringLiteral("sheet"), QStringLiteral("LABEL"), QStringLiteral("--sheets"), QStringLiteral("SHEETS"),
                                   QStringLiteral("--sheet"), QStringLiteral("1"), QStringLiteral("--printer")};
        QTest::newRow("rejecting") << print + QStringList{QStringLiteral("kv-reject")}
                                   << QStringLiteral("kovrina-cli: kv-reject: 印刷できませんでした． プリンタ「kv-reject」は印刷を受け付けていません．何も印刷していません．\n");
        QTest::newRow("rejecting, a sheet") << sheet + QStringList{QStringLiteral("kv-reject")}
                                            << QStringLiteral("kovrina-cli: kv-reject: 印刷できませんでした． プリンタ「kv-reject」は印刷を受け付けていません．何も印刷していません．\n");
        QTest::newRow("rejecting, in English") << print + QStringList{QStringLiteral("kv-reject"), QStringLiteral("--lang"), QStringLiteral("en")}
                                               << QStringLiteral("kovrina-cli: kv-reject: Could not print. The printer \"kv-reject\" is not accepting jobs. Nothing was printed.\n");
        QTest::newRow("paused") << print + QStringList{QStringLiteral("kv-paused")}
                                << QStringLiteral("kovrina-cli: kv-paused: 印刷できませんでした． プリンタ「kv-paused」は一時停止しています．再開してから印刷して下さい．何も印刷していません．\n");
        QTest::newRow("deleted") << print + QStringList{QStringLiteral("kv-gone")}
                                 << QStringLiteral("kovrina-cli: kv-gone: そのような名前のプリンタはありません．\n");
    }
    void faultsAreTold()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, told);
        arguments.replaceInStrings(QStringLiteral("LABEL"), sticker_);
        arguments.replaceInStrings(QStringLiteral("SHEETS"), sheets_);
        const CliRun run = Tool().Run(arguments);
        QCOMPARE(run.ErrText(), told);
        QCOMPARE(run.Status, 1);
        QVERIFY(cups_.WaitUntilIdle());
        const QString queue = arguments[arguments.indexOf(QStringLiteral("--printer")) + 1];
        QVERIFY(!QFile::exists(cups_.Output(queue)));
    }

    // The cross on a queue deleted while the window runs: told, not silently dropped.
    void crossOnAQueueDeletedMeanwhile()
    {
        TellingPlatform platform;
        SetPlatform(&platform);
        QString reason;
        const Result used = QtUsePrinter(QStringLiteral("kv-doomed"));
        QVERIFY2(used, qPrintable(used.Reason()));
        QVERIFY2(cups_.Delete(QStringLiteral("kv-doomed"), &reason), qPrintable(reason));
        PrintCalibrationPage(Calibration{});
        SetPlatform(nullptr);
        QCOMPARE(platform.Told, QStringList{QStringLiteral("印刷できませんでした．\r\nプリンタ「kv-doomed」はありません．削除されたかもしれません．")});
    }

    // The print system hung: every request gives up within the time limit and says so; the
    // window's Print dialog is not shown. Then stopped: told as such, not as a missing queue.
    void printSystemHungThenStopped()
    {
        cups_.Freeze();
        const CliRun hung = Tool().Run({QStringLiteral("print"), sticker_, QStringLiteral("--printer"), Margins});
        TellingPlatform platform;
        SetPlatform(&platform);
        CommonDialog dialog;
        const bool chosen = ChoosePrinter(dialog);
        SetPlatform(nullptr);
        cups_.Thaw();
        QCOMPARE(hung.Status, 1);
        QCOMPARE(hung.ErrText(), QStringLiteral("kovrina-cli: kv-margins: 印刷システムが 10 秒のうちに応答しませんでした．何も印刷していません．\n"));
        QVERIFY(!chosen);
        QCOMPARE(platform.Told, QStringList{QStringLiteral("印刷システムが 10 秒のうちに応答しませんでした．何も印刷していません．")});

        cups_.Stop();
        const CliRun down = Tool().Run({QStringLiteral("print"), sticker_, QStringLiteral("--printer"), Margins});
        QCOMPARE(down.Status, 1);
        QCOMPARE(down.ErrText(), QStringLiteral("kovrina-cli: kv-margins: 印刷システムに接続できません．印刷システムが動いているか確かめて下さい．\n"));
        TellingPlatform window;
        SetPlatform(&window);
        PrintCalibrationPage(Calibration{});
        SetPlatform(nullptr);
        QCOMPARE(window.Told, QStringList{QStringLiteral("印刷できませんでした．\r\n印刷システムに接続できません．印刷システムが動いているか確かめて下さい．")});
    }

private:
    static QList<QPair<QString, QString>> DefaultQueues()
    {
        return {{QStringLiteral("kv-numberup"), QStringLiteral("number-up-default=2")},
                {QStringLiteral("kv-fit"), QStringLiteral("fit-to-page-default=true")},
                {QStringLiteral("kv-landscape"), QStringLiteral("orientation-requested-default=4")},
                {QStringLiteral("kv-range"), QStringLiteral("page-ranges-default=1")}};
    }

    QString WriteLabel(const QString& name, const LabelStyle& style)
    {
        const QString path = folder_.filePath(name);
        LabelTexts texts;
        texts[0] = QStringLiteral("夏のドライブ");
        return WriteFile(path, LabelFileBytes(texts, style)) ? path : QString();
    }

    SheetJob SheetJobOf(int start, int count)
    {
        SheetJob job;
        const SheetFileRead read = ReadSheetFile(sheets_);
        if (read.Sheets.isEmpty())
            return job;
        job.Sheet = read.Sheets[0];
        SheetLabelFileRead label = ReadSheetLabelFile(onSheet_);
        job.Labels.push_back(SheetLabel{onSheet_, label.Texts, label.Style, count});
        job.Start = start;
        return job;
    }

    CliProgram Tool() const
    {
        CliProgram tool;
        tool.Environment = cups_.Environment();
        tool.Environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        tool.WaitMs = 60000;
        return tool;
    }

    // Picks the queue in the real Print dialog, then presses OK or cancels.
    void ActOnDialog(const QString& queue, bool accept, bool* picked)
    {
        auto* box = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, this, [=, this] { ActOnDialog(queue, accept, picked); });
            return;
        }
        auto* printers = box->findChild<QComboBox*>(QStringLiteral("printers"));
        const int index = printers ? printers->findText(queue) : -1;
        *picked = index >= 0;
        if (index >= 0)
            printers->setCurrentIndex(index);
        QTimer::singleShot(50, box, [box, accept] { accept ? box->accept() : box->reject(); });
    }

    void SetCopiesAndAccept(int copies)
    {
        auto* box = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, this, [=, this] { SetCopiesAndAccept(copies); });
            return;
        }
        if (auto* spin = box->findChild<QSpinBox*>(QStringLiteral("copies")))
            spin->setValue(copies);
        QTimer::singleShot(50, box, [box] { box->accept(); });
    }

    // The tool's command line in this process, then the print system's work done.
    bool Print(const QStringList& arguments)
    {
        const CliRun run = RunInProcess(arguments);
        if (run.Status != 0) {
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

    PrivateCups cups_;
    QTemporaryDir folder_;
    QString sticker_;
    QString far_;
    QString onSheet_;
    QString coloured_;
    QString sheets_;
    QString plainSettings_;
    QString calibrated_;
};

QTEST_MAIN(TestPrintQueues)
#include "test_print_queues.moc"
