/*
 * Holds the style being edited and turns every change to it into a step of the undo stack. An
 * editing method builds a changed copy and leaves the live style alone; Push wraps the copy in a
 * StyleStep, and the stack runs that step at once, which brings the copy in through Apply. Undo
 * and redo take the same way, so style and selection change together and one Changed signal
 * follows. Methods that add, remove or reorder elements also pass through WithElements, which
 * renumbers the selection.
 */
#include "editor/StyleEditModel.h"

#include "core/DrawLabel.h"
#include "styles/StyleWriter.h"

#include <QUndoCommand>
#include <algorithm>

// One change: the whole style before and after it. Strings are shared between the copies, so
// a step costs little more than the array of elements.
class StyleStep : public QUndoCommand {
public:
    StyleStep(StyleEditModel& model, std::unique_ptr<LabelStyle> before, std::unique_ptr<LabelStyle> after,
              QList<int> selectionBefore, QList<int> selectionAfter, const QString& what, int gesture)
        : QUndoCommand(what), model_(model), before_(std::move(before)), after_(std::move(after)),
          selectionBefore_(std::move(selectionBefore)), selectionAfter_(std::move(selectionAfter)), gesture_(gesture)
    {
    }
    void undo() override { model_.Apply(*before_, selectionBefore_); }
    void redo() override { model_.Apply(*after_, selectionAfter_); }
    // Qt never merges a step whose id is -1, so a change with gesture 0 stays a step of its own.
    // All other gestures share the id 1, and mergeWith tells them apart.
    int id() const override { return gesture_ == 0 ? -1 : 1; }
    // Called on the older step after the newer one has already run. Only the after side is taken
    // over; before_ stays, so undoing a merged drag goes back to where the drag began. Qt does not
    // try to merge when the stack stands at its clean state, so a save in the middle of a gesture
    // begins a new step.
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* step = static_cast<const StyleStep*>(other);
        if (step->gesture_ != gesture_)
            return false;
        *after_ = *step->after_;
        selectionAfter_ = step->selectionAfter_;
        return true;
    }

private:
    StyleEditModel& model_;
    std::unique_ptr<LabelStyle> before_;
    std::unique_ptr<LabelStyle> after_;
    QList<int> selectionBefore_;
    QList<int> selectionAfter_;
    int gesture_;
};

StyleEditModel::StyleEditModel(const LabelStyle& style, QObject* parent)
    : QObject(parent), style_(std::make_unique<LabelStyle>(style))
{
}

StyleEditModel::~StyleEditModel()
{
    // The steps point back at the model: they go first.
    undo_.clear();
}

// Numbers out of range and duplicates are dropped, so the other methods can index elements by the
// selection without checking again. The order given is kept.
void StyleEditModel::Select(const QList<int>& elements)
{
    selection_.clear();
    for (int i : elements)
        if (i >= 0 && i < Count() && !selection_.contains(i))
            selection_.append(i);
    emit Changed();
}

void StyleEditModel::Toggle(int element)
{
    // Works on a copy and goes through Select, so a number out of range is dropped there.
    QList<int> s = selection_;
    if (s.contains(element))
        s.removeAll(element);
    else
        s.append(element);
    Select(s);
}

int StyleEditModel::ElementAt(QPointF point, double slack, const QHash<int, QRectF>& drawn) const
{
    // Later elements are drawn over earlier ones.
    for (int i = Count() - 1; i >= 0; --i) {
        // A rectangle known from drawing, widened by slack on each side, takes the place of the
        // geometric test.
        const auto it = drawn.constFind(i);
        if (it != drawn.constEnd() ? it->adjusted(-slack, -slack, slack, slack).contains(point)
                                   : HitsElement(Element(i), style_->Font, point, slack))
            return i;
    }
    return -1;
}

QList<int> StyleEditModel::ElementsWithin(const QRectF& band, const QHash<int, QRectF>& drawn) const
{
    QList<int> found;
    for (int i = 0; i < Count(); ++i) {
        const QRectF r = drawn.value(i, ElementBounds(Element(i), style_->Font));
        // Tests two corners instead of the rectangle, because QRectF's test for a contained
        // rectangle fails for one without width or height, such as a level line can have. An
        // element that only crosses the band is not found.
        if (band.contains(r.topLeft()) && band.contains(r.bottomRight()))
            found.append(i);
    }
    return found;
}

// The selection is taken unfiltered, as it was stored together with this very style. Both are set
// before the signal, so a listener never sees one without the other.
void StyleEditModel::Apply(const LabelStyle& style, const QList<int>& selection)
{
    *style_ = style;
    selection_ = selection;
    emit Changed();
}

void StyleEditModel::Push(std::unique_ptr<LabelStyle> after, QList<int> selection, const QString& what, int gesture)
{
    // The step takes its before copy from the live style, so callers must not have touched that
    // style. The stack owns the step and calls redo() inside push.
    undo_.push(new StyleStep(*this, std::make_unique<LabelStyle>(*style_), std::move(after), selection_,
                             std::move(selection), what, gesture));
}

QList<StyleElement> StyleEditModel::Elements() const
{
    QList<StyleElement> list;
    for (int i = 0; i < Count(); ++i)
        list.append(Element(i));
    return list;
}

std::unique_ptr<LabelStyle> StyleEditModel::WithElements(QList<StyleElement> elements, QList<int>& selection) const
{
    // Pictures stand after every line, box, circle and text: a reader that knows only those
    // stops at the first picture, and the renderer ends the list at a drawing after one. The
    // order within each kind stays, and so does the choice.
    QList<int> order;
    // The first pass takes everything but pictures, the second the pictures. With a box, a picture
    // and a text, order becomes 0, 2, 1.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < elements.size(); ++i)
            if (IsPictureKind(elements[i].Kind) == (pass == 1))
                order.append(i);
    QList<StyleElement> arranged;
    for (int i : order)
        arranged.append(elements[i]);
    // order lists old numbers by new place, so the place where an old number is found is its new
    // number: in that example a chosen picture goes from 1 to 2.
    for (int& chosen : selection)
        chosen = static_cast<int>(order.indexOf(chosen));
    elements = arranged;
    auto style = std::make_unique<LabelStyle>(*style_);
    // Slots past the new end keep their old contents, and the end mark hides them: going from 5
    // elements to 3 writes slots 0 to 2 and marks slot 3. The list must not exceed MaxElements;
    // Add and DuplicateSelection check that beforehand.
    for (int i = 0; i < elements.size(); ++i)
        style->Elements[static_cast<std::size_t>(i)] = elements[i];
    // The list ends at the first element of no kind.
    if (elements.size() < MaxElements)
        style->Elements[static_cast<std::size_t>(elements.size())].Kind = Kind_None;
    return style;
}

void StyleEditModel::MoveSelection(int dx, int dy, int gesture)
{
    // A move by nothing makes no step, so it does not mark the style as modified.
    if (selection_.isEmpty() || (dx == 0 && dy == 0))
        return;
    // Each move starts from the live style, which holds the earlier moves of the same gesture. Two
    // moves by 10 merge into one step of 20.
    auto after = std::make_unique<LabelStyle>(*style_);
    for (int i : selection_)
        after->Elements[static_cast<std::size_t>(i)] = MovedElement(Element(i), dx, dy);
    Push(std::move(after), selection_, tr("移動"), gesture);
}

void StyleEditModel::DragGrip(int element, Grip grip, QPoint to, int gesture)
{
    if (element < 0 || element >= Count())
        return;
    auto after = std::make_unique<LabelStyle>(*style_);
    after->Elements[static_cast<std::size_t>(element)] = GrippedElement(Element(element), grip, to);
    Push(std::move(after), {element}, tr("大きさの変更"), gesture);
}

bool StyleEditModel::Add(ElementKind kind, QPoint at)
{
    if (Count() >= MaxElements)
        return false;
    const QString x = QString::number(at.x());
    const QString y = QString::number(at.y());
    StyleElement e;
    e.Kind = kind;
    QStringList values;
    switch (kind) {
    case Kind_LIN:
        values = {"3", x, y, QString::number(at.x() + 1000), y};
        break;
    case Kind_BOX:
        values = {"3", x, y, QString::number(at.x() + 1000), QString::number(at.y() + 600)};
        break;
    case Kind_CIR:
        values = {"3", x, y, "300", "0", "360"};
        break;
    case Kind_TEX:
        values = {"3", x, y, "-1", "0", "0", "0", tr("テキスト"), ""};
        break;
    // At 1440 twips to the inch, 25 / 25.4 * 1440 gives 1417.3, hence 1417.
    case Kind_PIC:
        // 25 mm square, filled by the label's own picture.
        values = {"3", x, y, QString::number(at.x() + 1417), QString::number(at.y() + 1417), "0", "0", "0", ""};
        break;
    default:
        return false;
    }
    for (int i = 0; i < values.size(); ++i)
        e.Values[static_cast<std::size_t>(i)] = values[i];
    QList<StyleElement> list = Elements();
    list.append(e);
    // The number before arranging; WithElements corrects it. A text added to a line and a picture
    // is 2 here and ends as 1, in front of the picture in the list.
    QList<int> added{static_cast<int>(list.size()) - 1};
    auto after = WithElements(list, added);
    Push(std::move(after), added, tr("追加"), 0);
    return true;
}

void StyleEditModel::DeleteSelection()
{
    if (selection_.isEmpty())
        return;
    QList<StyleElement> list;
    for (int i = 0; i < Count(); ++i)
        if (!selection_.contains(i))
            list.append(Element(i));
    // Nothing stays chosen, but the step remembers the old selection, so undo brings back the
    // elements still chosen.
    QList<int> none;
    auto after = WithElements(list, none);
    Push(std::move(after), none, tr("削除"), 0);
}

bool StyleEditModel::DuplicateSelection()
{
    // All or nothing: when the copies do not all fit, none is made.
    if (selection_.isEmpty() || Count() + selection_.size() > MaxElements)
        return false;
    QList<StyleElement> list = Elements();
    QList<int> copies;
    QList<int> order = selection_;
    // The selection is in the order of choosing. Sorting keeps the copies stacked like their
    // originals: 4 chosen before 1 still gives the copy of 1 first.
    std::sort(order.begin(), order.end());
    // The copies go on top, a little down and to the right, so that they can be seen.
    for (int i : order) {
        copies.append(static_cast<int>(list.size()));
        list.append(MovedElement(Element(i), 100, 100));
    }
    auto after = WithElements(list, copies);
    Push(std::move(after), copies, tr("複製"), 0);
    return true;
}

void StyleEditModel::BringToFront()
{
    MoveSelectionToEnd(true, tr("最前面へ"));
}

void StyleEditModel::SendToBack()
{
    MoveSelectionToEnd(false, tr("最背面へ"));
}

// The chosen elements, in their order, after (front) or before all the others; they stay chosen.
void StyleEditModel::MoveSelectionToEnd(bool front, const QString& command)
{
    if (selection_.isEmpty())
        return;
    QList<StyleElement> rest, chosen;
    for (int i = 0; i < Count(); ++i)
        (selection_.contains(i) ? chosen : rest).append(Element(i));
    // With five elements and 1 and 3 chosen, rest holds three, so to the front they become 3 and
    // 4, to the back 0 and 1. WithElements still puts pictures last, so a text brought to the
    // front stays below them.
    const int first = front ? static_cast<int>(rest.size()) : 0;
    QList<int> now;
    for (int i = 0; i < chosen.size(); ++i)
        now.append(first + i);
    auto after = WithElements(front ? rest + chosen : chosen + rest, now);
    Push(std::move(after), now, command, 0);
}

QString StyleEditModel::DrawRefusal(const LabelStyle& style)
{
    const LabelTexts texts;
    // A trial drawing in both modes, since a style must draw in each; the first failure gives the
    // message.
    for (PrintMode mode : {Mode_PlainPaper, Mode_Sticker}) {
        NullSurface surface;
        const DrawResult result = DrawLabel(texts, surface, 1.0f, 0, 0, style, mode);
        if (!result.Ok)
            return DrawFailureMessage(result);
    }
    return QString();
}

bool StyleEditModel::SetValue(int element, int value, const QString& text, QString* refusal, int gesture)
{
    if (element < 0 || element >= Count() || value < 0 || value >= StoredValueCount)
        return false;
    // An unchanged text counts as success without a check or a step.
    if (Element(element).Values[static_cast<std::size_t>(value)] == text)
        return true;
    auto after = std::make_unique<LabelStyle>(*style_);
    after->Elements[static_cast<std::size_t>(element)].Values[static_cast<std::size_t>(value)] = text;
    // The text is checked by itself first, and the trial drawing runs only if it passes. Both look
    // at the copy, so a refusal leaves style and undo stack as they were.
    QString why = ValueProblem(text);
    if (why.isEmpty())
        why = DrawRefusal(*after);
    if (!why.isEmpty()) {
        if (refusal)
            *refusal = why;
        return false;
    }
    Push(std::move(after), selection_, tr("値の変更"), gesture);
    return true;
}

bool StyleEditModel::SetStyle(const LabelStyle& changed, const QString& what, QString* refusal)
{
    // A dialog closed without a change, a name left as it was: no step to undo.
    if (SameStoredStyle(changed, *style_))
        return true;
    const QString why = DrawRefusal(changed);
    if (!why.isEmpty()) {
        if (refusal)
            *refusal = why;
        return false;
    }
    Push(std::make_unique<LabelStyle>(changed), selection_, what, 0);
    return true;
}
