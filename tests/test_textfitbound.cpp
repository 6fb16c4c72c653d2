// The judgement without a font of whether a label's texts surely fit (core/TextFitBound.h),
// which spares kovrina-cli new Qt's GUI library: its bounds hold against the fonts as a PDF
// page measures them, and a label it calls sure is drawn with nothing cut.
#include "core/DrawLabel.h"
#include "core/PainterSurface.h"
#include "core/Placeholders.h"
#include "core/RecordingSurface.h"
#include "core/TextFitBound.h"
#include "styles/StyleLibrary.h"
#include "tests/support/AlbumTexts.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QtTest>
#include <memory>

namespace {

// The page a render writes, whose measures the command line's warnings are told by.
struct PdfMeasure {
    QBuffer Nowhere;
    QPdfWriter Page{&Nowhere};
    std::unique_ptr<DeviceTextMeasure> Measure;
    PdfMeasure()
    {
        Page.setResolution(1200);
        Measure = std::make_unique<DeviceTextMeasure>(&Page, Page.resolution());
    }
};

// The characters the bounds speak for: every one of the Latin and kana ranges, every 37th
// ideograph.
QList<char32_t> BoundCharacters()
{
    QList<char32_t> all;
    const struct { char32_t First, Last, Step; } ranges[] = {
        {0x0020, 0x007E, 1}, {0x00A0, 0x024F, 1}, {0x2010, 0x2027, 1}, {0x2460, 0x24FF, 1}, {0x3000, 0x3029, 1}, {0x3030, 0x30FF, 1},
        {0x3400, 0x4DBF, 37}, {0x4E00, 0x9FFF, 37}, {0xFF01, 0xFFEF, 1},
    };
    for (const auto& r : ranges)
        for (char32_t c = r.First; c <= r.Last; c += r.Step)
            all << c;
    return all;
}

// A style of one text element "TEX = 3|0|0|pitch|size|0|0|{TIT}|box" in the font named.
LabelStyle OneText(const QString& font, const QString& pitch, const QString& size, const QString& box)
{
    LabelStyle style;
    style.Font.Name = font;
    StyleElement& text = style.Elements[0];
    text.Kind = Kind_TEX;
    const QStringList values = {"3", "0", "0", pitch, size, "0", "0", "{TIT}", box};
    for (int i = 0; i < values.size(); ++i)
        text.Values[static_cast<std::size_t>(i)] = values[i];
    return style;
}

}  // namespace

class TestTextFitBound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    // No character is wider than its bound, and no line taller, at any size and in every
    // cut of the label faces, of a Latin font and of the font an unknown name falls back to.
    void measuresStayWithinTheBounds_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("proportional gothic") << QStringLiteral("ＭＳ Ｐゴシック");
        QTest::newRow("proportional mincho") << QStringLiteral("ＭＳ Ｐ明朝");
        QTest::newRow("fixed gothic") << QStringLiteral("ＭＳ ゴシック");
        QTest::newRow("fixed mincho") << QStringLiteral("ＭＳ 明朝");
        QTest::newRow("an IPA font by its own name") << QStringLiteral("IPAPGothic");
        QTest::newRow("a Latin serif") << QStringLiteral("DejaVu Serif");
        QTest::newRow("a font the system lacks") << QStringLiteral("Kovrina No Such Font");
    }

    void measuresStayWithinTheBounds()
    {
        QFETCH(QString, family);
        PdfMeasure pdf;
        const QList<char32_t> characters = BoundCharacters();
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) {
                for (const double points : {4.0, 4.05, 6.0, 7.55, 9.0, 12.0, 23.45}) {
                    const TextFont font{family, static_cast<float>(points), bold, italic};
                    for (const char32_t c : characters) {
                        const QString text = QString::fromUcs4(&c, 1);
                        const double real = (*pdf.Measure)(font, text).Width;
                        const std::optional<double> bound = TextWidthBound(family, text, points);
                        QVERIFY2(bound && real <= *bound, qPrintable(QStringLiteral("U+%1 at %2 pt: %3 > %4")
                                                                        .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                                                                        .arg(points)
                                                                        .arg(real)
                                                                        .arg(bound.value_or(-1))));
                    }
                }
            }
        }
        // Whole texts, as the albums' tracks and a title of Latin letters that kern.
        for (const QString& cue : {QStringLiteral("carnival.cue"), QStringLiteral("harbour-lights.cue"), QStringLiteral("tooi-machi.cue")}) {
            const LabelTexts texts = AlbumLabelTexts(cue);
            QStringList lines = CutLines(texts[Field_Contents1]) + CutLines(texts[Field_Contents2]);
            lines << texts[Field_Title] << texts[Field_Artist] << QStringLiteral("AVATAR Toyota WAVE \"Ty\" LT. Yo, P.A.");
            for (const QString& line : lines) {
                const TextFont font{family, 9.0f, true, false};
                const double real = (*pdf.Measure)(font, line).Width;
                const std::optional<double> bound = TextWidthBound(family, line, 9.0);
                QVERIFY2(bound && real <= *bound, qPrintable(line));
            }
        }
        for (int twips = 20; twips <= 1440; ++twips) {
            const double points = twips / 20.0;
            const double real = (*pdf.Measure)(TextFont{family, static_cast<float>(points), false, false}, QString()).Height;
            QVERIFY2(real <= LineHeightBound(family, points), qPrintable(QStringLiteral("%1 pt: %2").arg(points).arg(real)));
        }
    }

    void charactersWithoutABoundMayBeOfAnyWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a tab") << QStringLiteral("01\tTitle");
        QTest::newRow("a symbol of no range") << QStringLiteral("Title ‰");
        QTest::newRow("a character beyond the first plane") << QStringLiteral("𠮷野家");
    }

    void charactersWithoutABoundMayBeOfAnyWidth()
    {
        QFETCH(QString, text);
        QVERIFY(!TextWidthBound(QStringLiteral("ＭＳ Ｐゴシック"), text, 9.0));
        LabelTexts texts;
        texts[Field_Title] = text;
        QVERIFY(!TextsSurelyFit(texts, OneText(QStringLiteral("ＭＳ Ｐゴシック"), "-1", "9", "20000"), Mode_PlainPaper));
    }

    // One element, judged for the title: the box's forms, the height, the floor.
    void theRuleForOneText_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("sure");
        // "Midnight" is about 4.6 em in the proportional gothic, 828 twips at 9 points.
        QTest::newRow("fits at its own size") << "Midnight" << "-1" << "9" << "1000" << true;
        QTest::newRow("fits only once shrunk") << "Midnight" << "-1" << "9" << "700" << true;
        QTest::newRow("too wide at the floor") << "Midnight" << "-1" << "9" << "400" << false;
        QTest::newRow("too wide at the floor, wrapping") << "Midnight Carnival" << "-1" << "9" << "400x2000w" << false;
        QTest::newRow("no box: printed as it comes") << "Midnight Carnival Orchestra" << "-1" << "9" << "" << true;
        QTest::newRow("a value 8 that is no box") << "Midnight Carnival Orchestra" << "-1" << "9" << "wide" << true;
        QTest::newRow("two lines in the height") << "Midnight\nCarnival" << "200" << "9" << "1000x400" << true;
        QTest::newRow("two lines, one row high") << "Midnight\nCarnival" << "200" << "9" << "1000x150" << false;
        QTest::newRow("one row high in the gothic") << "Midnight" << "-1" << "6" << "1000x130" << true;
        QTest::newRow("a table line") << "01 Midnight 3:45" << "-1" << "9" << "1500t" << true;
        QTest::newRow("a table line whose length leaves no room") << "01 Midnight 3:45" << "-1" << "9" << "800t" << false;
        QTest::newRow("a size that is no number") << "Midnight" << "-1" << "big" << "1000" << false;
    }

    void theRuleForOneText()
    {
        QFETCH(QString, title);
        QFETCH(QString, pitch);
        QFETCH(QString, size);
        QFETCH(QString, box);
        QFETCH(bool, sure);
        LabelTexts texts;
        texts[Field_Title] = title;
        const LabelStyle style = OneText(QStringLiteral("ＭＳ Ｐゴシック"), pitch, size, box);
        QCOMPARE(TextsSurelyFit(texts, style, Mode_PlainPaper), sure);
        // What the page measures agrees: a sure text is never cut.
        if (sure) {
            PdfMeasure pdf;
            RecordingSurface surface;
            surface.MeasureRule = *pdf.Measure;
            QVERIFY(DrawLabel(texts, surface, 1.0f, 0, 0, style, Mode_PlainPaper).Cuts.empty());
        }
    }

    // Every shipped style with the three albums, a one-track list and a title far too long:
    // whatever the judgement calls sure is drawn with nothing cut, and a label of few words
    // is sure in the first style, the one a new label gets.
    void nothingCalledSureIsCut()
    {
        const auto library = std::make_unique<StyleTable>();
        QVERIFY(LoadStyleLibrary(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty"), *library));
        QList<QPair<QString, LabelTexts>> labels;
        for (const QString& cue : {QStringLiteral("carnival.cue"), QStringLiteral("harbour-lights.cue"), QStringLiteral("tooi-machi.cue")})
            labels.append({cue, AlbumLabelTexts(cue)});
        LabelTexts few;
        few[Field_Title] = QStringLiteral("夏の終わりに");
        few[Field_Artist] = QStringLiteral("山田花子");
        few[Field_Time] = QStringLiteral("3:45");
        few[Field_Source] = QStringLiteral("CD");
        few[Field_Contents1] = QStringLiteral("01 夜明け 3:45");
        labels.append({QStringLiteral("few words"), few});
        LabelTexts longTitle = few;
        longTitle[Field_Title] = QStringLiteral("真夜中のカーニバルと、ガラスの観覧車が回る坂の街で踊る人々のための組曲と長い長い夜のための前奏曲と後奏曲");
        labels.append({QStringLiteral("a long title"), longTitle});

        PdfMeasure pdf;
        int sure = 0;
        int cut = 0;
        for (int s = 1; s <= library->Count; ++s) {
            const LabelStyle& style = library->Slots[static_cast<std::size_t>(s)];
            for (const auto& [name, texts] : labels) {
                RecordingSurface surface;
                surface.MeasureRule = *pdf.Measure;
                const DrawResult drawn = DrawLabel(texts, surface, 1.0f, 0, 0, style, Mode_PlainPaper);
                const bool judged = TextsSurelyFit(texts, style, Mode_PlainPaper);
                QVERIFY2(!judged || drawn.Cuts.empty(), qPrintable(QStringLiteral("style %1, %2").arg(s).arg(name)));
                sure += judged ? 1 : 0;
                cut += drawn.Cuts.empty() ? 0 : 1;
                if (s == 1 && name == u"few words")
                    QVERIFY(judged);
                if (s == 1 && name == u"a long title")
                    QVERIFY(!drawn.Cuts.empty());
            }
        }
        QVERIFY(sure > 0);
        QVERIFY(cut > 0);
    }
};

QTEST_MAIN(TestTextFitBound)
#include "test_textfitbound.moc"
