// The open label's document: which change marks it modified and signals what, an import as
// one step that one undo takes back, and New and the caption as the commands see them.
#include "core/Document.h"
#include "core/LabelDocument.h"

#include <QSignalSpy>
#include <QtTest>
#include <functional>

namespace {

// Only five fields are filled; the rest stay empty, so importing this over a label also clears
// what those others held, which anImportIsOneStep counts on. Two albums made here differ in title
// and contents at most.
LabelTexts Album(const QString& title, const QString& contents)
{
    LabelTexts texts;
    texts[Field_Title] = title;
    texts[Field_Time] = QStringLiteral("48:10");
    texts[Field_Source] = QStringLiteral("CD");
    texts[Field_Artist] = QStringLiteral("山田花子");
    texts[Field_Contents1] = contents;
    return texts;
}

LabelStyle NamedStyle(const QString& name)
{
    LabelStyle style;
    style.Name = name;
    style.Elements[0].Kind = Kind_BOX;
    style.Elements[0].Values[0] = QStringLiteral("3");
    return style;
}

using Change = std::function<void(LabelDocument&)>;

}  // namespace

// Most tests work on a LabelDocument of their own; only the last goes through CurrentLabel(),
// which the program shares. A QSignalSpy records from the moment it is built, so a label is
// brought to its starting state first and the spies are attached afterwards. SetTexts plays the
// import, which leaves one step for UndoTexts; SetText plays typing, which drops that step.
class TestLabelDocument : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function and every data row, so what one test left in
    // the shared state cannot reach the next.
    void init() { ResetProgramState(); }

    // A document just constructed differs from a renewed one: its time is 74:59 and not 74:00, its
    // caption has no program name around it, and it counts as modified.
    void firstTextsAreTheWindowsFirstOpening()
    {
        LabelDocument label;
        QCOMPARE(label.Text(Field_Time), QStringLiteral("74:59"));
        QCOMPARE(label.Text(Field_Source), QStringLiteral("CD"));
        QCOMPARE(label.Text(Field_Title), QString());
        QCOMPARE(label.Caption(), QStringLiteral("新規"));
        QVERIFY(label.IsModified());   // nothing has saved it
        // LabelFieldCount is one past the last field; asking for it gives an empty string.
        QCOMPARE(label.Text(LabelFieldCount), QString());
    }

    // Each change says what changed, and a change of what is stored marks the label modified;
    // the path alone does not (Save As chooses a name before it writes).
    void changesSignalAndMarkModified_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("modified");
        QTest::newRow("a text") << Change([](LabelDocument& d) { d.SetText(Field_Artist, QStringLiteral("歌手")); })
                                << "TextChanged" << true;
        QTest::newRow("several texts") << Change([](LabelDocument& d) { d.SetTexts(Album(QStringLiteral("A"), QStringLiteral("1"))); })
                                       << "TextChanged" << true;
        QTest::newRow("the style") << Change([](LabelDocument& d) { d.SetStyle(NamedStyle(QStringLiteral("S"))); })
                                   << "StyleChanged" << true;
        QTest::newRow("the picture") << Change([](LabelDocument& d) { d.SetPicture(QByteArray("\x89PNG", 4)); })
                                     << "PictureChanged" << true;
        QTest::newRow("the path") << Change([](LabelDocument& d) { d.SetPath(QStringLiteral("/a/b.KVT")); })
                                  << "PathChanged" << false;
        // UpdateCaption needs a new path to show, so this row makes two calls and raises
        // PathChanged as well as CaptionChanged.
        QTest::newRow("the caption") << Change([](LabelDocument& d) { d.SetPath(QStringLiteral("/a/b.KVT")); d.UpdateCaption(); })
                                     << "CaptionChanged" << false;
    }
    void changesSignalAndMarkModified()
    {
        QFETCH(Change, change);
        QFETCH(QString, signal);
        QFETCH(bool, modified);
        LabelDocument label;
        // A new document is already modified, so without this the flag would be true in every row
        // whatever the change did.
        label.SetModified(false);
        QSignalSpy text(&label, &LabelDocument::TextChanged);
        QSignalSpy style(&label, &LabelDocument::StyleChanged);
        QSignalSpy path(&label, &LabelDocument::PathChanged);
        QSignalSpy picture(&label, &LabelDocument::PictureChanged);
        QSignalSpy caption(&label, &LabelDocument::CaptionChanged);
        QSignalSpy modifiedSpy(&label, &LabelDocument::ModifiedChanged);
        change(label);
        // Both sides are negations: a spy is empty exactly when the row names another signal. In
        // the row "a text" both sides are false for TextChanged and both true for the other
        // signals.
        QCOMPARE(text.isEmpty(), signal != QLatin1String("TextChanged"));
        QCOMPARE(style.isEmpty(), signal != QLatin1String("StyleChanged"));
        QCOMPARE(picture.isEmpty(), signal != QLatin1String("PictureChanged"));
        QCOMPARE(caption.isEmpty(), signal != QLatin1String("CaptionChanged"));
        QCOMPARE(path.isEmpty(), signal != QLatin1String("PathChanged") && signal != QLatin1String("CaptionChanged"));
        QCOMPARE(label.IsModified(), modified);
        // SetTexts changes several fields in one call, yet the flag turns from false to true once
        // and is reported once.
        QCOMPARE(modifiedSpy.size(), modified ? 1 : 0);
    }

    // Writing the value already there is no change, for one field or for all of them together: no
    // signal, no modified mark and no import step to undo.
    void sameTextIsNoChange()
    {
        LabelDocument label;
        label.SetText(Field_Title, QStringLiteral("同じ"));
        label.SetModified(false);
        QSignalSpy text(&label, &LabelDocument::TextChanged);
        label.SetText(Field_Title, QStringLiteral("同じ"));
        label.SetTexts(label.Texts());
        QVERIFY(text.isEmpty());
        QVERIFY(!label.IsModified());
        QVERIFY(!label.CanUndoTexts());
    }

    void anImportIsOneStep()
    {
        LabelDocument label;
        label.SetTexts(Album(QStringLiteral("一枚目"), QStringLiteral("01 a\r\n02 b")));
        label.SetText(Field_SubTitle, QStringLiteral("副題"));   // typed: the first import is done
        // The state the undo has to restore is the first album with the typed sub title, not the
        // first album as it was imported.
        const LabelTexts before = label.Texts();
        QVERIFY(!label.CanUndoTexts());
        QSignalSpy text(&label, &LabelDocument::TextChanged);
        // Both albums have the same time, source and artist, so those three fields raise no
        // signal.
        label.SetTexts(Album(QStringLiteral("二枚目"), QStringLiteral("01 c")));
        // Title and Contents 1 changed; the Sub title the second album has none of went too.
        QCOMPARE(text.size(), 3);
        QVERIFY(label.CanUndoTexts());
        label.UndoTexts();
        for (int i = 0; i < LabelFieldCount; ++i)
            QCOMPARE(label.Text(i), before[i]);
        QVERIFY(!label.CanUndoTexts());
        label.UndoTexts();   // nothing left to take back
        QCOMPARE(label.Text(Field_Title), QStringLiteral("一枚目"));
    }

    // An import that brings a cover: the texts and the picture go back together.
    void anImportsPictureIsPartOfItsStep_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("pictureLater");
        QTest::addColumn<QByteArray>("afterUndo");
        QTest::newRow("no picture before, undo takes the cover away") << QByteArray() << false << QByteArray();
        QTest::newRow("a picture before comes back") << QByteArray("old") << false << QByteArray("old");
        QTest::newRow("a picture chosen after the import stays") << QByteArray("old") << true << QByteArray("chosen");
    }
    void anImportsPictureIsPartOfItsStep()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, pictureLater);
        QFETCH(QByteArray, afterUndo);
        LabelDocument label;
        label.SetPicture(before);
        const LabelTexts texts = label.Texts();
        label.SetTexts(Album(QStringLiteral("一枚目"), QStringLiteral("01 a")), QByteArray("cover"));
        QCOMPARE(label.Picture(), QByteArray("cover"));
        QVERIFY(label.CanUndoTexts());
        // A picture chosen later ends only the picture's share of the step: UndoTexts still puts
        // the title back, as checked below, but leaves "chosen" in place.
        if (pictureLater)
            label.SetPicture(QByteArray("chosen"));
        label.UndoTexts();
        QCOMPARE(label.Picture(), afterUndo);
        QCOMPARE(label.Texts()[Field_Title], texts[Field_Title]);
        // A later import of texts alone never brings back a picture of an earlier one.
        label.SetTexts(Album(QStringLiteral("二枚目"), QString()), QByteArray("cover2"));
        // This import brings no cover, so undoing it has to leave cover2 and not go back to the
        // picture that was there before cover2.
        label.SetTexts(Album(QStringLiteral("三枚目"), QString()));
        label.UndoTexts();
        QCOMPARE(label.Picture(), QByteArray("cover2"));
    }

    // The same cover again with the same texts is no step.
    void anImportOfTheSamePictureAndTextsIsNoStep()
    {
        LabelDocument label;
        label.SetTexts(Album(QStringLiteral("一枚目"), QString()), QByteArray("cover"));
        // Typing drops the step of the first import, so a step found below could only come from
        // the repeated import.
        label.SetText(Field_SubTitle, QStringLiteral("副題"));
        label.SetModified(false);
        label.SetTexts(label.Texts(), QByteArray("cover"));
        QVERIFY(!label.CanUndoTexts());
        QVERIFY(!label.IsModified());
        // Only the picture differs: still one step.
        label.SetTexts(label.Texts(), QByteArray("other"));
        QVERIFY(label.CanUndoTexts());
        label.UndoTexts();
        QCOMPARE(label.Picture(), QByteArray("cover"));
    }

    // Each row is one way to leave the import behind. An undo after it would overwrite what was
    // typed or put an old label's texts into another label.
    void typingOrAnotherLabelEndsTheImportsUndo_data()
    {
        QTest::addColumn<Change>("after");
        QTest::newRow("a text typed") << Change([](LabelDocument& d) { d.SetText(Field_Time, QStringLiteral("1:00")); });
        QTest::newRow("another label's texts") << Change([](LabelDocument& d) { d.ReplaceTexts(LabelTexts{}); });
        QTest::newRow("a new label") << Change([](LabelDocument& d) { d.Renew(LabelStyle{}); });
    }
    void typingOrAnotherLabelEndsTheImportsUndo()
    {
        QFETCH(Change, after);
        LabelDocument label;
        label.SetTexts(Album(QStringLiteral("一枚目"), QString()));
        QVERIFY(label.CanUndoTexts());
        after(label);
        QVERIFY(!label.CanUndoTexts());
    }

    // New: style 1's copy, no path, the new label's texts with the Artist kept, saved.
    void renewMakesTheNewLabel()
    {
        LabelDocument label;
        label.SetTexts(Album(QStringLiteral("古い"), QStringLiteral("x")));
        label.SetPath(QStringLiteral("/home/a/old.KVT"));
        label.SetPicture(QByteArray("\xFF\xD8\xFF", 3));
        // The label has a path, a picture and an album's texts by now, so the checks below see
        // values that had to change, apart from the source and the artist, which the album already
        // held. Renew brings the caption up to date itself; no UpdateCaption is called here.
        label.Renew(NamedStyle(QStringLiteral("一番")));
        QCOMPARE(label.Style().Name, QStringLiteral("一番"));
        QCOMPARE(label.Path(), QString());
        QCOMPARE(label.Text(Field_Title), QString());
        QCOMPARE(label.Text(Field_Time), QStringLiteral("74:00"));
        QCOMPARE(label.Text(Field_Source), QStringLiteral("CD"));
        QCOMPARE(label.Text(Field_Artist), QStringLiteral("山田花子"));
        QCOMPARE(label.Text(Field_Contents1), QString());
        QVERIFY(label.Picture().isEmpty());
        QVERIFY(!label.IsModified());
        QCOMPARE(label.Caption(), QStringLiteral("Kovrina[新規]"));
    }

    // The caption shows the path as the last UpdateCaption saw it, not as it is now.
    void captionFollowsThePathOnlyWhenAsked()
    {
        LabelDocument label;
        label.SetPath(QStringLiteral("/home/a/disc01.kvt"));
        QCOMPARE(label.Caption(), QStringLiteral("新規"));
        label.UpdateCaption();
        // The caption takes the file name without its folder and keeps the extension as written.
        QCOMPARE(label.Caption(), QStringLiteral("Kovrina[disc01.kvt]"));
        label.SetPath(QStringLiteral("/home/a/disc02.KVT"));
        QCOMPARE(label.Caption(), QStringLiteral("Kovrina[disc01.kvt]"));
    }

    void resetProgramStateResetsTheOpenLabel()
    {
        CurrentLabel().SetText(Field_Title, QStringLiteral("残り"));
        CurrentLabel().SetStyle(NamedStyle(QStringLiteral("残り")));
        CurrentLabel().SetPath(QStringLiteral("/x.KVT"));
        CurrentLabel().UpdateCaption();
        // The flag is cleared so that the last check shows what ResetProgramState did, not what
        // the setters above left behind.
        CurrentLabel().SetModified(false);
        ResetProgramState();
        QCOMPARE(CurrentLabel().Text(Field_Title), QString());
        QCOMPARE(CurrentLabel().Text(Field_Time), QStringLiteral("74:59"));
        QCOMPARE(CurrentLabel().Style().Name, QString());
        QCOMPARE(CurrentLabel().Path(), QString());
        QCOMPARE(CurrentLabel().Caption(), QStringLiteral("新規"));
        QVERIFY(CurrentLabel().IsModified());
    }
};

QTEST_MAIN(TestLabelDocument)
#include "test_labeldocument.moc"
