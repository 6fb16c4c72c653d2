// The calibration of offsets and scales: how it moves what is drawn, how each printer keeps
// its own, and how the settings file holds them, an old file reading as it always did.
#include "core/Calibration.h"
#include "core/Document.h"
#include "core/RecordingSurface.h"
#include "platform/Profile.h"
#include "printing/CalibrationSettings.h"
#include "printing/InitPrinter.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedPlatform.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr double MmPerTwip = 25.4 / 1440.0;
constexpr int HundredMm = 5669;

// A named queue for the calibration dialog to calibrate.
class QueuePrinter : public RecordingPrinter {
public:
    QString Queue;
    QString QueueName() const override { return Queue; }
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace

class TestCalibration : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetProgramState(); }

    // A point meant at p is drawn at Offset + Scale * p, each axis on its own.
    void scaleMovesAPointByItsDistance_data()
    {
        QTest::addColumn<double>("scaleX");
        QTest::addColumn<int>("offsetX");
        QTest::addColumn<int>("meant");
        QTest::addColumn<double>("movedMm");
        QTest::newRow("0.985 moves a point at 100 mm by 1.5 mm") << 0.985 << 0 << HundredMm << -1.5;
        QTest::newRow("1.01 moves it 1 mm the other way") << 1.01 << 0 << HundredMm << 1.0;
        QTest::newRow("the corner stays where the offset puts it") << 0.985 << -240 << 0 << -240 * MmPerTwip;
        QTest::newRow("scale and offset add up") << 0.985 << -240 << HundredMm << -1.5 - 240 * MmPerTwip;
    }
    void scaleMovesAPointByItsDistance()
    {
        QFETCH(double, scaleX);
        QFETCH(int, offsetX);
        QFETCH(int, meant);
        QFETCH(double, movedMm);
        RecordingSurface recorded;
        CalibratedSurface surface(recorded, Calibration{PrintOffset{offsetX, 0}, scaleX, 1.0});
        surface.DrawLine(meant, 1000, meant, 2000);
        QCOMPARE(recorded.Calls.size(), 1);
        const QString line = CallLine(recorded.Calls[0]);
        const QStringList parts = line.split(QLatin1Char(' '));
        QCOMPARE(parts.value(0), QStringLiteral("DrawLine"));
        const double moved = (parts.value(1).toInt() - meant) * MmPerTwip;
        QVERIFY2(qAbs(moved - movedMm) <= 0.02, qPrintable(line));
        // The other axis has a scale of 1: its values stay.
        QCOMPARE(parts.value(2), QStringLiteral("1000"));
        QCOMPARE(parts.value(4), QStringLiteral("2000"));
    }

    void measuredRulerGivesTheScale_data()
    {
        QTest::addColumn<double>("measured");
        QTest::addColumn<double>("scale");
        QTest::newRow("printed 1.5 mm long: drawn shorter") << 101.5 << 100.0 / 101.5;
        QTest::newRow("printed short: drawn longer") << 98.5 << 100.0 / 98.5;
        QTest::newRow("right already") << 100.0 << 1.0;
        QTest::newRow("20 % off is no printer to calibrate") << 80.0 << 0.0;
        QTest::newRow("nothing measured") << 0.0 << 0.0;
    }
    void measuredRulerGivesTheScale()
    {
        QFETCH(double, measured);
        QFETCH(double, scale);
        QCOMPARE(ScaleFromMeasure(measured), scale);
    }

    // Each printer keeps its own values; a printer without its own, or no printer, has the
    // default; names are the print system's, in any case.
    void eachPrinterKeepsItsOwn()
    {
        CalibrationTable table;
        table.Default = Calibration{PrintOffset{-300, 150}, 1.0, 1.0};
        table.Set(QStringLiteral("office"), Calibration{PrintOffset{-240, -240}, 0.985, 1.0});
        table.Set(QStringLiteral("inkjet"), Calibration{PrintOffset{-170, -340}, 1.0, 1.004});
        QVERIFY(table.For(QStringLiteral("office")) == (Calibration{PrintOffset{-240, -240}, 0.985, 1.0}));
        QVERIFY(table.For(QStringLiteral("INKJET")) == (Calibration{PrintOffset{-170, -340}, 1.0, 1.004}));
        QVERIFY(table.For(QStringLiteral("other")) == table.Default);
        QVERIFY(table.For(QString()) == table.Default);
        // Setting one leaves the other.
        table.Set(QStringLiteral("Office"), Calibration{PrintOffset{-250, -230}, 0.99, 1.0});
        QVERIFY(table.For(QStringLiteral("inkjet")) == (Calibration{PrintOffset{-170, -340}, 1.0, 1.004}));
        QCOMPARE(table.Printers.size(), std::size_t{2});
    }

    // Through the settings file and back: the default and each printer's own, scales kept to
    // five places.
    void settingsFileKeepsEveryPrinter()
    {
        QTemporaryDir folder;
        const QString ini = folder.filePath(QStringLiteral("Kovrina.ini"));
        CalibrationTable table;
        table.Default = Calibration{PrintOffset{-300, 150}, 1.0, 1.0};
        table.Set(QStringLiteral("office"), Calibration{PrintOffset{-240, -240}, 0.985, 1.0});
        table.Set(QStringLiteral("inkjet"), Calibration{PrintOffset{-170, -340}, 1.0, 1.004});
        QVERIFY(WritePrivateProfileStrings(CalibrationEntries(table), ini));
        const CalibrationTable read = ReadCalibrationsFile(ini);
        QVERIFY(read.Default == table.Default);
        QVERIFY(read.For(QStringLiteral("office")) == table.For(QStringLiteral("office")));
        QVERIFY(read.For(QStringLiteral("inkjet")) == table.For(QStringLiteral("inkjet")));
        QVERIFY(!read.HasOwn(QStringLiteral("other")));
        QVERIFY(ReadAll(ini).contains("[Calibration]\r\nPrinter1=office\r\nLocate1=-240,-240\r\nScale1=0.98500,1.00000\r\n"));
    }

    // A file of before: the offsets of [Printer] for every printer, scales of 1, and written
    // back unchanged it gets no key it did not have.
    void oldSettingsFileReadsAsBefore()
    {
        QTemporaryDir folder;
        const QString ini = folder.filePath(QStringLiteral("Kovrina.ini"));
        const QByteArray old = "[Init]\r\nVersion=5.0\r\n[Printer]\r\nLocate_X=-300\r\nLocate_Y=150\r\n";
        QVERIFY(WriteAll(ini, old));
        const CalibrationTable read = ReadCalibrationsFile(ini);
        QVERIFY(read.Default == (Calibration{PrintOffset{-300, 150}, 1.0, 1.0}));
        QVERIFY(read.Printers.empty());
        QVERIFY(read.For(QStringLiteral("any-queue")) == read.Default);
        QVERIFY(WritePrivateProfileStrings(CalibrationEntries(read), ini));
        QCOMPARE(ReadAll(ini), old);
    }

    // A scale a hand-edited file gives that no printer can be off by is 1.
    void wildScaleInTheFileIsOne()
    {
        QTemporaryDir folder;
        const QString ini = folder.filePath(QStringLiteral("Kovrina.ini"));
        QVERIFY(WriteAll(ini, "[Printer]\r\nScale_X=0.001\r\nScale_Y=x\r\n[Calibration]\r\nPrinter1=a\r\nLocate1=5,6\r\nScale1=7,0.95\r\n"));
        const CalibrationTable read = ReadCalibrationsFile(ini);
        QCOMPARE(read.Default.ScaleX, 1.0);
        QCOMPARE(read.Default.ScaleY, 1.0);
        QVERIFY(read.For(QStringLiteral("a")) == (Calibration{PrintOffset{5, 6}, 1.0, 0.95}));
    }

    // A calibration another instance made meanwhile stays; the one this instance changed is its own.
    void mergeKeepsWhatThisInstanceDidNotChange()
    {
        CalibrationTable asRead;
        asRead.Set(QStringLiteral("office"), Calibration{PrintOffset{-240, -240}, 1.0, 1.0});
        CalibrationTable mine = asRead;
        mine.Set(QStringLiteral("inkjet"), Calibration{PrintOffset{-170, -340}, 1.0, 1.0});
        CalibrationTable inFile = asRead;
        inFile.Set(QStringLiteral("office"), Calibration{PrintOffset{-250, -250}, 0.99, 1.0});
        const CalibrationTable merged = MergeCalibrations(mine, asRead, inFile);
        QVERIFY(merged.For(QStringLiteral("office")) == (Calibration{PrintOffset{-250, -250}, 0.99, 1.0}));
        QVERIFY(merged.For(QStringLiteral("inkjet")) == (Calibration{PrintOffset{-170, -340}, 1.0, 1.0}));
    }

    // The dialog: the measured rulers set the scales of the printer it calibrates, offsets
    // kept; with "this printer only", a second printer keeps its own values apart.
    void dialogKeepsTheMeasuredScalesPerPrinter()
    {
        ScriptedPlatform platform;
        QueuePrinter office;
        office.Queue = QStringLiteral("office");
        platform.PrinterStandIn = &office;
        App().Offset = PrintOffset{-300, 150};
        {
            InitPrinter dialog;
            QVERIFY(!dialog.OwnValues->isChecked());
            dialog.OwnValues->click();
            dialog.LocX->setValue(-240);
            dialog.RulerX->setValue(101.5);
            dialog.RulerY->setValue(100.0);
            dialog.SetScale_Key->click();
            dialog.OK_Key->click();
        }
        const Calibration own = ProgramCalibrations().For(QStringLiteral("office"));
        QCOMPARE(own.Offset.X, -240);
        QCOMPARE(own.Offset.Y, 150);
        QCOMPARE(own.ScaleX, 100.0 / 101.5);
        QCOMPARE(own.ScaleY, 1.0);
        // The default is untouched: another printer still prints as before.
        QVERIFY(ProgramCalibrations().For(QStringLiteral("inkjet")) == (Calibration{PrintOffset{-300, 150}, 1.0, 1.0}));

        // A second measure is of a page printed with the first scale: the two multiply.
        {
            InitPrinter dialog;
            QVERIFY(dialog.OwnValues->isChecked());
            dialog.RulerX->setValue(100.5);
            dialog.SetScale_Key->click();
            dialog.OK_Key->click();
        }
        QVERIFY(qAbs(ProgramCalibrations().For(QStringLiteral("office")).ScaleX - 100.0 / 101.5 * 100.0 / 100.5) < 1e-12);

        // The second printer, calibrated on its own, keeps its values beside the first's.
        QueuePrinter inkjet;
        inkjet.Queue = QStringLiteral("inkjet");
        platform.PrinterStandIn = &inkjet;
        {
            InitPrinter dialog;
            QCOMPARE(dialog.LocX->value(), -300);
            dialog.OwnValues->click();
            dialog.LocX->setValue(-170);
            dialog.LocY->setValue(-340);
            dialog.OK_Key->click();
        }
        QVERIFY(ProgramCalibrations().For(QStringLiteral("inkjet")) == (Calibration{PrintOffset{-170, -340}, 1.0, 1.0}));
        QCOMPARE(ProgramCalibrations().For(QStringLiteral("office")).Offset.X, -240);
        QCOMPARE(App().Offset.X, -300);
        QVERIFY(platform.Messages.isEmpty());
    }

    // Without its own values, the bars move the default: Locate_X and Locate_Y, as always.
    void dialogWithoutOwnValuesMovesTheDefault()
    {
        ScriptedPlatform platform;
        QueuePrinter office;
        office.Queue = QStringLiteral("office");
        platform.PrinterStandIn = &office;
        InitPrinter dialog;
        dialog.LocX->setValue(120);
        dialog.LocY->setValue(-80);
        QCOMPARE(App().Offset.X, 120);
        QCOMPARE(App().Offset.Y, -80);
        QVERIFY(App().PrinterCalibrations.empty());
        // A measure no printer can be off by is told and changes nothing: 90 mm for 100 would
        // need the page drawn 11 % larger.
        dialog.RulerX->setValue(90.0);
        dialog.SetScale_Key->click();
        QCOMPARE(platform.Messages.size(), 1);
        QCOMPARE(platform.Messages[0].Text, QStringLiteral("定規の長さが 100 mm から離れすぎています．測り直して下さい．"));
        QCOMPARE(App().ScaleX, 1.0);
        QCOMPARE(App().ScaleY, 1.0);
    }
};

QTEST_MAIN(TestCalibration)
#include "test_calibration.moc"
