#pragma once
// The style being edited: its elements, the selection, and every change as a step that can be
// undone. Windowless, so that moves, resizes, adds, deletes, undo and redo are tested alone.
#include "core/LabelModel.h"
#include "editor/ElementGeometry.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QUndoStack>
#include <memory>

class StyleEditModel : public QObject {
    Q_OBJECT
public:
    explicit StyleEditModel(const LabelStyle& style, QObject* parent = nullptr);
    ~StyleEditModel() override;

    const LabelStyle& Style() const { return *style_; }
    // Pictures included: they stand after the other elements.
    int Count() const { return style_->ElementCountWithPictures(); }
    const StyleElement& Element(int i) const { return style_->Elements[static_cast<std::size_t>(i)]; }
    QUndoStack& Undo() { return undo_; }
    // True when there are changes since the last save (or since it was opened).
    bool Modified() const { return !undo_.isClean(); }
    void MarkSaved() { undo_.setClean(); }

    const QList<int>& Selection() const { return selection_; }
    void Select(const QList<int>& elements);
    void Toggle(int element);
    // The topmost element under the point (twips), or -1. drawn: the rectangles texts were
    // really drawn in, where the canvas knows them better than the values tell.
    int ElementAt(QPointF point, double slack, const QHash<int, QRectF>& drawn = {}) const;
    // Every element whose rectangle lies within the band.
    QList<int> ElementsWithin(const QRectF& band, const QHash<int, QRectF>& drawn = {}) const;

    // Each of these is one step of the undo stack. Steps with the same non-zero gesture merge,
    // so that one drag is undone at once.
    void MoveSelection(int dx, int dy, int gesture = 0);
    // A gesture number that no other gesture of this model has had.
    int NewGesture() { return ++gestures_; }
    void DragGrip(int element, Grip grip, QPoint to, int gesture);
    // False when the style holds 256 elements already.
    bool Add(ElementKind kind, QPoint at);
    void DeleteSelection();
    bool DuplicateSelection();
    void BringToFront();
    void SendToBack();
    // A value typed into the panel, or the style's own keys. Refused, with the renderer's own
    // message, when the style could then no longer be drawn.
    // Values set with the same non-zero gesture are one step, as a drag is.
    bool SetValue(int element, int value, const QString& text, QString* refusal, int gesture = 0);
    bool SetStyle(const LabelStyle& changed, const QString& what, QString* refusal);

    // Why the renderer would refuse the style, or empty when it draws on paper and sticker.
    static QString DrawRefusal(const LabelStyle& style);

signals:
    void Changed();

private:
    friend class StyleStep;
    void Apply(const LabelStyle& style, const QList<int>& selection);
    void Push(std::unique_ptr<LabelStyle> after, QList<int> selection, const QString& what, int gesture);
    void MoveSelectionToEnd(bool front, const QString& command);
    QList<StyleElement> Elements() const;
    // The style with these elements, pictures moved behind the rest; selection follows them.
    std::unique_ptr<LabelStyle> WithElements(QList<StyleElement> elements, QList<int>& selection) const;

    std::unique_ptr<LabelStyle> style_;
    QList<int> selection_;
    QUndoStack undo_;
    int gestures_ = 1000;
};
