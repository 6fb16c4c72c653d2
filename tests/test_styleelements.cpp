// The elements of a style behave as an array of 256 elements: what was written is read back,
// everything else is an empty element, and copies and assignments are whole values.
#include "core/LabelModel.h"

#include <QtTest>

namespace {

// The element i as a text, the same for a const and a writable look at it.
QString Shown(const StyleElement& e)
{
    // The kind comes first as a number, then a bar before each value, so an empty value still
    // leaves its bar and a text in the wrong place shows up.
    QString text = QString::number(e.Kind);
    for (const QString& v : e.Values)
        text += u'|' + v;
    return text;
}

void Write(StyleElements& elements, int i, const QString& text)
{
    // The writable look is what makes this element a filled one; the other values stay as they
    // were. Kind_TEX shows as 4, so "x" written here reads "4||||||||x|||".
    StyleElement& e = elements[static_cast<std::size_t>(i)];
    e.Kind = Kind_TEX;
    e.Values[7] = text;
}

// The first element where the two differ, or -1.
int FirstDifference(const StyleElements& a, const StyleElements& b)
{
    // Both parameters are const, so comparing goes through the reading operator and cannot create
    // or change an element.
    for (int i = 0; i < MaxElements; ++i)
        if (Shown(a[static_cast<std::size_t>(i)]) != Shown(b[static_cast<std::size_t>(i)]))
            return i;
    return -1;
}

const QString Empty = QStringLiteral("0|||||||||||");

}  // namespace

class TestStyleElements : public QObject {
    Q_OBJECT
private slots:
    void unwrittenElementsReadEmpty();
    void copyIsAValue();
    void assignment_data();
    void assignment();
    void referenceSurvivesAssignment();
    void walkVisitsAllInOrder();
};

void TestStyleElements::unwrittenElementsReadEmpty()
{
    LabelStyle style;
    // Element 200 lies far from the start, so the unwritten elements on both sides of it are
    // checked.
    Write(style.Elements, 200, QStringLiteral("x"));
    const LabelStyle& seen = style;
    for (int i = 0; i < MaxElements; ++i) {
        const QString expected = i == 200 ? QStringLiteral("4||||||||x|||") : Empty;
        // The const look comes before the writable one, so it sees index i before a writable
        // access has touched it.
        QCOMPARE(Shown(seen.Elements[static_cast<std::size_t>(i)]), expected);
        QCOMPARE(Shown(style.Elements[static_cast<std::size_t>(i)]), expected);
    }
    // Element 200 is filled, yet the count is 0 because element 0 is empty.
    QCOMPARE(style.ElementCount(), 0);
}

void TestStyleElements::copyIsAValue()
{
    LabelStyle source;
    for (int i : {0, 1, 17, 40, 255})
        Write(source.Elements, i, QString::number(i));
    LabelStyle copy = source;
    QCOMPARE(FirstDifference(copy.Elements, source.Elements), -1);
    // Element 17 is filled in both styles and 100 in neither, so overwriting the one and adding
    // the other would each reveal storage shared with the source.
    Write(copy.Elements, 17, QStringLiteral("changed"));
    Write(copy.Elements, 100, QStringLiteral("new"));
    QCOMPARE(Shown(source.Elements[17]), QStringLiteral("4||||||||17|||"));
    QCOMPARE(Shown(source.Elements[100]), Empty);
    // Elements 0 and 1 are filled and 2 is empty, so 17, 40 and 255 do not count.
    QCOMPARE(source.ElementCount(), 2);
}

// Assigning a style with fewer elements, or elements in other places, leaves nothing of what
// the target held before.
void TestStyleElements::assignment_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("source");
    QTest::addColumn<bool>("move");
    QTest::newRow("longer list replaced by a shorter one") << QList<int>{0, 1, 2, 30, 31, 32, 255} << QList<int>{0, 1}
                                                           << false;
    QTest::newRow("empty target gets every run") << QList<int>{} << QList<int>{0, 16, 130, 255} << false;
    QTest::newRow("empty source empties the target") << QList<int>{3, 99} << QList<int>{} << false;
    QTest::newRow("moved: longer replaced by shorter") << QList<int>{0, 1, 2, 30, 255} << QList<int>{0, 1} << true;
    QTest::newRow("moved: into runs the target lacks") << QList<int>{5} << QList<int>{0, 64, 200} << true;
}

void TestStyleElements::assignment()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, source);
    QFETCH(bool, move);
    LabelStyle target;
    // The prefixes "old" and "new" tell a leftover from a copied element even where both lists
    // name the same index.
    for (int i : before)
        Write(target.Elements, i, QStringLiteral("old %1").arg(i));
    LabelStyle from;
    for (int i : source)
        Write(from.Elements, i, QStringLiteral("new %1").arg(i));
    // Taken before the assignment, because a moved-from style can no longer serve as the measure.
    const LabelStyle expected = from;
    if (move)
        target = std::move(from);
    else
        target = from;
    QCOMPARE(FirstDifference(target.Elements, expected.Elements), -1);
    if (!move)
        QCOMPARE(FirstDifference(from.Elements, expected.Elements), -1);
}

void TestStyleElements::referenceSurvivesAssignment()
{
    LabelStyle target;
    Write(target.Elements, 3, QStringLiteral("old"));
    // The reference is bound before the assignments, which must therefore write into the element
    // in place instead of replacing its storage.
    const StyleElement& kept = target.Elements[3];
    LabelStyle from;
    Write(from.Elements, 3, QStringLiteral("new"));
    target = from;
    QCOMPARE(kept.Values[7], QStringLiteral("new"));
    // The empty source has no element 3, yet the target's must be cleared where it stands.
    target = LabelStyle{};
    QCOMPARE(Shown(kept), Empty);
}

void TestStyleElements::walkVisitsAllInOrder()
{
    LabelStyle style;
    int n = 0;
    // The writable walk numbers the elements 0 to 255, and the const walk below must meet the same
    // numbers in the same order.
    for (StyleElement& e : style.Elements)
        e.Values[1] = QString::number(n++);
    QCOMPARE(n, MaxElements);
    n = 0;
    const LabelStyle& seen = style;
    for (const StyleElement& e : seen.Elements)
        QCOMPARE(e.Values[1], QString::number(n++));
    QCOMPARE(n, MaxElements);
}

QTEST_APPLESS_MAIN(TestStyleElements)
#include "test_styleelements.moc"
