#pragma once
// The rows of the properties that say how the selected element looks rather than where it
// stands: its colours (through the platform's colour dialog), a text box's flow, and a
// picture's fit, alignment and source. Each change is one step to undo.
#include "core/DrawingSurface.h"

#include <QList>
#include <QObject>
#include <functional>
#include <optional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class StyleEditModel;
struct StyleElement;

class QWidget;

// Its rows go into the properties' form, among the others; its fields belong to owner.
class ElementLooks : public QObject {
    Q_OBJECT
public:
    ElementLooks(StyleEditModel& model, QFormLayout* form, QWidget* owner);

    void Refresh();
    // The picture's file name typed and not yet applied, applied as leaving the field would.
    // False when it was refused.
    bool Commit();
    bool Pending() const { return pending_; }

signals:
    void PendingChanged();

private:
    struct ColourRow {
        QPushButton* Choose = nullptr;
        QPushButton* Clear = nullptr;
        QLabel* Name = nullptr;
    };
    ColourRow AddColourRow(QFormLayout* form, const QString& objectName, bool fill);
    void ChooseColour(bool fill);
    void ClearColour(bool fill);
    void SetColour(bool fill, std::optional<Rgb> colour);
    void ChoosePictureFile();
    void ApplySource();
    void SetFlow();
    bool Set(int value, const QString& text);
    void SetPending(bool on);
    int Current() const;

    StyleEditModel& model_;
    QWidget* owner_;
    bool refreshing_ = false;
    bool pending_ = false;
    int refusals_ = 0;
    ColourRow Line_;
    ColourRow Fill_;
    QComboBox* Flow_ = nullptr;
    QLabel* FlowName_ = nullptr;
    QComboBox* Fit_ = nullptr;
    QComboBox* AlignX_ = nullptr;
    QComboBox* AlignY_ = nullptr;
    QLineEdit* Source_ = nullptr;
    QPushButton* ChooseSource_ = nullptr;
    QList<QWidget*> PictureRows_;
};
