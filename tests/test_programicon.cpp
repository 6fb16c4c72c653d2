// The program's icon comes from its one picture at every size: the cartridge, its cut
// corner, the label and the shutter stand where the picture puts them.
#include "app/ProgramIcon.h"

#include <QtTest>

class TestProgramIcon : public QObject {
    Q_OBJECT
private slots:
    void pictureAtEverySize_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
    }
    void pictureAtEverySize()
    {
        QFETCH(int, size);
        const QImage image = ProgramIconImage(size);
        QCOMPARE(image.size(), QSize(size, size));
        // Points on the 32-unit grid of the picture, away from every edge.
        const auto at = [&](double x, double y) {
            return image.pixelColor(static_cast<int>(x * size / 32), static_cast<int>(y * size / 32));
        };
        QCOMPARE(at(0.2, 0.2).alpha(), 0);                  // outside the cartridge
        QCOMPARE(at(3, 30.5).alpha(), 0);                   // the cut corner
        QCOMPARE(at(27.5, 26).name(), QStringLiteral("#2850b0"));   // the body
        QCOMPARE(at(24, 13.5).name(), QStringLiteral("#fafaf4"));   // the label
        // At 16 px a pixel is two units: the shutter's parts blend with their edges there.
        if (size >= 32) {
            QCOMPARE(at(11.2, 20.5).name(), QStringLiteral("#c8cad2"));  // the shutter
            QCOMPARE(at(16.5, 24).name(), QStringLiteral("#787a84"));   // its window
        }
    }

    void windowIconHasTheSizesWindowManagersAskFor()
    {
        const QIcon icon = ProgramIcon();
        for (int size : {16, 32, 48, 64})
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        QCOMPARE(ProgramIconPixmap().size(), QSize(32, 32));
    }
};

QTEST_MAIN(TestProgramIcon)
#include "test_programicon.moc"
