// Code page 932 both ways: the bytes the files hold, the look-alikes and what has no code.
#include "core/Cp932.h"

#include <QtTest>

class TestCp932 : public QObject {
    Q_OBJECT
private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("backslash and tilde are themselves") << QByteArray("\\~") << QStringLiteral("\\~") << true;
        QTest::newRow("NEC extension") << QByteArray("\x87\x40") << QStringLiteral("①") << true;
        QTest::newRow("IBM extension") << QByteArray("\xFB\xFC") << QStringLiteral("髙") << true;
        QTest::newRow("half-width katakana is one byte") << QByteArray("\xB1") << QStringLiteral("ｱ") << true;
        QTest::newRow("lone lead byte at the end") << QByteArray("a\x82") << QStringLiteral("a\uFFFD") << false;
        QTest::newRow("lead byte before a blank keeps the blank") << QByteArray("a\x81\x20" "b")
                                                                 << QStringLiteral("a\uFFFD b") << false;
        QTest::newRow("lead byte before a line feed keeps the line feed")
            << QByteArray("a\x82\n" "b") << QStringLiteral("a\uFFFD\nb") << false;
        QTest::newRow("pair without a character is one U+FFFD") << QByteArray("a\x85\x40" "b")
                                                                  << QStringLiteral("a\uFFFDb") << false;
        QTest::newRow("the five single bytes are characters of their own")
            << QByteArray("\x80" "a\xA0\xFD\xFE\xFF") << QStringLiteral("\u0080a\uF8F0\uF8F1\uF8F2\uF8F3") << true;
        QTest::newRow("0x80 after a lead byte is still its trail byte")
            << QByteArray("\x81\x80\x80") << QStringLiteral("\u00F7\u0080") << true;
        QTest::newRow("a single byte beside a bad pair keeps its character")
            << QByteArray("\xFF\x85\x40\xA0") << QStringLiteral("\uF8F3\uFFFD\uF8F0") << false;
        QTest::newRow("CR LF pass through") << QByteArray("a\r\nb") << QStringLiteral("a\r\nb") << true;
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        bool decodedOk = !ok;
        QCOMPARE(DecodeCp932(bytes, &decodedOk), text);
        QCOMPARE(decodedOk, ok);
    }

    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("unmappable");
        QTest::newRow("plain Japanese") << QStringLiteral("曲名") << QByteArray("\x8B\xC8\x96\xBC") << QString();
        QTest::newRow("wave dash becomes the full-width tilde")
            << QStringLiteral("1\u301C2") << QByteArray("1\x81\x60" "2") << QString();
        QTest::newRow("minus sign") << QStringLiteral("\u2212") << QByteArray("\x81\x7C") << QString();
        QTest::newRow("yen sign becomes 5C") << QStringLiteral("\u00A5") << QByteArray("\\") << QString();
        QTest::newRow("overline becomes 7E") << QStringLiteral("\u203E") << QByteArray("~") << QString();
        QTest::newRow("the five single-byte characters are their bytes")
            << QStringLiteral("\u0080\uF8F0x\uF8F1\uF8F2\uF8F3") << QByteArray("\x80\xA0x\xFD\xFE\xFF") << QString();
        QTest::newRow("other private-use characters have no code")
            << QStringLiteral("\uF8F4") << QByteArray("?") << QStringLiteral("\uF8F4");
        QTest::newRow("accented letter has no code")
            << QStringLiteral("caf\u00E9 \u00E9") << QByteArray("caf? ?") << QStringLiteral("\u00E9");
        QTest::newRow("emoji outside the plane") << QStringLiteral("a\U0001F3B5b") << QByteArray("a?b")
                                                 << QStringLiteral("\U0001F3B5");
    }
    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, unmappable);
        const Cp932Encoding e = EncodeCp932(text);
        QCOMPARE(e.Bytes, bytes);
        QCOMPARE(e.Unmappable, unmappable);
        QVERIFY(!e.Bytes.contains("\xFC\xFC"));
    }
};

QTEST_GUILESS_MAIN(TestCp932)
#include "test_cp932.moc"
