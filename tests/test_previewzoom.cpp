// The previews' zoom and the windows' remembered places: the zoom steps, the keys and the
// wheel, the page drawn at the scale chosen with its marks, and a window's place fitted onto
// a smaller screen.
#include "core/Document.h"
#include "core/LabelDocument.h"
#include "platform/FormGeometry.h"
#include "platform/Profile.h"
#include "platform/ScreenTwips.h"
#include "printing/PagePicture.h"
#include "printing/PageView.h"
#include "printing/PrintPreviewForm.h"
#include "sheets/SheetForm.h"
#include "tests/support/AppFixture.h"
#include "tests/support/RecordingPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

namespace {

// A line from (1440, 1440) to (2880, 1440) twips, an inch long, an inch from the corner.
DrawResult InchLine(DrawingSurface& surface)
{
    surface.DrawLine(1440, 1440, 2880, 1440);
    return DrawResult{};
}

double PixelsPerTwipAt100() { return TwipsToPixelsX(144000) / 144000.0; }

bool Dark(const QImage& image, QPointF at)
{
    const QColor c = image.pixelColor(qRound(at.x() - 0.5), qRound(at.y() - 0.5));
    return c.lightness() < 128;
}

int Reds(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    return n;
}

void Wheel(QWidget* viewport, int turn, Qt::KeyboardModifiers modifiers, QPointF at = {-1, -1})
{
    if (at.x() < 0)
        at = QPointF(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

struct Shown {
    AppFixture Fixture;
    RecordingPrinter Printer;
    Shown() { Fixture.Platform.PrinterStandIn = &Printer; }
};

}  // namespace

class TestPreviewZoom : public QObject {
    Q_OBJECT
private slots:
    void stepsGoFromWhatIsShown_data()
    {
        QTest::addColumn<int>("from");   // 0: the whole page
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("to");
        // The view below shows an A4 page whole at about 30 % of its size.
        QTest::newRow("in from the whole page: the first step above it") << 0 << 1 << 50;
        QTest::newRow("out from the whole page: the step below it") << 0 << -1 << 25;
        QTest::newRow("in from 100 %") << 100 << 1 << 150;
        QTest::newRow("out from 200 %") << 200 << -1 << 150;
        QTest::newRow("in at 400 % stays") << 400 << 1 << 400;
        QTest::newRow("out at 25 % stays") << 25 << -1 << 25;
    }
    void stepsGoFromWhatIsShown()
    {
        QFETCH(int, from);
        QFETCH(int, direction);
        QFETCH(int, to);
        PageView view;
        view.resize(300, 400);
        view.Arrange();
        view.Page()->ShowPage(A4PaperTwips, InchLine);
        QVERIFY2(view.Page()->ShownPercent() > 25 && view.Page()->ShownPercent() < 50, qPrintable(QString::number(view.Page()->ShownPercent())));
        view.SetZoomPercent(from);
        QSignalSpy changed(&view, &PageView::ZoomChanged);
        direction > 0 ? view.ZoomIn() : view.ZoomOut();
        QCOMPARE(view.ZoomPercent(), to);
        QCOMPARE(changed.size(), from == to ? 0 : 1);
    }

    // Only the scale changes: the page is drawn by the same call at the size chosen, and the
    // view scrolls over it.
    void theZoomScalesThePageAndScrollsIt_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("100 %") << 100;
        QTest::newRow("200 %") << 200;
        QTest::newRow("400 %") << 400;
    }
    void theZoomScalesThePageAndScrollsIt()
    {
        QFETCH(int, percent);
        PageView view;
        view.resize(300, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.Page()->ShowPage(A4PaperTwips, InchLine);
        view.SetZoomPercent(percent);
        PagePicture* page = view.Page();
        const double scale = percent / 100.0 * PixelsPerTwipAt100();
        QCOMPARE(page->Scale(), scale);
        QCOMPARE(page->PaperRect().width(), A4WidthTwips * scale);
        QCOMPARE(page->PaperRect().height(), A4HeightTwips * scale);
        QVERIFY(page->width() >= page->PaperRect().right());
        QVERIFY(view.verticalScrollBar()->maximum() > 0);
        QVERIFY(view.horizontalScrollBar()->maximum() > 0);
        // From the whole page, the view shows the paper's top-left corner, where labels lie.
        QCOMPARE(view.horizontalScrollBar()->value(), qRound(page->PaperRect().left()));
        QCOMPARE(view.verticalScrollBar()->value(), qRound(page->PaperRect().top()));
        // The line lies an inch from the paper's corner, an inch long, at this scale.
        const QImage& kept = page->Kept();
        const QPointF corner = page->PaperRect().topLeft();
        const double ratio = kept.devicePixelRatio();
        const auto at = [&](double x, double y) { return (corner + QPointF(x, y) * scale) * ratio; };
        QVERIFY(Dark(kept, at(2160, 1440)));
        QVERIFY(!Dark(kept, at(2160, 1440 + 300)));
        QVERIFY(!Dark(kept, at(3300, 1440)));
        // Back to the whole page, with no scroll bar.
        view.ZoomToFit();
        QVERIFY(page->Scale() < scale);
        QCOMPARE(page->size(), view.maximumViewportSize());
        QCOMPARE(view.verticalScrollBar()->maximum(), 0);
    }

    // The keys and the wheel of the print preview, and its choice, which follows them.
    void keysWheelAndChoiceOfThePrintPreview()
    {
        Shown s;
        auto style = std::make_unique<LabelStyle>();
        PrintPreviewForm form(LabelTexts{}, *style, PrintOffset{});
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.PageArea->ZoomPercent(), 0);
        QCOMPARE(form.Zoom_Choice->currentText(), QStringLiteral("ページ全体"));
        QWidget* viewport = form.PageArea->viewport();
        Wheel(viewport, 120, Qt::NoModifier);
        QCOMPARE(form.PageArea->ZoomPercent(), 0);
        Wheel(viewport, 120, Qt::ControlModifier);
        const int first = form.PageArea->ZoomPercent();
        QVERIFY(first > 0);
        Wheel(viewport, 120, Qt::ControlModifier);
        QVERIFY(form.PageArea->ZoomPercent() > first);
        Wheel(viewport, -120, Qt::ControlModifier);
        QCOMPARE(form.PageArea->ZoomPercent(), first);
        QCOMPARE(form.Zoom_Choice->currentData().toInt(), first);
        // The wheel keeps the point of the paper under the pointer where it was.
        // A point where the page has room to scroll both ways at both zooms.
        const QPointF pointer(viewport->width() * 0.6, viewport->height() * 0.6);
        const auto paperPoint = [&] {
            return (pointer - QPointF(form.Page->pos()) - form.Page->PaperRect().topLeft()) / form.Page->Scale();
        };
        const QPointF before = paperPoint();
        Wheel(viewport, 120, Qt::ControlModifier, pointer);
        const QPointF after = paperPoint();
        QVERIFY2(qAbs(after.x() - before.x()) < 30 && qAbs(after.y() - before.y()) < 30,
                 qPrintable(QStringLiteral("%1,%2 -> %3,%4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));
        Wheel(viewport, -120, Qt::ControlModifier);
        QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(form.PageArea->ZoomPercent(), 0);
        QCOMPARE(form.Zoom_Choice->currentIndex(), 0);
        QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form.PageArea->ZoomPercent(), first);
        QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(form.PageArea->ZoomPercent() < first);
        // The choice sets the zoom; 200 % is twice the page's true size.
        const int index = form.Zoom_Choice->findData(200);
        QVERIFY(index > 0);
        form.Zoom_Choice->setCurrentIndex(index);
        emit form.Zoom_Choice->activated(index);
        QCOMPARE(form.PageArea->ZoomPercent(), 200);
        QCOMPARE(form.Page->Scale(), 2 * PixelsPerTwipAt100());
    }

    // The marks of texts cut short are drawn over the page at every zoom, where the box is.
    void cutTextMarksStayAtEveryZoom()
    {
        Shown s;
        auto style = std::make_unique<LabelStyle>();
        style->Font.Name = QStringLiteral("ＭＳ Ｐゴシック");
        style->Elements[0].Kind = Kind_TEX;
        style->Elements[0].Values = {"3", "0", "0", "-1", "12", "1", "0", "{TIT}", "1500x300w"};
        LabelTexts texts;
        texts[Field_Title] = QStringLiteral("千と千尋の神隠しサウンドトラックとイメージアルバムとボーカル集");
        PrintPreviewForm form(texts, *style, PrintOffset{});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const int fitted = Reds(form.Page->Kept());
        QVERIFY(fitted > 0);
        form.PageArea->SetZoomPercent(200);
        QCOMPARE(form.LastDrawn().Cuts.size(), std::size_t(1));
        const QImage& kept = form.Page->Kept();
        // Larger, the frame has more red pixels, and one of them lies on the box's top edge.
        QVERIFY(Reds(kept) > fitted);
        const CutText& cut = form.LastDrawn().Cuts.front();
        const double scale = form.Page->Scale();
        // The box in twips of the page, the plain paper's offsets included; the frame is drawn
        // two pixels outside it.
        const QPointF origin = form.Page->PaperRect().topLeft();
        const double top = origin.y() + cut.Y1 * scale - 2;
        int onEdge = 0;
        for (double x = origin.x() + cut.X1 * scale; x <= origin.x() + cut.X2 * scale; x += 1) {
            const QColor c = kept.pixelColor(qRound(x), qRound(top));
            onEdge += c.red() > 180 && c.green() < 90;
        }
        // Dashes: some of the edge is red, and not all of it.
        QVERIFY2(onEdge > (cut.X2 - cut.X1) * scale / 4, qPrintable(QString::number(onEdge)));
    }

    // The sheet dialog's preview is the same view: its choice zooms its page.
    void theSheetPreviewZoomsToo()
    {
        Shown s;
        const QList<SheetStock> sheets = ParseSheetFile("KOVRINA SHEET FILE\r\nSHEETNAME = Four\r\nPAPER = 8000|2000\r\n"
                                                        "LABELS = 4|1|100|200|1800|1000|2000|0\r\n")
                                             .Sheets;
        auto open = std::make_unique<LabelStyle>();
        SheetFormInputs inputs;
        inputs.OpenName = QStringLiteral("Open");
        inputs.OpenStyle = open.get();
        inputs.Library = &App().Styles;
        inputs.SettingsFile = s.Fixture.PathOf("Kovrina.ini");
        SheetForm form(inputs, sheets);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const double fitted = form.Preview->Scale();
        const int index = form.Zoom_Choice->findData(100);
        form.Zoom_Choice->setCurrentIndex(index);
        emit form.Zoom_Choice->activated(index);
        QCOMPARE(form.PreviewArea->ZoomPercent(), 100);
        QCOMPARE(form.Preview->Scale(), PixelsPerTwipAt100());
        QVERIFY(form.Preview->Scale() > fitted);
        QCOMPARE(form.Preview->PaperRect().width(), 8000 * PixelsPerTwipAt100());
    }

    // Made larger, the forms give the room to the page.
    void aLargerFormGivesThePageTheRoom()
    {
        Shown s;
        auto style = std::make_unique<LabelStyle>();
        PrintPreviewForm form(LabelTexts{}, *style, PrintOffset{});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QSize first = form.PageArea->size();
        const QRect print = form.Print_Key->geometry();
        form.resize(form.width() + 200, form.height() + 150);
        QTRY_COMPARE(form.PageArea->size(), first + QSize(200, 150));
        QCOMPARE(form.Print_Key->geometry(), print.translated(200, 150));
        QVERIFY(form.Page->PaperRect().height() > 0);
        QCOMPARE(form.Page->size(), form.PageArea->maximumViewportSize());
    }

    void placesAreFittedOntoTheScreen_data()
    {
        QTest::addColumn<QRect>("kept");
        QTest::addColumn<QRect>("placed");
        // A screen of 15360 x 11520 twips (1024 x 768 pixels); the window's minimum 6000 x 5000.
        QTest::newRow("on the screen: as kept") << QRect(1000, 800, 8000, 7000) << QRect(1000, 800, 8000, 7000);
        QTest::newRow("beyond the right and bottom edges: moved back on")
            << QRect(12000, 9000, 8000, 7000) << QRect(7360, 4520, 8000, 7000);
        QTest::newRow("above and left of the screen: moved back on") << QRect(-3000, -200, 8000, 7000) << QRect(0, 0, 8000, 7000);
        QTest::newRow("larger than the screen: the screen's size")
            << QRect(2000, 1000, 30000, 20000) << QRect(0, 0, 15360, 11520);
        QTest::newRow("smaller than its minimum: the minimum") << QRect(100, 100, 1000, 1000) << QRect(100, 100, 6000, 5000);
    }
    void placesAreFittedOntoTheScreen()
    {
        QFETCH(QRect, kept);
        QFETCH(QRect, placed);
        QCOMPARE(PlaceOnScreen(kept, QSize(6000, 5000), QSize(15360, 11520)), placed);
        // A screen smaller than the minimum: the minimum, at the corner.
        QCOMPARE(PlaceOnScreen(kept, QSize(6000, 5000), QSize(4000, 3000)), QRect(0, 0, 6000, 5000));
    }

    // A form larger than the screen opens at the screen's corner, its title bar on the screen.
    void aFormLargerThanTheScreenOpensAtItsCorner()
    {
        Shown s;
        s.Fixture.Platform.Screen = QSize(4000, 3000);
        auto style = std::make_unique<LabelStyle>();
        PrintPreviewForm form(LabelTexts{}, *style, PrintOffset{});
        QCOMPARE(form.pos(), QPoint(0, 0));
        s.Fixture.Platform.Screen = QSize(19200, 14400);
        PrintPreviewForm centred(LabelTexts{}, *style, PrintOffset{});
        QCOMPARE(centred.pos(), QPoint((1280 - centred.width()) / 2, (960 - centred.height()) / 2));
    }

    // A resizable form keeps its place and size when it closes, and opens there next time,
    // fitted onto the screen of that time.
    void aFormOpensWhereItWasLeft()
    {
        Shown s;
        auto style = std::make_unique<LabelStyle>();
        const QString settings = s.Fixture.PathOf("Kovrina.ini");
        QRect left;
        {
            PrintPreviewForm form(LabelTexts{}, *style, PrintOffset{});
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.resize(form.width() + 90, form.height() + 60);
            form.move(30, 45);
            QTRY_COMPARE(form.pos(), QPoint(30, 45));
            left = QRect(form.pos(), form.size());
            form.reject();
        }
        QCOMPARE(GetPrivateProfileIntA("Windows", "PrintPreviewForm_Left", -1, settings), PixelsToTwipsX(30));
        QCOMPARE(GetPrivateProfileIntA("Windows", "PrintPreviewForm_Top", -1, settings), PixelsToTwipsY(45));
        QCOMPARE(GetPrivateProfileIntA("Windows", "PrintPreviewForm_Width", -1, settings), PixelsToTwipsX(left.width()));
        QCOMPARE(GetPrivateProfileIntA("Windows", "PrintPreviewForm_Height", -1, settings), PixelsToTwipsY(left.height()));
        {
            PrintPreviewForm form(LabelTexts{}, *style, PrintOffset{});
            QCOMPARE(QRect(form.pos(), form.size()), left);
        }
        // On a screen just the form's size, it is moved to the corner to be all on it.
        s.Fixture.Platform.Screen = QSize(PixelsToTwipsX(left.width()), PixelsToTwipsY(left.height()));
        {
            PrintPreviewForm form(LabelTexts{}, *style, PrintOffset{});
            QCOMPARE(QRect(form.pos(), form.size()), QRect(QPoint(0, 0), left.size()));
        }
    }

    void aDamagedEntryIsPassedOver_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("kept");
        QTest::newRow("whole: kept where it was") << "Width" << "12000" << true;
        QTest::newRow("a width that is no number") << "Width" << "wide" << false;
        QTest::newRow("no width") << "Width" << "" << false;
        QTest::newRow("a width of nothing") << "Width" << "0" << false;
        QTest::newRow("a negative height") << "Height" << "-600" << false;
        QTest::newRow("a width at the end of the integers") << "Width" << "2147483647" << false;
        QTest::newRow("a left at the end of the integers") << "Left" << "2147483000" << false;
        QTest::newRow("a top at the start of the integers") << "Top" << "-2147483648" << false;
    }

    // A damaged entry is passed over: the form opens centred at its own size.
    void aDamagedEntryIsPassedOver()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, kept);
        Shown s;
        auto style = std::make_unique<LabelStyle>();
        const QString settings = s.Fixture.PathOf("Kovrina.ini");
        s.Fixture.Platform.Screen = QSize(19200, 14400);
        const QList<std::pair<QString, QString>> whole = {
            {"Left", "1500"}, {"Top", "1500"}, {"Width", "9000"}, {"Height", "9000"}};
        for (const auto& [name, number] : whole)
            WritePrivateProfileStringA("Windows", "PrintPreviewForm_" + name, number, settings);
        WritePrivateProfileStringA("Windows", "PrintPreviewForm_" + key, value, settings);
        PrintPreviewForm form(LabelTexts{}, *style, PrintOffset{});
        if (kept) {
            QCOMPARE(form.pos(), QPoint(100, 100));
            return;
        }
        QCOMPARE(form.size(), form.minimumSize());
        QCOMPARE(form.pos(), QPoint((1280 - form.width()) / 2, (960 - form.height()) / 2));
    }
};

QTEST_MAIN(TestPreviewZoom)
#include "test_previewzoom.moc"
