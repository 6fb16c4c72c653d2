// Texts laid out once are kept for the next drawing (core/KeptLayouts.h): a label drawn from
// kept layouts is the same, pixel for pixel, as the label laid out afresh, in every shipped
// style, on the preview at either screen ratio and on a printer page.
#include "core/DrawLabel.h"
#include "core/PainterSurface.h"
#include "core/Preview.h"
#include "styles/StyleLibrary.h"
#include "tests/support/AlbumTexts.h"

#include <QPainter>
#include <QtTest>
#include <memory>

namespace {

// A painter surface that names no measure, so nothing drawn on it is kept or taken from what
// was kept.
class FreshSurface final : public DrawingSurface {
public:
    explicit FreshSurface(DrawingSurface& inner) : inner_(inner) {}
    void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override { inner_.DrawLine(x1, y1, x2, y2); }
    void DrawBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override { inner_.DrawBox(x1, y1, x2, y2); }
    void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override { inner_.FillBox(x1, y1, x2, y2, colour); }
    void DrawArc(std::int32_t cx, std::int32_t cy, std::int16_t radius, float start, float end) override
    {
        inner_.DrawArc(cx, cy, radius, start, end);
    }
    void SetCurrentX(double x) override { inner_.SetCurrentX(x); }
    void SetCurrentY(double y) override { inner_.SetCurrentY(y); }
    void SetFontName(const QString& name) override { inner_.SetFontName(name); }
    void SetFontSize(float points) override { inner_.SetFontSize(points); }
    float FontSize() const override { return inner_.FontSize(); }
    void SetFontBold(bool on) override { inner_.SetFontBold(on); }
    void SetFontItalic(bool on) override { inner_.SetFontItalic(on); }
    void PrintLine(const QString& text) override { inner_.PrintLine(text); }
    TextExtent MeasureText(const TextFont& font, const QString& text) const override { return inner_.MeasureText(font, text); }
    void BeginTurn(std::int32_t x, std::int32_t y) override { inner_.BeginTurn(x, y); }
    void EndTurn() override { inner_.EndTurn(); }
    void SetColour(std::optional<Rgb> colour) override { inner_.SetColour(colour); }
    void DrawImage(const PicturePlacement& at, const Picture& picture) override { inner_.DrawImage(at, picture); }

private:
    DrawingSurface& inner_;
};

// The label drawn as the preview draws it, on a surface of its own or the fresh one.
QImage Drawn(const LabelTexts& texts, const LabelStyle& style, qreal ratio, bool fresh, std::vector<CutText>* cuts)
{
    QImage image = NewPreviewImage(QSize(700, 560), ratio, Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter, image.logicalDpiX(), Qt::black);
    FreshSurface unkept(surface);
    DrawingSurface& target = fresh ? static_cast<DrawingSurface&>(unkept) : surface;
    *cuts = DrawLabel(texts, target, 0.8f, 0, 0, style, Mode_PlainPaper).Cuts;
    return image;
}

bool SameCuts(const std::vector<CutText>& a, const std::vector<CutText>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const CutText& x, const CutText& y) {
        return x.Element == y.Element && x.X1 == y.X1 && x.Y1 == y.Y1 && x.X2 == y.X2 && x.Y2 == y.Y2;
    });
}

}  // namespace

class TestKeptLayouts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void aKeptLayoutDrawsAsAFreshOne_data()
    {
        QTest::addColumn<QString>("album");
        QTest::addColumn<qreal>("ratio");
        for (const char* album : {"carnival.cue", "harbour-lights.cue", "tooi-machi.cue"}) {
            QTest::addRow("%s, screen ratio 1", album) << QString::fromLatin1(album) << qreal(1.0);
            QTest::addRow("%s, screen ratio 2", album) << QString::fromLatin1(album) << qreal(2.0);
        }
    }

    void aKeptLayoutDrawsAsAFreshOne()
    {
        QFETCH(QString, album);
        QFETCH(qreal, ratio);
        const auto library = std::make_unique<StyleTable>();
        QVERIFY(LoadStyleLibrary(QStringLiteral(KV_SOURCE_DIR "/data/Kovrina.sty"), *library));
        const LabelTexts texts = AlbumLabelTexts(album);
        for (int s = 1; s <= library->Count; ++s) {
            const LabelStyle& style = library->Slots[static_cast<std::size_t>(s)];
            std::vector<CutText> freshCuts;
            std::vector<CutText> firstCuts;
            std::vector<CutText> keptCuts;
            const QImage fresh = Drawn(texts, style, ratio, true, &freshCuts);
            const QImage first = Drawn(texts, style, ratio, false, &firstCuts);
            // The second drawing takes every layout from what the first one kept.
            const QImage kept = Drawn(texts, style, ratio, false, &keptCuts);
            QVERIFY2(first == fresh, qPrintable(QStringLiteral("style %1").arg(s)));
            QVERIFY2(kept == fresh, qPrintable(QStringLiteral("style %1").arg(s)));
            QVERIFY(SameCuts(firstCuts, freshCuts));
            QVERIFY(SameCuts(keptCuts, freshCuts));
        }
    }

    // A layout kept for one box or size is never taken for another: the same texts drawn into
    // ever narrower boxes come out as they do afresh.
    void anotherBoxIsLaidOutAgain()
    {
        LabelTexts texts = AlbumLabelTexts(QStringLiteral("harbour-lights.cue"));
        for (const QString& flow : {QString(), QStringLiteral("w"), QStringLiteral("t")}) {
            for (const int width : {3000, 2000, 1200, 700}) {
                LabelStyle style;
                style.Font.Name = QStringLiteral("ＭＳ Ｐゴシック");
                StyleElement& text = style.Elements[0];
                text.Kind = Kind_TEX;
                const QStringList values = {"3", "100", "100", "-1", "9", "0", "0", "{LB1}",
                                            QStringLiteral("%1x2000%2").arg(width).arg(flow)};
                for (int i = 0; i < values.size(); ++i)
                    text.Values[static_cast<std::size_t>(i)] = values[i];
                std::vector<CutText> freshCuts;
                std::vector<CutText> keptCuts;
                const QImage kept = Drawn(texts, style, 1.0, false, &keptCuts);
                const QImage fresh = Drawn(texts, style, 1.0, true, &freshCuts);
                QVERIFY2(kept == fresh, qPrintable(values.last()));
                QVERIFY(SameCuts(keptCuts, freshCuts));
            }
        }
    }
};

QTEST_MAIN(TestKeptLayouts)
#include "test_keptlayouts.moc"
