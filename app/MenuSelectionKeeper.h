#pragma once
// Keeps a one-line field's selection while the keyboard is in the menu bar.
#include <QObject>
#include <QPointer>

class QLineEdit;

// Alt and an access key take the keyboard focus into the menu bar, and a line edit that loses
// the focus for that reason drops its selection. The Edit menu's Cut, Copy and Delete then reach
// a field with nothing selected: Delete took the character after the cursor instead of the text
// the person had selected. The keeper notes the selection as the focus leaves for the menu bar
// and puts it back as the focus returns, before the command's keystroke arrives.
class MenuSelectionKeeper : public QObject {
public:
    explicit MenuSelectionKeeper(QObject* parent) : QObject(parent) {}
    // A QLineEdit, or a QComboBox whose line edit is kept.
    void Watch(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLineEdit> edit_;
    int start_ = -1;
    int length_ = 0;
    int cursor_ = 0;
};
