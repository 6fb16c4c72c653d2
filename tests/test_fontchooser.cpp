// The Font dialog of our own: scalable faces, a size capped at Max, the preset and the answer.
#include "core/PainterSurface.h"
#include "platform/QtFontChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// What the style chooser asks for.
CommonDialog StyleFontDialog()
{
    CommonDialog d;
    // CF_LIMITSIZE is what gives Max its meaning; withoutTheLimitFlagMaxIsIgnored clears that one
    // flag and keeps the rest.
    d.Flags = CF_BOTH | CF_WYSIWYG | CF_SCALABLEONLY | CF_LIMITSIZE;
    // The size tests are built around this 20: "20" and "9.75" have to pass, "20.5" and "72" have
    // to fail. Another limit here needs other rows in typedSizes_data.
    d.Max = 20;
    d.FontName = QStringLiteral("IPAPGothic");
    d.FontSize = 12;
    return d;
}

bool OkEnabled(const FontChooser& c) { return c.Buttons->button(QDialogButtonBox::Ok)->isEnabled(); }

}  // namespace

// A test builds a chooser, hands it a preset, sets its widgets directly and then reads FaceName or
// ChosenSize, or the settings FinishFontChooser was given. No test runs the dialog modally: the
// second argument of FinishFontChooser says whether it was accepted.
class TestFontChooser : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this once before the first test, so the substitutions are in place when a
    // chooser is built.
    void initTestCase() { InstallFontSubstitutions(); }

    void offersNoSizeAboveTheLimit()
    {
        FontChooser chooser;
        chooser.Preset(StyleFontDialog());
        const QList<double> sizes = chooser.OfferedSizes();
        QVERIFY(!sizes.isEmpty());
        // The limit is inclusive: 20 itself has to be offered, while the loop refuses anything
        // above it.
        QVERIFY(sizes.contains(20));
        for (double s : sizes)
            QVERIFY2(s <= 20, qPrintable(QString::number(s)));
    }

    void withoutTheLimitFlagMaxIsIgnored()
    {
        CommonDialog d = StyleFontDialog();
        // Max stays 20. Only the flag goes, so an offered 72 and a typed 36 show that the flag
        // decides.
        d.Flags &= ~CF_LIMITSIZE;
        FontChooser chooser;
        chooser.Preset(d);
        QVERIFY(chooser.OfferedSizes().contains(72));
        chooser.SizeBox->setEditText(QStringLiteral("36"));
        QCOMPARE(chooser.ChosenSize(), 36.0);
    }

    void typedSizes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("size");   // 0: not accepted, OK disabled
        QTest::newRow("the limit itself is accepted") << "20" << 20.0;
        QTest::newRow("a fraction below the limit") << "9.75" << 9.75;
        QTest::newRow("just above the limit") << "20.5" << 0.0;
        QTest::newRow("far above the limit") << "72" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-5" << 0.0;
    }
    void typedSizes()
    {
        QFETCH(QString, typed);
        QFETCH(double, size);
        FontChooser chooser;
        chooser.Preset(StyleFontDialog());
        // Replaces the text of the edit line, so the size need not be one of the list entries.
        chooser.SizeBox->setEditText(typed);
        QCOMPARE(chooser.ChosenSize(), size);
        // One column drives both checks: "9.75" expects 9.75 and OK enabled, "72" expects 0 and OK
        // disabled.
        QCOMPARE(OkEnabled(chooser), size > 0);
    }

    void listsScalableFacesOnly()
    {
        FontChooser chooser;
        chooser.Preset(StyleFontDialog());
        // Without this an empty list would pass the loop below.
        QVERIFY(chooser.FaceList->count() > 0);
        QVERIFY(!chooser.FaceList->findItems(QStringLiteral("IPAPGothic"), Qt::MatchExactly).isEmpty());
        for (int i = 0; i < chooser.FaceList->count(); ++i) {
            const QString face = chooser.FaceList->item(i)->text();
            QVERIFY2(QFontDatabase::isScalable(face) || QFontDatabase::isSmoothlyScalable(face), qPrintable(face));
        }
    }

    void presetIsShown()
    {
        CommonDialog d = StyleFontDialog();
        // 9.75 is exact in binary, so the float reaches the size box without stray digits and can
        // be compared as text.
        d.FontSize = 9.75f;
        d.FontBold = true;
        d.FontItalic = false;
        FontChooser chooser;
        chooser.Preset(d);
        QCOMPARE(chooser.FaceName(), QStringLiteral("IPAPGothic"));
        QCOMPARE(chooser.SizeBox->currentText(), QStringLiteral("9.75"));
        QVERIFY(chooser.BoldBox->isChecked());
        QVERIFY(!chooser.ItalicBox->isChecked());
        QVERIFY(OkEnabled(chooser));
    }

    void aMappedWindowsFaceKeepsItsName()
    {
        CommonDialog d = StyleFontDialog();
        d.FontName = QStringLiteral("ＭＳ Ｐゴシック");
        FontChooser chooser;
        chooser.Preset(d);
        QCOMPARE(chooser.FaceList->currentRow(), 0);
        QVERIFY(chooser.FaceList->item(0)->isSelected());
        QCOMPARE(chooser.FaceName(), QStringLiteral("ＭＳ Ｐゴシック"));
        // The copy starts with the same name, so the last check shows that accepting did not
        // replace it with the name of a substitute.
        CommonDialog out = d;
        QCOMPARE(FinishFontChooser(chooser, true, out), 0);
        QCOMPARE(out.FontName, QStringLiteral("ＭＳ Ｐゴシック"));
    }

    void anUnknownFaceStaysUntilTheUserPicksOne()
    {
        CommonDialog d = StyleFontDialog();
        d.FontName = QStringLiteral("どこにもない書体");
        FontChooser chooser;
        chooser.Preset(d);
        chooser.show();
        chooser.FaceList->setFocus();   // focus alone makes a row current, but chooses nothing
        // Delivers the pending show and focus events, so that their effect on the list is in
        // before the name is read.
        QCoreApplication::processEvents();
        QCOMPARE(chooser.FaceName(), QStringLiteral("どこにもない書体"));
        QCOMPARE(FinishFontChooser(chooser, true, d), 0);
        QCOMPARE(d.FontName, QStringLiteral("どこにもない書体"));
    }

    void okWritesTheChoiceBack()
    {
        CommonDialog d = StyleFontDialog();
        FontChooser chooser;
        chooser.Preset(d);
        const auto found = chooser.FaceList->findItems(QStringLiteral("IPAMincho"), Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        // Unlike focus alone, making an item current from code counts as a choice: the answer
        // below has this face instead of the preset one.
        chooser.FaceList->setCurrentItem(found.first());
        chooser.SizeBox->setEditText(QStringLiteral("18"));
        chooser.ItalicBox->setChecked(true);
        QCOMPARE(FinishFontChooser(chooser, true, d), 0);
        QCOMPARE(d.FontName, QStringLiteral("IPAMincho"));
        QCOMPARE(d.FontSize, 18.0f);
        // The preset does not set FontBold and the test leaves the box alone, so this relies on
        // bold being off by default.
        QVERIFY(!d.FontBold);
        QVERIFY(d.FontItalic);
    }

    void cancelLeavesThePreset_data()
    {
        QTest::addColumn<bool>("cancelError");
        QTest::addColumn<int>("result");
        QTest::newRow("cancel reporting off answers 0") << false << 0;
        QTest::newRow("cancel reporting on answers the cancel error") << true << Err_DialogCancel;
    }
    void cancelLeavesThePreset()
    {
        QFETCH(bool, cancelError);
        QFETCH(int, result);
        CommonDialog d = StyleFontDialog();
        d.CancelError = cancelError;
        FontChooser chooser;
        chooser.Preset(d);
        // Both changes differ from the preset, 16 against 12 and bold against not bold, so a
        // write-back on cancel would show in the checks below.
        chooser.SizeBox->setEditText(QStringLiteral("16"));
        chooser.BoldBox->setChecked(true);
        QCOMPARE(FinishFontChooser(chooser, false, d), result);
        QCOMPARE(d.FontName, QStringLiteral("IPAPGothic"));
        QCOMPARE(d.FontSize, 12.0f);
        QVERIFY(!d.FontBold);
    }
};

QTEST_MAIN(TestFontChooser)
#include "test_fontchooser.moc"
