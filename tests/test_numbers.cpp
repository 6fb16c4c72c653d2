// The strict reading of a style's numbers: a whole number is read by the quick path, anything
// else by the full conversion, and both give what the value says.
#include "core/Numbers.h"

#include <QtTest>
#include <cmath>

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void strictNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        QTest::newRow("a small whole number") << "3" << true << 3.0;
        QTest::newRow("a negative one") << "-1" << true << -1.0;
        QTest::newRow("a plus sign") << "+2676" << true << 2676.0;
        QTest::newRow("leading zeros") << "007" << true << 7.0;
        QTest::newRow("fifteen digits, exact") << "999999999999999" << true << 999999999999999.0;
        QTest::newRow("sixteen digits, by the conversion") << "9007199254740993" << true << 9007199254740992.0;
        QTest::newRow("blanks round it") << " 42\t" << true << 42.0;
        QTest::newRow("a point") << "12.5" << true << 12.5;
        QTest::newRow("a point and nothing after") << "3." << true << 3.0;
        QTest::newRow("an exponent") << "1e3" << true << 1000.0;
        QTest::newRow("a sign alone") << "-" << false << 0.0;
        QTest::newRow("nothing") << "" << false << 0.0;
        QTest::newRow("a letter after the digits") << "3a" << false << 0.0;
        QTest::newRow("two signs") << "--3" << false << 0.0;
        QTest::newRow("a full-width digit") << "３" << false << 0.0;
    }

    void strictNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(double, value);
        const std::optional<double> read = StrictNumber(text);
        QCOMPARE(read.has_value(), number);
        if (number)
            QCOMPARE(*read, value);
    }

    // "-0" is the negative zero the conversion gives, as "0" is the positive one.
    void theSignOfZeroIsKept()
    {
        QVERIFY(std::signbit(*StrictNumber(QStringLiteral("-0"))));
        QVERIFY(!std::signbit(*StrictNumber(QStringLiteral("0"))));
        QVERIFY(std::signbit(*StrictNumber(QStringLiteral("-0.0"))));
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
