// The style chooser: list, working copy, magnification, font change, OK and Cancel, and the
// life of the dialog between showings. Driven through its controls; never shown modally.
#include "core/Document.h"
#include "core/DrawLabel.h"
#include "core/PainterSurface.h"
#include "core/Preview.h"
#include "core/RecordingSurface.h"
#include "platform/FormGeometry.h"
#include "styles/StyleForm.h"
#include "styles/StyleSample.h"
#include "tests/support/LabelBytes.h"
#include "tests/support/ScriptedPlatform.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QtTest>

namespace {

// A face label: a frame, a circle and the title, all with the given mask.
void FillStyle(LabelStyle& s, const QString& name, const QString& fontName, double size, const QString& mask)
{
    // Starts from a default style, so elements past the four set below and flags such as Bold
    // cannot carry over from whatever the slot held before.
    s = LabelStyle{};
    s.Name = name;
    s.Comment = QStringLiteral("  ") + name + QStringLiteral(" の説明  ");
    s.Font.Name = fontName;
    s.Font.SetSize(size);
    // Value 0 of every element is the mask. Tests reach into these elements by index:
    // Elements[1].Values[3] is the circle's "600", and Elements[2].Values[7] is the "{TIT}" of the
    // title, so reordering them here breaks those tests.
    SetElement(s, 0, Kind_BOX, {mask, "0", "0", "2976", "2098"});
    SetElement(s, 1, Kind_CIR, {mask, "1488", "1049", "600", "0", "0"});
    SetElement(s, 2, Kind_TEX, {mask, "150", "130", "-1", "0", "0", "0", "{TIT}"});
    SetElement(s, 3, Kind_LIN, {mask, "0", "1800", "2976", "1800"});
}

// Finds where to click on a scroll bar arrow by asking the bar's own style, since arrow size and
// place vary between styles. The style option is filled by hand because
// QScrollBar::initStyleOption is protected.
QPoint ArrowPoint(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    // Copies only what any widget has, such as rectangle, state and palette. The slider fields
    // must follow one by one, or the style would lay out a horizontal bar with default values.
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    // The option's rectangle is the bar's own, so the centre comes out in the bar's coordinates,
    // which is what mouseClick expects.
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

// The bar runs against the percentage: the arrow that steps back, at the top, magnifies. From 80
// one click is expected to give 90, and ClickDown gives 70.
void ClickUp(StyleForm* f) { QTest::mouseClick(f->Magnitude, Qt::LeftButton, {}, ArrowPoint(f->Magnitude, QStyle::SC_ScrollBarSubLine)); }
void ClickDown(StyleForm* f) { QTest::mouseClick(f->Magnitude, Qt::LeftButton, {}, ArrowPoint(f->Magnitude, QStyle::SC_ScrollBarAddLine)); }

// Clicks an entry as a user would. The row must exist and be scrolled into view, as the click goes
// to wherever the entry's rectangle lies.
void ClickEntry(StyleForm* f, int row)
{
    // Row numbers equal slot numbers, because row 0 is "<no changed>" and the library styles
    // follow from row 1.
    QListWidget* list = f->MakerList;
    const QRect r = list->visualItemRect(list->item(row));
    // visualItemRect gives viewport coordinates, so the click must go to the viewport and not to
    // the list widget around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// The picture the chooser should show for this style at this scale.
QImage Reference(StyleForm* f, const LabelStyle& style, float scale)
{
    // Size, pixel ratio, colours and resolution all come from the live control, so the result can
    // be compared pixel by pixel with Kept(). The texts are the current label's at the time of
    // this call, so they must not change between the form's drawing and this one.
    StyleSample* sample = f->StyleSample;
    QImage image = NewPreviewImage(sample->size(), sample->devicePixelRatioF(), sample->Background());
    const DrawResult r = DrawPreview(image, sample->Foreground(), sample->Background(), CurrentLabel().Texts(), scale, style,
                                     sample->LogicalDpi());
    Q_ASSERT(r.Ok);
    return image;
}

// Compares sizes without a tolerance. The sizes the tests compare this way, such as 9.75, 10.5 and
// 14.5, are exact in binary.
bool SameFont(const StyleFont& a, const StyleFont& b)
{
    return a.Name == b.Name && a.Size == b.Size && a.Bold == b.Bold && a.Italic == b.Italic;
}

// A Font dialog answer: the user picks this font and presses OK.
DialogAnswer PickFont(const QString& name, float size, bool bold, bool italic)
{
    // Captures by value, because the answer runs only when the form opens the dialog, long after
    // PickFont has returned.
    return [=](CommonDialog& d, DialogKind) {
        d.FontName = name;
        d.FontSize = size;
        d.FontBold = bold;
        d.FontItalic = italic;
        // Zero means no error, not that a font was chosen: the "cancelled" row of
        // fontDialogWithoutChoice returns 0 too, but leaves the settings as they were.
        return 0;
    };
}

}  // namespace

class TestStyleForm : public QObject {
    Q_OBJECT
private:
    // Becomes null by itself when the form is destroyed, as after a click on the close box, so
    // cleanup() never deletes it twice.
    QPointer<StyleForm> form_;

    // Prepares the form for the current label and shows it without a modal loop, so the test goes
    // on running. Called again within a test it is expected to give the same form after OK or
    // Cancel, and a new one after the close box.
    StyleForm* Show()
    {
        form_ = PrepareStyleForm(nullptr, CurrentLabel());
        form_->show();
        return form_;
    }

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    // Qt Test runs this before every test function and every data row, so a test may change the
    // style table or the document freely.
    void init()
    {
        ResetProgramState();
        StyleTable& t = App().Styles;
        FillStyle(t.Slots[1], QStringLiteral("MDディスク面ラベル"), QStringLiteral("ＭＳ Ｐゴシック"), 9, "3");
        FillStyle(t.Slots[2], QStringLiteral("背ラベル"), QStringLiteral("ＭＳ Ｐゴシック"), 12, "3");
        FillStyle(t.Slots[3], QStringLiteral("インデックスカード"), QStringLiteral("ＭＳ Ｐ明朝"), 9.75, "3");
        // The only bold slot, so the font change test can see the flag reach the Font dialog and
        // then be switched off by the answer.
        t.Slots[3].Font.Bold = true;
        // The same four elements, but with mask 2, which the preview is expected to leave out.
        FillStyle(t.Slots[4], QStringLiteral("シール用紙だけ"), QStringLiteral("ＭＳ Ｐゴシック"), 9, "2");
        FillStyle(t.Slots[5], QStringLiteral("壊れたスタイル"), QStringLiteral("ＭＳ Ｐゴシック"), 9, "3");
        // Puts a text where the circle needs a number, so drawing this style fails. The other
        // slots draw without error.
        t.Slots[5].Elements[1].Values[3] = QStringLiteral("abc");
        // Slot 0 is not counted: five styles here give six entries in the list, the first being
        // "<no changed>".
        t.Count = 5;
        // Must follow the filling of the table, because the new document takes library style 1 as
        // its own. The tests rely on that when they expect its name in slot 0.
        NewDocument();
        // The open document's style differs from library style 1, so that a preview of slot 0
        // can be told from one of style 1.
        LabelStyle working = CurrentLabel().Style();
        // Library style 1 has size 9, so a 10.5 in the form can only come from the document.
        working.Font.SetSize(10.5);
        working.Comment = QStringLiteral("文書のスタイル");
        CurrentLabel().SetStyle(working);
        CurrentLabel().SetText(Field_Title, QStringLiteral("Kind of Blue"));
        // Comes last, so the label counts as unmodified whatever the setters above did. The Cancel
        // test needs this to show that nothing was marked as changed.
        CurrentLabel().SetModified(false);
    }

    void cleanup()
    {
        // Deleting a null pointer does nothing, so this also holds when the form has already gone.
        // Without it the next test would inherit magnification and selection, and the
        // first-showing checks would fail.
        delete form_;
    }

    // Positions are in twips and relative to the parent named in the row, so the controls within
    // FontSetFrame count from the frame's corner, not the form's.
    void layoutAsTabled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("text");
        QTest::newRow("Label(1)") << "Label(1)" << "StyleForm" << QRect(120, 120, 1095, 255) << "テンプレート";
        QTest::newRow("MakerList") << "MakerList" << "StyleForm" << QRect(120, 360, 3015, 2760) << "";
        QTest::newRow("Comment") << "Comment" << "StyleForm" << QRect(120, 3240, 3015, 1095) << "";
        QTest::newRow("FontSetFrame") << "FontSetFrame" << "StyleForm" << QRect(120, 4440, 3135, 1095) << "";
        QTest::newRow("Label(0)") << "Label(0)" << "FontSetFrame" << QRect(120, 290, 615, 255) << "種類";
        QTest::newRow("FontNameText") << "FontNameText" << "FontSetFrame" << QRect(720, 240, 2295, 285) << "";
        QTest::newRow("Label(3)") << "Label(3)" << "FontSetFrame" << QRect(120, 600, 615, 255) << "サイズ";
        QTest::newRow("FontSizeText") << "FontSizeText" << "FontSetFrame" << QRect(720, 600, 975, 270) << "";
        QTest::newRow("FontChangeKey") << "FontChangeKey" << "FontSetFrame" << QRect(2160, 600, 855, 375) << "変更";
        QTest::newRow("Label(2)") << "Label(2)" << "StyleForm" << QRect(3240, 120, 1215, 255) << "印刷サンプル";
        QTest::newRow("StyleSample") << "StyleSample" << "StyleForm" << QRect(3240, 360, 4695, 3975) << "";
        QTest::newRow("Label(4)") << "Label(4)" << "StyleForm" << QRect(5160, 4560, 975, 255) << "表示倍率";
        // The text of a first showing. It holds only because each row starts with a new form at
        // 80.
        QTest::newRow("MagLabel") << "MagLabel" << "StyleForm" << QRect(6120, 4545, 615, 285) << "80 %";
        QTest::newRow("Magnitude") << "Magnitude" << "StyleForm" << QRect(6720, 4560, 200, 270) << "";
        QTest::newRow("Ok_Key") << "Ok_Key" << "StyleForm" << QRect(5280, 5040, 1215, 375) << "OK(&O)";
        QTest::newRow("Cancel_Key") << "Cancel_Key" << "StyleForm" << QRect(6720, 5040, 1095, 375) << "Cancel(&C)";
    }
    void layoutAsTabled()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, twips);
        QFETCH(QString, text);
        ScriptedPlatform platform;
        StyleForm* f = Show();
        QCOMPARE(f->windowTitle(), QStringLiteral("スタイル"));
        // The search goes through all levels of children, so finding the control does not prove
        // where it sits. The parent is therefore checked on its own.
        auto* w = f->findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->parentWidget()->objectName(), parent);
        // Each of the four values is converted by itself, horizontal ones with the X factor and
        // vertical ones with the Y factor. A twip is 1/1440 inch, so at 96 dots per inch 120 twips
        // are 8 pixels.
        QCOMPARE(w->geometry(), QRect(TwipsToPixelsX(twips.x()), TwipsToPixelsY(twips.y()), TwipsToPixelsX(twips.width()),
                                      TwipsToPixelsY(twips.height())));
        // Only labels and push buttons have their text compared. For the other controls the text
        // column is empty and not looked at.
        if (auto* l = qobject_cast<QLabel*>(w))
            QCOMPARE(l->text(), text);
        if (auto* b = qobject_cast<QPushButton*>(w))
            QCOMPARE(b->text(), text);
    }

    void fontSizeText_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole size without a point") << 12.0 << "12";
        QTest::newRow("two decimals") << 9.75 << "9.75";
        QTest::newRow("four decimals") << 10.1235 << "10.1235";
        // Trailing zeros may be dropped only after a decimal point, or 100 would turn into 1.
        QTest::newRow("zeros before the point stay") << 100.0 << "100";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void fontSizeText()
    {
        QFETCH(double, size);
        QFETCH(QString, text);
        QCOMPARE(SizeText(size), text);
    }

    void firstShowingPreviewsSlotZeroWithNothingSelected()
    {
        ScriptedPlatform platform;
        StyleForm* f = Show();
        QCOMPARE(f->MakerList->count(), 6);
        QCOMPARE(f->MakerList->item(0)->text(), QStringLiteral("<no changed>"));
        QCOMPARE(f->MakerList->item(3)->text(), QStringLiteral("インデックスカード"));
        // No entry is selected although a preview is shown, as what is previewed is the document's
        // own style and not a choice from the list.
        QVERIFY(f->MakerList->selectedItems().isEmpty());
        QCOMPARE(f->MagLabel->text(), QStringLiteral("80 %"));
        QCOMPARE(f->Magnification(), 80);
        QCOMPARE(f->FontSizeText->text(), QStringLiteral("10.5"));
        QCOMPARE(f->FontNameText->text(), QStringLiteral("ＭＳ Ｐゴシック"));
        QCOMPARE(f->Comment->toPlainText(), QStringLiteral("文書のスタイル"));
        QCOMPARE(f->StyleSample->Kept(), Reference(f, CurrentLabel().Style(), 0.8f));
        // Guards the comparison above: if pictures of different styles came out alike, matching
        // slot 0 would prove nothing.
        QVERIFY(f->StyleSample->Kept() != Reference(f, App().Styles.Slots[2], 0.8f));
        // The picture covers the control in device pixels (QT_SCALE_FACTOR=2 doubles them).
        QCOMPARE(f->StyleSample->Kept().devicePixelRatio(), f->StyleSample->devicePixelRatioF());
        // Size in pixels divided by the pixel ratio, so a 2x screen gives the control's size
        // again. The result is fractional and has to be rounded before comparing.
        QCOMPARE(f->StyleSample->Kept().deviceIndependentSize().toSize(), f->StyleSample->size());
        QVERIFY(platform.Messages.isEmpty());
    }

    void magnificationStepsAndLimits()
    {
        ScriptedPlatform platform;
        StyleForm* f = Show();
        // Records one entry per finished preview, with the scale as argument 0. It is created
        // after Show(), so the drawing of the first showing is not counted.
        QSignalSpy drawn(f, &StyleForm::PreviewDrawn);
        // A reference is enough here, since slot 0 is not replaced unless the user presses OK.
        const LabelStyle& slot0 = CurrentLabel().Style();
        for (int expected : {90, 100, 110, 120}) {
            ClickUp(f);
            QCOMPARE(f->Magnification(), expected);
            QCOMPARE(f->MagLabel->text(), QStringLiteral("%1 %").arg(expected));
            QCOMPARE(drawn.size(), 1);
            // takeFirst() also empties the spy, so the next round again expects exactly one
            // drawing for its click.
            QCOMPARE(drawn.takeFirst().at(0).toFloat(), static_cast<float>(expected * 0.01));
            QCOMPARE(f->StyleSample->Kept(), Reference(f, slot0, static_cast<float>(expected * 0.01)));
        }
        // Already at 120, so the bar's value does not change, and a preview must not be drawn for
        // nothing.
        ClickUp(f);
        QCOMPARE(f->Magnification(), 120);
        QCOMPARE(drawn.size(), 0);
        // Eight steps of 10 lead from 120 through the starting 80 down to the lower limit of 40.
        for (int expected : {110, 100, 90, 80, 70, 60, 50, 40}) {
            ClickDown(f);
            QCOMPARE(f->Magnification(), expected);
            QCOMPARE(f->MagLabel->text(), QStringLiteral("%1 %").arg(expected));
            QCOMPARE(drawn.size(), 1);
            QCOMPARE(drawn.takeFirst().at(0).toFloat(), static_cast<float>(expected * 0.01));
        }
        QCOMPARE(f->StyleSample->Kept(), Reference(f, slot0, 0.4f));
        ClickDown(f);
        QCOMPARE(f->Magnification(), 40);
        QCOMPARE(drawn.size(), 0);

        // A click in the track, above or below the thumb, moves by 20 and stays within the range.
        f->Magnitude->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(f->Magnification(), 60);
        f->Magnitude->triggerAction(QAbstractSlider::SliderPageStepAdd);
        f->Magnitude->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // The first step goes from 60 to 40, and the second has nowhere left to go.
        QCOMPARE(f->Magnification(), 40);
        QCOMPARE(f->MagLabel->text(), QStringLiteral("40 %"));
        // Three page steps but two drawings: one for 60 and one for 40. The step at the limit
        // draws nothing.
        QCOMPARE(drawn.size(), 2);
    }

    // One size for every value, chosen so that the widest, "120 %", fits: the digits do not
    // jump while the bar moves.
    void magLabelKeepsOneFontSize()
    {
        ScriptedPlatform platform;
        StyleForm* f = Show();
        const QFont first = f->MagLabel->font();
        QVERIFY(first.pointSizeF() <= 12.0);
        for (int i = 0; i < 4; ++i) {
            ClickUp(f);
            QCOMPARE(f->MagLabel->font().pointSizeF(), first.pointSizeF());
        }
        QCOMPARE(f->MagLabel->text(), QStringLiteral("120 %"));
        const QFontMetricsF metrics(f->MagLabel->font());
        // The text cannot use the indent, so it is taken off the width before the widest value is
        // measured against it.
        const double room = f->MagLabel->contentsRect().width() - f->MagLabel->indent();
        QVERIFY2(metrics.horizontalAdvance(f->MagLabel->text()) <= room, qPrintable(QString::number(room)));
        // Goes down the whole range, since a size fitted anew to a shorter text such as "40 %"
        // could grow.
        for (int i = 0; i < 8; ++i) {
            ClickDown(f);
            QCOMPARE(f->MagLabel->font().pointSizeF(), first.pointSizeF());
        }
        QCOMPARE(f->MagLabel->text(), QStringLiteral("40 %"));
    }

    // The user picks library style 3, gives it another font and leaves with OK or Cancel.
    void chooseStyleChangeFontLeave_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Cancel keeps slot 0") << false;
        QTest::newRow("OK gives slot 0 style 3 with the new font") << true;
    }
    void chooseStyleChangeFontLeave()
    {
        QFETCH(bool, ok);
        ScriptedPlatform platform;
        // Both are copies, because OK replaces slot 0 and the comparison with the library font
        // must catch a write to the slot itself.
        const LabelStyle before = CurrentLabel().Style();
        const StyleFont libraryFont = App().Styles.Slots[3].Font;
        StyleForm* f = Show();
        ClickEntry(f, 3);
        QCOMPARE(f->MakerList->currentRow(), 3);
        QCOMPARE(f->WorkingCopy().Name, QStringLiteral("インデックスカード"));
        QCOMPARE(f->FontSizeText->text(), QStringLiteral("9.75"));
        QCOMPARE(f->FontNameText->text(), QStringLiteral("ＭＳ Ｐ明朝"));
        QCOMPARE(f->StyleSample->Kept(), Reference(f, App().Styles.Slots[3], 0.8f));

        // The answer must be queued before the click, because the dialog is asked for and answered
        // while the click is being handled.
        platform.DialogAnswers << PickFont(QStringLiteral("IPAGothic"), 14.5f, false, true);
        QTest::mouseClick(f->FontChangeKey, Qt::LeftButton);
        QCOMPARE(platform.Dialogs.size(), 1);
        const CommonDialog& asked = platform.Dialogs[0].Settings;
        QCOMPARE(platform.Dialogs[0].Kind, DialogKind::Font);
        // Masking leaves CF_LIMITSIZE and other flags out of the sum. The three named flags are 3
        // + 32768 + 131072 = 163843, so all of them must be set.
        QCOMPARE(asked.Flags & (CF_BOTH | CF_WYSIWYG | CF_SCALABLEONLY), 163843);
        QVERIFY(asked.Flags & CF_LIMITSIZE);
        // The upper size limit counts only together with CF_LIMITSIZE, so the two are checked
        // together.
        QCOMPARE(asked.Max, 20);
        // The dialog must open on the font of the chosen style, slot 3, and not on that of the
        // document.
        QCOMPARE(asked.FontName, QStringLiteral("ＭＳ Ｐ明朝"));
        QCOMPARE(asked.FontSize, 9.75f);
        QVERIFY(asked.FontBold);
        QVERIFY(!asked.FontItalic);
        QCOMPARE(f->FontNameText->text(), QStringLiteral("IPAGothic"));
        QCOMPARE(f->FontSizeText->text(), QStringLiteral("14.5"));
        // Only the font differs from the library style. Matching this picture shows that the font
        // change kept the chosen elements.
        LabelStyle expected = App().Styles.Slots[3];
        expected.Font.Name = QStringLiteral("IPAGothic");
        expected.Font.SetSize(14.5);
        expected.Font.Bold = false;
        expected.Font.Italic = true;
        QCOMPARE(f->StyleSample->Kept(), Reference(f, expected, 0.8f));

        QTest::mouseClick(ok ? f->Ok_Key : f->Cancel_Key, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        // Holds for both rows: the font was changed in the working copy alone, so the library
        // style stays as it was even after OK.
        QVERIFY(SameFont(App().Styles.Slots[3].Font, libraryFont));
        const LabelStyle& slot0 = CurrentLabel().Style();
        if (ok) {
            QCOMPARE(slot0.Name, QStringLiteral("インデックスカード"));
            QVERIFY(SameFont(slot0.Font, expected.Font));
            // Shows that OK carried the elements over too, not just the name and the font.
            QCOMPARE(slot0.Elements[2].Values[7], QStringLiteral("{TIT}"));
            QVERIFY(CurrentLabel().IsModified());
        } else {
            QCOMPARE(slot0.Name, before.Name);
            QCOMPARE(slot0.Comment, before.Comment);
            QVERIFY(SameFont(slot0.Font, before.Font));
            QVERIFY(!CurrentLabel().IsModified());
        }

        // The next showing previews slot 0 as it now is; a click on the entry still shown
        // selected brings back the library's own font.
        StyleForm* again = Show();
        QCOMPARE(again, f);
        // The list still shows row 3 while the preview is slot 0's, so selection and working copy
        // need not agree after a new showing.
        QCOMPARE(f->MakerList->currentRow(), 3);
        QCOMPARE(f->StyleSample->Kept(), Reference(f, CurrentLabel().Style(), 0.8f));
        // After OK slot 0 holds the picked 14.5. After Cancel it still holds the document's 10.5.
        QCOMPARE(f->FontSizeText->text(), ok ? QStringLiteral("14.5") : QStringLiteral("10.5"));
        // Row 3 is already current, so the list reports no change of row. The form has to act on
        // the click itself for the library font to come back.
        ClickEntry(f, 3);
        QVERIFY(SameFont(f->WorkingCopy().Font, libraryFont));
        QCOMPARE(f->FontSizeText->text(), QStringLiteral("9.75"));
    }

    void keysChooseAndAClickChoosesAgain()
    {
        ScriptedPlatform platform;
        StyleForm* f = Show();
        ClickEntry(f, 2);
        f->MakerList->setFocus();
        // Moves from row 2 to row 3 without a click, so choosing must also follow the current row.
        QTest::keyClick(f->MakerList, Qt::Key_Down);
        QCOMPARE(f->WorkingCopy().Name, QStringLiteral("インデックスカード"));
        platform.DialogAnswers << PickFont(QStringLiteral("IPAGothic"), 14.5f, false, false);
        QTest::mouseClick(f->FontChangeKey, Qt::LeftButton);
        QCOMPARE(f->FontSizeText->text(), QStringLiteral("14.5"));
        // A click on the entry the keys selected takes the library style afresh.
        ClickEntry(f, 3);
        QVERIFY(SameFont(f->WorkingCopy().Font, App().Styles.Slots[3].Font));
        QCOMPARE(f->FontSizeText->text(), QStringLiteral("9.75"));
    }

    void okWithoutChangeMarksUnsavedAndRefreshesTheCaption()
    {
        ScriptedPlatform platform;
        // A copy, since OK writes slot 0 and the comparisons at the end need the state from
        // before.
        const LabelStyle before = CurrentLabel().Style();
        StyleForm* f = Show();
        // Another style and then "<no changed>": the preview is slot 0's again.
        ClickEntry(f, 2);
        QCOMPARE(f->WorkingCopy().Name, QStringLiteral("背ラベル"));
        ClickEntry(f, 0);
        QCOMPARE(f->StyleSample->Kept(), Reference(f, before, 0.8f));
        QTest::keyClick(f, Qt::Key_Return);   // Enter is OK
        QVERIFY(!f->isVisible());
        // OK marks the document as changed even though name, comment and font are all the same as
        // before.
        QVERIFY(CurrentLabel().IsModified());
        QCOMPARE(CurrentLabel().Caption(), QStringLiteral("Kovrina[新規]"));
        QCOMPARE(CurrentLabel().Style().Name, before.Name);
        QCOMPARE(CurrentLabel().Style().Comment, before.Comment);
        QVERIFY(SameFont(CurrentLabel().Style().Font, before.Font));
    }

    void fontDialogWithoutChoice_data()
    {
        QTest::addColumn<int>("answer");   // what the Font dialog reports
        QTest::addColumn<int>("messages");
        QTest::newRow("cancelled") << 0 << 0;
        QTest::newRow("cancelled with cancel reporting on") << Err_DialogCancel << 0;
        // Any answer other than 0 and Err_DialogCancel counts as a failure, so one message is
        // expected, but the font must stay as it was.
        QTest::newRow("failed: told, font kept") << 28663 << 1;
    }
    void fontDialogWithoutChoice()
    {
        QFETCH(int, answer);
        QFETCH(int, messages);
        ScriptedPlatform platform;
        StyleForm* f = Show();
        const StyleFont before = f->WorkingCopy().Font;
        const QString name = f->FontNameText->text();
        const QString size = f->FontSizeText->text();
        // Leaves the settings untouched and returns only the code, as a dialog does in which
        // nothing was picked.
        platform.DialogAnswers << [answer](CommonDialog&, DialogKind) { return answer; };
        QTest::mouseClick(f->FontChangeKey, Qt::LeftButton);
        QCOMPARE(platform.Dialogs.size(), 1);
        QVERIFY(SameFont(f->WorkingCopy().Font, before));
        QCOMPARE(f->FontNameText->text(), name);
        QCOMPARE(f->FontSizeText->text(), size);
        QCOMPARE(platform.Messages.size(), messages);
        // There is a message to look at only in the failure row. Reading the first entry of an
        // empty list would be an error.
        if (messages)
            QCOMPARE(platform.Messages[0].Icon, MsgIcon::Exclamation);
        QVERIFY(f->isVisible());
    }

    void maskTwoStylePreviewsTheHeaderAlone()
    {
        ScriptedPlatform platform;
        StyleForm* f = Show();
        ClickEntry(f, 4);
        // A default style has no elements, so its picture is the header with nothing below it.
        LabelStyle empty;
        QCOMPARE(f->StyleSample->Kept(), Reference(f, empty, 0.8f));
        // The same elements with mask 3 would have shown more than the header.
        LabelStyle shown = App().Styles.Slots[4];
        for (int i = 0; i < 4; ++i)
            shown.Elements[static_cast<std::size_t>(i)].Values[0] = QStringLiteral("3");
        // Without this check the test would also pass if the four elements drew nothing under any
        // mask.
        QVERIFY(Reference(f, shown, 0.8f) != Reference(f, empty, 0.8f));
    }

    // A text that did not fit its box is framed in red in the preview, and the count said
    // above it; a label whose texts fit has neither.
    void cutTextsAreMarkedAndCounted_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        QTest::newRow("a title cut at the floor") << u"千と千尋の神隠しサウンドトラックとイメージアルバムとボーカル集"_qs
                                                  << u"1 か所の文字が枠に収まっていません"_qs;
        QTest::newRow("a title that fits") << u"Kind of Blue"_qs << QString();
    }

    void cutTextsAreMarkedAndCounted()
    {
        QFETCH(QString, title);
        QFETCH(QString, note);
        ScriptedPlatform platform;
        // Adds the value after "{TIT}", which FillStyle leaves unset, and with it the box the
        // title has to fit. It is set before the click, since the click is what takes the style
        // from the library.
        App().Styles.Slots[1].Elements[2].Values[8] = QStringLiteral("2000x200w");
        CurrentLabel().SetText(Field_Title, title);
        StyleForm* f = Show();
        ClickEntry(f, 1);
        QCOMPARE(f->CutNote->text(), note);
        const QImage& picture = f->StyleSample->Kept();
        int red = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                // Counts only strong red. Pure red (255, 0, 0) passes, while red blended half with
                // white, about (255, 128, 128), does not.
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                    ++red;
            }
        // Works both ways: a note requires red pixels, and no note requires that there are none.
        QCOMPARE(red > 0, !note.isEmpty());
        // The reference is drawn with the same marks, so this comparison alone could not show that
        // they are there. That is what the red count is for.
        QCOMPARE(picture, Reference(f, App().Styles.Slots[1], 0.8f));
    }

    void cancelKeepsMagnificationAndSelection()
    {
        ScriptedPlatform platform;
        StyleForm* f = Show();
        ClickEntry(f, 2);
        ClickUp(f);
        ClickUp(f);
        QTest::keyClick(f, Qt::Key_Escape);   // Esc is Cancel
        QVERIFY(!f->isVisible());
        StyleForm* again = Show();
        QCOMPARE(again, f);
        // Two clicks from 80 give 100, and Cancel does not take them back. It gives up the style
        // only.
        QCOMPARE(f->Magnification(), 100);
        QCOMPARE(f->MagLabel->text(), QStringLiteral("100 %"));
        QCOMPARE(f->MakerList->currentRow(), 2);
        QVERIFY(f->MakerList->item(2)->isSelected());
        // Entry 2 is still selected, but the working copy has been taken afresh from the document.
        QCOMPARE(f->WorkingCopy().Name, CurrentLabel().Style().Name);
        QCOMPARE(f->StyleSample->Kept(), Reference(f, CurrentLabel().Style(), 1.0f));
    }

    void closeBoxDestroysAndTheNextShowingStartsAfresh()
    {
        ScriptedPlatform platform;
        QPointer<StyleForm> f = Show();
        ClickEntry(f, 2);
        ClickDown(f);
        QVERIFY(f->close());
        QVERIFY(!f->isVisible());
        // The form is deleted through a posted event, which does not run by itself without an
        // event loop. Sending it here makes the deletion happen before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.isNull());
        QCOMPARE(CurrentLabel().Style().Name, QStringLiteral("MDディスク面ラベル"));   // given up as with Cancel
        StyleForm* again = Show();
        // A surviving form would show 70 after the ClickDown above, so 80 tells that this is a new
        // one.
        QCOMPARE(again->Magnification(), 80);
        QCOMPARE(again->MagLabel->text(), QStringLiteral("80 %"));
        QVERIFY(again->MakerList->selectedItems().isEmpty());
        QCOMPARE(again->MakerList->count(), 6);
    }

    void drawFailureIsToldOncePerDrawing()
    {
        ScriptedPlatform platform;
        RecordingSurface recording;
        // Draws the broken style directly to learn which failure to expect, so the message text is
        // not written out here. The scale is the 80 % the form starts with.
        const DrawResult failure =
            DrawLabel(CurrentLabel().Texts(), recording, 0.8f, 500, 1000, App().Styles.Slots[5], Mode_PlainPaper);
        QVERIFY(!failure.Ok);
        StyleForm* f = Show();
        ClickEntry(f, 5);
        // Showing the form drew slot 0, which is intact, so the one message comes from the click
        // on entry 5.
        QCOMPARE(platform.Messages.size(), 1);
        QCOMPARE(platform.Messages[0].Text, DrawFailureMessage(failure));
        QCOMPARE(platform.Messages[0].Buttons, MsgButtons::Ok);
        QCOMPARE(platform.Messages[0].DefaultButton, 1);
        QCOMPARE(platform.Messages[0].Icon, MsgIcon::Exclamation);
        QCOMPARE(platform.Messages[0].Title, QStringLiteral("Kovrina"));
        // A repaint shows the kept picture and tells nothing again.
        f->StyleSample->repaint();
        // Lets any paint still waiting in the queue run as well, so that a late second message
        // would be counted.
        QCoreApplication::processEvents();
        QCOMPARE(platform.Messages.size(), 1);
        // The dialog stays usable.
        ClickEntry(f, 1);
        // Still one message in all, as style 1 draws without error after the failed one.
        QCOMPARE(platform.Messages.size(), 1);
        QCOMPARE(f->StyleSample->Kept(), Reference(f, App().Styles.Slots[1], 0.8f));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots as
// tests. The moc file is included below because the Q_OBJECT class is defined in a source file,
// not a header.
QTEST_MAIN(TestStyleForm)
#include "test_styleform.moc"
