// The painter surface on real devices: a PDF page read back with the poppler tools, and
// images whose pixels are counted.
#include "core/DrawLabel.h"
#include "core/PainterSurface.h"
#include "core/Preview.h"
#include "core/Version.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

struct Word {
    QString Text;
    QRectF Box;   // points
};

QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QList<Word> WordsOf(const QString& pdf)
{
    const QString xml = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const char* const pattern =
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re";
    static const QRegularExpression re(QString::fromLatin1(pattern));
    QList<Word> words;
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        words.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

const Word* Find(const QList<Word>& words, const QString& text)
{
    for (const Word& w : words)
        if (w.Text == text)
            return &w;
    return nullptr;
}

bool IsGrey(QRgb c) { return qRed(c) == 200 && qGreen(c) == 200 && qBlue(c) == 200; }
bool IsWhite(QRgb c) { return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255; }
bool IsDark(QRgb c) { return qGray(c) < 160; }

// Ink near a pixel: lines and arcs may land a pixel either way.
bool InkNear(const QImage& image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && IsDark(image.pixel(x + dx, y + dy)))
                return true;
    return false;
}

// The dark pixels' bounding box.
QRect InkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsDark(image.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

int InkCount(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += IsDark(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// 144 dpi: ten twips a pixel.
constexpr double TestDpi = 144.0;

QImage WhiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

LabelTexts Texts()
{
    LabelTexts t;
    t[Field_Title] = QStringLiteral("ブルーノート");
    t[Field_Artist] = QStringLiteral("Def");
    return t;
}

}  // namespace

class TestPainterSurface : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    void pdfPage();
    void headerBandOnImage();
    void figures_data();
    void figures();
    void textTopLeftAtPosition();
    void fontSettingsHoldTogether();
    void sizeReportedBack();
    void measuredAsDrawn();
    void previewPicture();
};

void TestPainterSurface::pdfPage()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("label.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    auto style = std::make_unique<LabelStyle>();
    StyleElement& e = style->Elements[0];
    e.Kind = Kind_TEX;
    e.Values = {u"1"_qs, u"0"_qs, u"0"_qs, u"-1"_qs, u"20"_qs, u"0"_qs, u"0"_qs, u"{TIT}"_qs};
    {
        QPainter painter;
        QVERIFY(painter.begin(&printer));
        PainterSurface surface(painter, printer.resolution(), Qt::black, PrinterLineTwips);
        QVERIFY(DrawLabel(Texts(), surface, 1.0f, 500, 1000, *style, Mode_PlainPaper).Ok);
    }

    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils must be installed");
    QVERIFY(Run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    QVERIFY2(text.contains(u"Kovrina Ver5.00"_qs), qPrintable(text));
    QVERIFY2(text.contains((u"Copyright "_qs + Version::CopyrightHolder + u" 2024-2026"_qs).simplified()),
             qPrintable(text));
    QVERIFY(text.contains(u"ブルーノート"_qs));
    QVERIFY(Run(QStringLiteral("pdffonts"), {pdf}).contains(u"IPAPGothic"_qs));

    const QList<Word> words = WordsOf(pdf);
    const Word* name = Find(words, u"Kovrina"_qs);
    const Word* copyright = Find(words, u"Copyright"_qs);
    const Word* title = Find(words, u"ブルーノート"_qs);
    QVERIFY(name && copyright && title);
    // A word's box is one em of its font high.
    QVERIFY2(qAbs(name->Box.height() - 12.0) < 0.5, qPrintable(QString::number(name->Box.height())));
    QVERIFY2(qAbs(copyright->Box.height() - 9.0) < 0.5, qPrintable(QString::number(copyright->Box.height())));
    QVERIFY2(qAbs(title->Box.height() - 20.0) < 0.5, qPrintable(QString::number(title->Box.height())));
    // Top-left corners: (25, 5) and (580, 300) twips for the header, (500, 1000) for the title.
    QVERIFY(qAbs(copyright->Box.left() - name->Box.left() - (580 - 25) / 20.0) < 0.5);
    QVERIFY(qAbs(copyright->Box.top() - name->Box.top() - (300 - 5) / 20.0) < 0.5);
    QVERIFY(qAbs(title->Box.left() - name->Box.left() - (500 - 25) / 20.0) < 0.5);
    QVERIFY(qAbs(title->Box.top() - name->Box.top() - (1000 - 5) / 20.0) < 0.5);
}

// The band is 3400 x 550 twips: 340 x 55 pixels at ten twips a pixel, the texts on top of it
// with the grey showing between the letters.
void TestPainterSurface::headerBandOnImage()
{
    QImage image = WhiteImage(500, 100);
    auto style = std::make_unique<LabelStyle>();
    {
        QPainter painter(&image);
        PainterSurface surface(painter, TestDpi, Qt::black);
        QVERIFY(DrawLabel(Texts(), surface, 1.0f, 500, 1000, *style, Mode_PlainPaper).Ok);
    }
    for (int y = 0; y < 55; ++y)
        QVERIFY2(IsGrey(image.pixel(1, y)), qPrintable(QString::number(y)));
    QVERIFY(IsWhite(image.pixel(1, 55)));
    for (int x = 0; x < 340; ++x)
        QVERIFY2(IsGrey(image.pixel(x, 53)), qPrintable(QString::number(x)));
    QVERIFY(IsWhite(image.pixel(340, 53)));
    // The product name in the band, grey between its letters.
    const QImage name = image.copy(2, 0, 150, 28);
    QVERIFY(InkCount(name) > 100);
    int grey = 0;
    for (int x = 0; x < name.width(); ++x)
        grey += IsGrey(name.pixel(x, 12)) ? 1 : 0;
    QVERIFY(grey > 50);
}

void TestPainterSurface::figures_data()
{
    // One figure drawn at 144 dpi; pixels that must hold ink and pixels that must not.
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QList<QPoint>>("ink");
    QTest::addColumn<QList<QPoint>>("blank");
    QTest::newRow("line") << u"line"_qs << QList<QPoint>{{10, 100}, {55, 100}, {100, 100}}
                          << QList<QPoint>{{55, 97}, {103, 100}};
    QTest::newRow("box outline, inside untouched")
        << u"box"_qs << QList<QPoint>{{200, 20}, {300, 20}, {200, 80}, {300, 80}, {250, 20}, {300, 50}}
        << QList<QPoint>{{250, 50}, {205, 25}};
    // Circles around (100, 300) px with a radius of 50 px.
    QTest::newRow("equal angles: whole circle") << u"whole"_qs
                                                << QList<QPoint>{{150, 300}, {100, 250}, {50, 300}, {100, 350}}
                                                << QList<QPoint>{{100, 300}};
    QTest::newRow("0 to 90 degrees: three o'clock to twelve")
        << u"quarter"_qs << QList<QPoint>{{150, 300}, {135, 265}, {100, 250}}
        << QList<QPoint>{{50, 300}, {100, 350}, {135, 335}};
    QTest::newRow("negative start: radius line to twelve, arc through nine and six")
        << u"radius"_qs << QList<QPoint>{{100, 275}, {50, 300}, {100, 350}, {150, 300}}
        << QList<QPoint>{{135, 265}, {125, 300}};
}

void TestPainterSurface::figures()
{
    QFETCH(QString, figure);
    QFETCH(QList<QPoint>, ink);
    QFETCH(QList<QPoint>, blank);
    QImage image = WhiteImage(400, 400);
    {
        QPainter painter(&image);
        PainterSurface s(painter, TestDpi, Qt::black);
        const float quarter = 90 * 0.017452778f;
        if (figure == u"line")
            s.DrawLine(100, 1000, 1000, 1000);
        else if (figure == u"box")
            s.DrawBox(3000, 800, 2000, 200);
        else if (figure == u"whole")
            s.DrawArc(1000, 3000, 500, 0.0f, 0.0f);
        else if (figure == u"quarter")
            s.DrawArc(1000, 3000, 500, 0.0f, quarter);
        else if (figure == u"radius")
            s.DrawArc(1000, 3000, 500, -quarter, 0.0f);
    }
    for (const QPoint& p : ink)
        QVERIFY2(InkNear(image, p.x(), p.y()), qPrintable(u"no ink at %1,%2"_qs.arg(p.x()).arg(p.y())));
    for (const QPoint& p : blank)
        QVERIFY2(!InkNear(image, p.x(), p.y()), qPrintable(u"ink at %1,%2"_qs.arg(p.x()).arg(p.y())));
}

void TestPainterSurface::textTopLeftAtPosition()
{
    QImage image = WhiteImage(400, 200);
    {
        QPainter painter(&image);
        PainterSurface s(painter, TestDpi, Qt::black);
        s.SetFontName(u"ＭＳ Ｐゴシック"_qs);
        s.SetFontSize(36.0f);   // 720 twips: 72 pixels an em
        s.SetCurrentX(1000);
        s.SetCurrentY(500);
        s.PrintLine(u"ＨＨ"_qs);
    }
    const QRect ink = InkBox(image);
    // The em box starts at the position: capitals start a little below it, never above.
    QVERIFY2(ink.top() >= 50 && ink.top() <= 62, qPrintable(QString::number(ink.top())));
    QVERIFY2(ink.left() >= 100 && ink.left() <= 110, qPrintable(QString::number(ink.left())));
    // A full-width capital is most of an em high.
    QVERIFY2(ink.height() >= 45 && ink.height() <= 72, qPrintable(QString::number(ink.height())));
}

// Size, name, bold and italic set one by one in any order all hold for the next text.
void TestPainterSurface::fontSettingsHoldTogether()
{
    auto draw = [](bool bold) {
        QImage image = WhiteImage(400, 100);
        QPainter painter(&image);
        {
            PainterSurface s(painter, TestDpi, Qt::black);
            s.SetFontSize(20.0f);
            s.SetFontBold(bold);
            s.SetFontItalic(false);
            s.SetFontName(u"ＭＳ Ｐゴシック"_qs);
            s.SetCurrentX(100);
            s.SetCurrentY(100);
            s.PrintLine(u"Kovrina"_qs);
        }
        painter.end();
        return image;
    };
    const QImage plain = draw(false);
    const QImage bold = draw(true);
    QVERIFY(InkCount(bold) > InkCount(plain) * 1.1);
    QVERIFY(qAbs(InkBox(bold).height() - InkBox(plain).height()) <= 2);
}

// A text measures what it covers when printed, in the face and size really set; measuring
// changes neither the font nor the position of the next line.
void TestPainterSurface::measuredAsDrawn()
{
    QImage image = WhiteImage(800, 200);
    QPainter painter(&image);
    PainterSurface s(painter, TestDpi, Qt::black);
    s.SetFontName(u"ＭＳ Ｐゴシック"_qs);
    s.SetFontSize(20.0f);
    s.SetCurrentX(100);
    s.SetCurrentY(100);
    const TextFont font{u"ＭＳ Ｐゴシック"_qs, 20.0f, false, false};
    const QString text = u"千と千尋のサウンドトラック"_qs;
    const TextExtent wide = s.MeasureText(TextFont{font.Name, 30.0f, true, false}, text);
    const TextExtent extent = s.MeasureText(font, text);
    s.PrintLine(text);
    painter.end();
    const QRect ink = InkBox(image);
    // 10 twips a pixel; kana are narrower than an em in this face.
    QVERIFY2(qAbs(ink.left() + ink.width() - 10 - extent.Width / 10.0) < 6, qPrintable(QString::number(extent.Width)));
    QVERIFY(extent.Width < 13 * 400.0 * 0.9);
    QVERIFY2(qAbs(extent.Height - 400.0) < 40.0, qPrintable(QString::number(extent.Height)));
    QVERIFY(ink.top() >= 10 && ink.bottom() <= 10 + extent.Height / 10.0);
    QVERIFY(wide.Width > extent.Width * 1.4);
    QCOMPARE(s.FontSize(), 20.0f);
}

void TestPainterSurface::sizeReportedBack()
{
    QImage image = WhiteImage(10, 10);
    QPainter painter(&image);
    PainterSurface s(painter, TestDpi, Qt::black);
    s.SetFontSize(10.5f);
    s.SetFontName(u"ＭＳ Ｐ明朝"_qs);
    s.SetFontBold(true);
    QCOMPARE(s.FontSize(), 10.5f);
    // Fonts are sized in whole twips.
    s.SetFontSize(8.01f);
    QCOMPARE(s.FontSize(), 8.0f);
    s.SetFontSize(0.0f);
    QCOMPARE(s.FontSize(), 0.05f);

    // The screen sets whole pixels: 8 points at 96 dpi are 10.7 pixels, so 11, which are 8.25
    // points, and a default line step of 165 twips.
    PainterSurface screen(painter, ScreenDpi, Qt::black);
    screen.SetFontSize(8.0f);
    QCOMPARE(screen.FontSize(), 8.25f);
    screen.SetFontSize(12.0f);
    QCOMPARE(screen.FontSize(), 12.0f);
}

// The preview picture at 96 dpi, two device pixels a pixel: 15 twips a pixel, 7.5 a device
// pixel; every redraw starts from the background.
void TestPainterSurface::previewPicture()
{
    QImage image = NewPreviewImage(QSize(300, 200), 2.0, Qt::white);
    QCOMPARE(image.size(), QSize(600, 400));
    QCOMPARE(image.devicePixelRatio(), 2.0);

    auto style = std::make_unique<LabelStyle>();
    StyleElement& e = style->Elements[0];
    e.Kind = Kind_LIN;
    e.Values = {u"1"_qs, u"0"_qs, u"500"_qs, u"1500"_qs, u"500"_qs};
    QVERIFY(DrawPreview(image, Qt::red, Qt::white, Texts(), 1.0f, *style).Ok);
    // The line at (500, 1500) to (2000, 1500) twips: device row 200, columns 67 to 267.
    QCOMPARE(image.pixel(150, 200), qRgb(255, 0, 0));
    // The band: 3400 x 550 twips are 453.3 x 73.3 device pixels.
    QVERIFY(IsGrey(image.pixel(450, 72)));
    QVERIFY(IsWhite(image.pixel(456, 72)));
    QVERIFY(IsGrey(image.pixel(1, 72)));
    QVERIFY(IsWhite(image.pixel(1, 75)));

    e.Kind = Kind_None;
    QVERIFY(DrawPreview(image, Qt::red, Qt::white, Texts(), 1.0f, *style).Ok);
    QVERIFY(IsWhite(image.pixel(150, 200)));
}

QTEST_MAIN(TestPainterSurface)
#include "test_painter_surface.moc"
