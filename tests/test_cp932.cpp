// Code page 932 both ways: the bytes the files hold, the look-alikes and what has no code.
#include "core/Cp932.h"
#include "core/Cp932Decoder.h"

#include <QHash>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

using namespace Qt::StringLiterals;


// Checks DecodeCp932, EncodeCp932 and the line reader Cp932Lines, first against tables of expected
// results and then against a converter. The converter tests go through single bytes and byte
// pairs, collect them in one long buffer and decode that again, so that a result which depends on
// neighbouring bytes shows up too. Cp932Lines takes the bytes when it is built and gives one line
// per call of Next until that returns false. ConverterOneAtATime supplies the expected text where
// bytes may be bad.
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
        // 0x20 cannot be a trail byte, so only 0x81 is replaced and the blank is read again by
        // itself. The literal is split because the b would otherwise be taken as part of the hex
        // escape.
        QTest::newRow("lead byte before a blank keeps the blank") << QByteArray("a\x81\x20" "b")
                                                                 << QStringLiteral("a\uFFFD b") << false;
        QTest::newRow("lead byte before a line feed keeps the line feed")
            << QByteArray("a\x82\n" "b") << QStringLiteral("a\uFFFD\nb") << false;
        // 0x40 can be a trail byte, so both bytes are used up although the pair has no character:
        // one U+FFFD, not U+FFFD and an @.
        QTest::newRow("pair without a character is one U+FFFD") << QByteArray("a\x85\x40" "b")
                                                                  << QStringLiteral("a\uFFFDb") << false;
        QTest::newRow("the five single bytes are characters of their own")
            << QByteArray("\x80" "a\xA0\xFD\xFE\xFF") << QStringLiteral("\u0080a\uF8F0\uF8F1\uF8F2\uF8F3") << true;
        // The first two bytes form the division sign, U+00F7; the last 0x80 has no lead byte
        // before it and becomes U+0080.
        QTest::newRow("0x80 after a lead byte is still its trail byte")
            << QByteArray("\x81\x80\x80") << QStringLiteral("\u00F7\u0080") << true;
        // FF gives U+F8F3, the pair 85 40 gives U+FFFD, and A0 gives U+F8F0. One bad pair is
        // enough to turn ok false.
        QTest::newRow("a single byte beside a bad pair keeps its character")
            << QByteArray("\xFF\x85\x40\xA0") << QStringLiteral("\uF8F3\uFFFD\uF8F0") << false;
        QTest::newRow("CR LF pass through") << QByteArray("a\r\nb") << QStringLiteral("a\r\nb") << true;
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        // The flag starts as the opposite of what is expected, so a decoder that never sets it
        // fails.
        bool decodedOk = !ok;
        QCOMPARE(DecodeCp932(bytes, &decodedOk), text);
        QCOMPARE(decodedOk, ok);
    }

    void lines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("nothing has no line") << QByteArray() << QStringList();
        // CR ends a, CR LF ends b, the next CR LF ends an empty line, and c ends with the text:
        // four lines.
        QTest::newRow("CR, CR LF and a last line without an end")
            << QByteArray("a\rb\r\n\r\nc") << QStringList{u"a"_s, u"b"_s, QString(), u"c"_s};
        QTest::newRow("a line end at the end makes no further line") << QByteArray("a\r\n") << QStringList{u"a"_s};
        QTest::newRow("a lone LF stays in its line") << QByteArray("a\nb\r\nc") << QStringList{u"a\nb"_s, u"c"_s};
        QTest::newRow("LF CR is a line feed then a line end") << QByteArray("a\n\rb") << QStringList{u"a\n"_s, u"b"_s};
        // CR cannot be a trail byte, so the lone 0x82 must not swallow it; otherwise the two lines
        // would run together.
        QTest::newRow("a lead byte before the line end is U+FFFD and the next line is whole")
            << QByteArray("\x8B\xC8\x82\r\n\x96\xBC") << QStringList{u"曲\uFFFD"_s, u"名"_s};
        QTest::newRow("a bad pair spoils only its own line")
            << QByteArray("\x8B\xC8\r\na\x85\x40" "b\r\n\x96\xBC") << QStringList{u"曲"_s, u"a\uFFFDb"_s, u"名"_s};
        QTest::newRow("the five single bytes in lines of their own")
            << QByteArray("\x80\r\xA0\r\xFD\xFE\r\n\xFF")
            << QStringList{u"\u0080"_s, u"\uF8F0"_s, u"\uF8F1\uF8F2"_s, u"\uF8F3"_s};

        // Many pieces' worth of lines, with the odd lines spread over them.
        QByteArray many;
        QStringList manyLines;
        // The text comes to roughly 650 KB. The odd lines sit at a quarter, half and three
        // quarters of it: a single byte above 0x80, a pair without a character, and a lead byte
        // right before a bare CR.
        for (int i = 0; i < 60000; ++i) {
            if (i == 15000) {
                many += "\xFF\x8B\xC8\r\n";
                manyLines += u"\uF8F3曲"_s;
            } else if (i == 30000) {
                many += "\x8B\xC8\x85\x40\r\n";
                manyLines += u"曲\uFFFD"_s;
            } else if (i == 45000) {
                many += "\x96\xBC\x82\r";
                manyLines += u"名\uFFFD"_s;
            } else {
                many += "\x8B\xC8\x96\xBC" + QByteArray::number(i) + "\r\n";
                // The number makes each ordinary line different, so a lost, doubled or swapped
                // line shows up at its index.
                manyLines += u"曲名"_s + QString::number(i);
            }
        }
        QTest::newRow("a large text") << many << manyLines;
        // This is one line of 200001 bytes, with no line end at which to divide it and a lone lead
        // byte as its last.
        QTest::newRow("a large text without line ends") << QByteArray("\x8B\xC8").repeated(100000) + "\x82"
                                                        << QStringList{u"曲"_s.repeated(100000) + u"\uFFFD"_s};
    }
    // Every line as DecodeCp932 decodes it alone, however the text falls into pieces.
    void lines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        Cp932Lines reader(bytes);
        QStringList read;
        QString line;
        while (reader.Next(&line))
            read += line;
        // The sizes are compared first, which keeps the index below in range; comparing line by
        // line then points at the one that differs.
        QCOMPARE(read.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(read[i], lines[i]);
        // Once the end is reached, a further call must still return false.
        QVERIFY(!reader.Next(&line));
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
        // This goes one way only: the byte 5C decodes to a backslash, so a yen sign does not
        // survive a round trip.
        QTest::newRow("yen sign becomes 5C") << QStringLiteral("\u00A5") << QByteArray("\\") << QString();
        QTest::newRow("overline becomes 7E") << QStringLiteral("\u203E") << QByteArray("~") << QString();
        QTest::newRow("the five single-byte characters are their bytes")
            << QStringLiteral("\u0080\uF8F0x\uF8F1\uF8F2\uF8F3") << QByteArray("\x80\xA0x\xFD\xFE\xFF") << QString();
        // U+F8F4 comes right after the last of the characters that have a single byte, so it marks
        // where that mapping stops.
        QTest::newRow("other private-use characters have no code")
            << QStringLiteral("\uF8F4") << QByteArray("?") << QStringLiteral("\uF8F4");
        // Each occurrence becomes a question mark, but the list of unmappable characters names it
        // once.
        QTest::newRow("accented letter has no code")
            << QStringLiteral("caf\u00E9 \u00E9") << QByteArray("caf? ?") << QStringLiteral("\u00E9");
        // The emoji takes two UTF-16 units, yet it must give one question mark and be listed
        // whole, not as half a pair.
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

    // Every byte and every pair of bytes the converter takes as a character decodes as the
    // converter has it, alone, among others and line by line; the program decodes these without
    // the converter.
    void everyCharacterIsWhatTheConverterMakesOfIt()
    {
        CountingDecoder decoder;
        QByteArray all;
        QString allText;
        int characters = 0;
        for (int first = 0; first < 0x100; ++first) {
            // A second value of -1 stands for the first byte alone, which makes 257 cases for each
            // first byte.
            for (int second = -1; second < 0x100; ++second) {
                QByteArray bytes(1, static_cast<char>(first));
                if (second >= 0)
                    bytes += static_cast<char>(second);
                const qsizetype before = decoder.InvalidCount();
                const QString expected = decoder.decode(bytes);
                // The count is compared with its value before the call, because the decoder is
                // reused. Requiring one UTF-16 unit also drops pairs that are really two
                // characters, such as two letters.
                if (decoder.InvalidCount() != before || expected.size() != 1)
                    continue;
                bool ok = false;
                QCOMPARE(DecodeCp932(bytes, &ok), expected);
                QVERIFY(ok);
                // CR is a line end itself and would not come back inside a line, so it is left out
                // of the buffer that is read by lines.
                if (first != '\r') {
                    all += bytes + "\r\n";
                    allText += expected;
                }
                ++characters;
            }
        }
        // Single bytes, and pairs of a lead byte and a trail byte or a single byte.
        QVERIFY2(characters > 7900, qPrintable(QString::number(characters)));
        QCOMPARE(DecodeCp932(all), decoder.decode(all));
        Cp932Lines lines(all);
        QString line;
        qsizetype at = 0;
        while (lines.Next(&line)) {
            // A line beyond the expected text fails here, and the comparison after the loop
            // catches text that is missing.
            QVERIFY(at < allText.size());
            QCOMPARE(line, allText.mid(at, line.size()));
            at += line.size();
        }
        QCOMPARE(at, allText.size());
    }

    // What bytes that are no text become, from the converter itself taken one character at a
    // time: a lead byte pairs only with a byte that can follow it, a piece the converter rejects
    // is one U+FFFD, the five single bytes are their characters.
    static QString ConverterOneAtATime(QByteArrayView bytes, bool* good)
    {
        CountingDecoder one;
        // Bytes from A0 to DF lie between the two lead ranges and stand alone; 7F is the gap among
        // the trail bytes.
        auto isLead = [](unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); };
        auto isTrail = [](unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); };
        const QHash<unsigned char, char16_t> singles{{0x80, 0x0080}, {0xA0, 0xF8F0}, {0xFD, 0xF8F1}, {0xFE, 0xF8F2}, {0xFF, 0xF8F3}};
        QString text;
        *good = true;
        for (qsizetype i = 0; i < bytes.size();) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            qsizetype len = 1;
            if (isLead(b)) {
                // Only the lead byte is consumed, and the byte after it is examined afresh as a
                // possible start. The length is tested first so that nothing is read past the end.
                if (i + 1 >= bytes.size() || !isTrail(static_cast<unsigned char>(bytes[i + 1]))) {
                    text += QChar(QChar::ReplacementCharacter);
                    *good = false;
                    ++i;
                    continue;
                }
                // This branch comes before the lookup of single bytes, so an 0x80 that follows a
                // lead byte is used as its trail.
                len = 2;
            } else if (singles.contains(b)) {
                text += QChar(singles.value(b));
                ++i;
                continue;
            }
            const qsizetype before = one.InvalidCount();
            const QString piece = one.decode(bytes.sliced(i, len));
            // A rejected piece adds one U+FFFD however long it is, and the step below passes over
            // all of it. An empty result counts as bad too.
            if (one.InvalidCount() != before || piece.isEmpty()) {
                text += QChar(QChar::ReplacementCharacter);
                *good = false;
            } else {
                text += piece;
            }
            i += len;
        }
        return text;
    }

    // Every byte and pair, bad ones included, and a megabyte of noise decode as the converter
    // has them one character at a time, whole and line by line: bad bytes no longer go through
    // the converter, and must not come out any differently for it.
    void badBytesAreWhatTheConverterMakesOfThemOneAtATime()
    {
        QByteArray noise;
        for (int first = 0; first < 0x100; ++first)
            for (int second = -1; second < 0x100; ++second) {
                QByteArray bytes(1, static_cast<char>(first));
                if (second >= 0)
                    bytes += static_cast<char>(second);
                bool expectedGood = false;
                const QString expected = ConverterOneAtATime(bytes, &expectedGood);
                bool ok = !expectedGood;
                QCOMPARE(DecodeCp932(bytes, &ok), expected);
                QCOMPARE(ok, expectedGood);
                // The cases also go into the buffer end to end, so bytes meet new neighbours there
                // and may pair differently than they did alone.
                noise += bytes;
            }
        // The fixed seed gives the same noise on every run, so a failure can be repeated.
        QRandomGenerator random(932);
        for (int i = 0; i < 1 << 20; ++i)
            noise += static_cast<char>(random.bounded(256));
        bool expectedGood = true;
        const QString expected = ConverterOneAtATime(noise, &expectedGood);
        bool ok = true;
        QCOMPARE(DecodeCp932(noise, &ok), expected);
        QVERIFY(!ok);
        // Line by line: each line decodes as it would alone.
        Cp932Lines lines(noise);
        QString line;
        qsizetype bytesAt = 0;
        while (lines.Next(&line)) {
            // Searching the raw bytes for CR finds the true line ends, because 0x0D is below the
            // trail range and can never be the second half of a pair.
            qsizetype cr = noise.indexOf('\r', bytesAt);
            if (cr < 0)
                cr = noise.size();
            bool good = true;
            QCOMPARE(line, ConverterOneAtATime(QByteArrayView(noise).sliced(bytesAt, cr - bytesAt), &good));
            bytesAt = cr + 1;
            // An LF belongs to the line end only right after a CR; elsewhere it stays in the
            // line's text.
            if (bytesAt < noise.size() && noise[bytesAt] == '\n')
                ++bytesAt;
        }
        // A last line without a CR sets the position to one past the size, hence a comparison that
        // allows more than equality.
        QCOMPARE(bytesAt >= noise.size(), true);
    }

    // Texts of bytes below 0x80 skip the converter; each byte, alone and among others, still
    // reads and writes as the converter has it, the three control codes it swaps included.
    void bytesBelow80AreWhatTheConverterMakesOfThem()
    {
        // Stateless makes each call stand alone, so no shift of state from one byte can affect the
        // next.
        QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
        QStringEncoder encoder("windows-31j", QStringConverter::Flag::Stateless);
        QByteArray all;
        for (int b = 0; b < 0x80; ++b) {
            const QByteArray one(1, static_cast<char>(b));
            all += one;
            bool ok = false;
            const QString text = DecodeCp932(one, &ok);
            QVERIFY(ok);
            QCOMPARE(text, decoder.decode(one));
            QCOMPARE(EncodeCp932(text).Bytes, encoder.encode(text));
        }
        QCOMPARE(DecodeCp932(all), decoder.decode(all));
        // The swapped control codes must be swapped back on encoding, so the round trip returns
        // the original bytes.
        QCOMPARE(EncodeCp932(DecodeCp932(all)).Bytes, all);
        // This pins one of the swaps to a fixed value, independent of what the converter says:
        // byte 1A reads as U+001C.
        QCOMPARE(int(DecodeCp932("\x1A").front().unicode()), 0x1C);
        // An empty text is an empty text, never a null one, as the converter gives it.
        QVERIFY(!DecodeCp932(QByteArrayView()).isNull());
        QVERIFY(!EncodeCp932(QString()).Bytes.isNull());
    }
};

// Converting bytes and text needs no window system, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCp932)
#include "test_cp932.moc"
