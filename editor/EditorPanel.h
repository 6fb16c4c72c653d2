#pragma once
// The properties of the selected element and of the style: mask, coordinates in millimetres
// with the twips beside them, sizes, switches, the text with its placeholders, the text box.
// A value the renderer would refuse is not taken; the renderer's own message says why.
#include <QWidget>
#include <functional>

class QAbstractSpinBox;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class ElementLooks;
class StyleEditModel;
struct LabelStyle;

class EditorPanel : public QWidget {
    Q_OBJECT
public:
    EditorPanel(StyleEditModel& model, QWidget* parent = nullptr);

    // Takes what the model holds now into the controls; a field typed in and not yet applied
    // goes back to the model's value.
    void Refresh();
    // Applies the field typed in and not yet applied, as leaving it would. False when its value
    // was refused (the user has been told why, and the field shows the model's value again).
    bool Commit();
    // True while a field holds a typed value that is not yet applied.
    bool Pending() const;

signals:
    // Pending() changed.
    void PendingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Coordinate {
        int Value = 0;
        QDoubleSpinBox* Mm = nullptr;
        QLabel* Twips = nullptr;
        QLabel* Name = nullptr;
    };
    void BuildStyleBox(QFormLayout* form);
    void BuildElementBox(QFormLayout* form);
    void Set(int value, const QString& text, int gesture = 0);
    void SetStyleKey(const std::function<void(LabelStyle&)>& change, const QString& what);
    void Refuse(const QString& why);
    int Current() const;
    void Track(QLineEdit* edit, const std::function<void()>& apply);
    void Track(QAbstractSpinBox* box);
    void SetPending(QWidget* field, const std::function<void()>& apply);

    StyleEditModel& model_;
    bool refreshing_ = false;
    // The field typed in since it was last applied, and how to apply it. Typing needs the
    // focus, so there is at most one: leaving a field applies it.
    QWidget* pending_ = nullptr;
    std::function<void()> applyPending_;
    int refusals_ = 0;
    // Typing in the text of one element is one step to undo, until the focus or the element
    // changes.
    int textGesture_ = 0;
    int textElement_ = -1;
    QLineEdit* Name_ = nullptr;
    QLineEdit* Comment_ = nullptr;
    QLineEdit* FontName_ = nullptr;
    QDoubleSpinBox* FontSize_ = nullptr;
    QCheckBox* FontBold_ = nullptr;
    QCheckBox* FontItalic_ = nullptr;
    QLabel* Kind_ = nullptr;
    QCheckBox* Plain_ = nullptr;
    QCheckBox* Sticker_ = nullptr;
    QList<Coordinate> Coordinates_;
    QSpinBox* Start_ = nullptr;
    QSpinBox* End_ = nullptr;
    QSpinBox* Pitch_ = nullptr;
    QDoubleSpinBox* Size_ = nullptr;
    QComboBox* Bold_ = nullptr;
    QComboBox* Italic_ = nullptr;
    QPlainTextEdit* Text_ = nullptr;
    QDoubleSpinBox* BoxWidth_ = nullptr;
    QDoubleSpinBox* BoxHeight_ = nullptr;
    QList<QWidget*> ElementRows_;
    ElementLooks* Looks_ = nullptr;
};
