#include "app/MenuSelectionKeeper.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

QLineEdit* LineEditOf(QObject* field)
{
    if (auto* box = qobject_cast<QComboBox*>(field))
        return box->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

}  // namespace

void MenuSelectionKeeper::Watch(QWidget* field)
{
    // A combo box hands its focus events to its line edit directly, past any filter of the
    // line edit's own: the box itself is watched.
    field->installEventFilter(this);
}

bool MenuSelectionKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusOut && event->type() != QEvent::FocusIn)
        return false;
    if (static_cast<QFocusEvent*>(event)->reason() != Qt::MenuBarFocusReason)
        return false;
    QLineEdit* edit = LineEditOf(watched);
    if (!edit)
        return false;
    if (event->type() == QEvent::FocusOut) {
        edit_ = edit;
        start_ = edit->selectionStart();
        length_ = edit->selectionLength();
        cursor_ = edit->cursorPosition();
    } else if (edit == edit_) {
        // The cursor stands where it stood: at the end of the selection the person made,
        // whichever way it was made.
        if (start_ >= 0 && length_ > 0) {
            if (cursor_ == start_)
                edit->setSelection(start_ + length_, -length_);
            else
                edit->setSelection(start_, length_);
        }
        edit_ = nullptr;
    }
    return false;
}
