#pragma once
// The properties of the selected element and of the style: mask, coordinates in millimetres
// with the twips beside them, sizes, switches, the text with its placeholders, the text box.
// A value the renderer would refuse is not taken; the renderer's own message says why.
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class StyleEditModel;
struct LabelStyle;

class EditorPanel : public QWidget {
    Q_OBJECT
public:
    EditorPanel(StyleEditModel& model, QWidget* parent = nullptr);

    // Takes what the model holds now into the controls.
    void Refresh();

private:
    struct Coordinate {
        int Value = 0;
        QDoubleSpinBox* Mm = nullptr;
        QLabel* Twips = nullptr;
        QLabel* Name = nullptr;
    };
    void BuildStyleBox(QFormLayout* form);
    void BuildElementBox(QFormLayout* form);
    void Set(int value, const QString& text);
    void SetStyleKey(const std::function<void(LabelStyle&)>& change, const QString& what);
    void Refuse(const QString& why);
    int Current() const;

    StyleEditModel& model_;
    bool refreshing_ = false;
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
};
