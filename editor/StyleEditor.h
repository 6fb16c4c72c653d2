#pragma once
// The style editor's window: the canvas, the properties, and the commands that add, arrange,
// undo, save, rename and delete. Every message goes through the platform layer.
#include "core/LabelModel.h"

#include <QMainWindow>

class EditorCanvas;
class EditorPanel;
class LabelDocument;
class QComboBox;
class StyleEditModel;

class StyleEditor : public QMainWindow {
    Q_OBJECT
public:
    // index: the library style edited (1-based), or 0 for a new style, which is added on save.
    // The canvas shows the label's texts (samples where a text is empty) as they change.
    StyleEditor(const LabelStyle& style, int index, const LabelDocument& label, QWidget* parent = nullptr);
    ~StyleEditor() override;

    StyleEditModel& Model() { return *model_; }
    // Where the style stands in the library: it follows the library's changes, so that a
    // style deleted above it moves it up and one deleted elsewhere makes it a new style.
    int Index() const { return index_; }

    bool Save();
    bool Rename(const QString& name);
    bool DeleteStyle();
    // True when the window may close: nothing unsaved, or the user chose to save or drop it.
    // A field typed in and not yet applied is applied first.
    bool ConfirmClose();
    // Changes since the last save, a value still being typed included.
    bool Modified() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildActions();
    void UpdateCaption();
    void FitScreen();
    void FollowLibrary();

    StyleEditModel* model_;
    EditorCanvas* canvas_;
    EditorPanel* panel_;
    QComboBox* zoom_;
    QComboBox* mode_;
    int index_;
    // The library style as it was opened or last saved: how the style is found again when
    // the library has changed meanwhile.
    LabelStyle asOpened_;
};

// The style library's style `index` (1 to Count) in the editor, or a new style: empty when
// index is 0, else a copy of that style added as a new one on save. The canvas shows label's
// texts.
StyleEditor* OpenStyleEditor(QWidget* owner, int index, bool asNew, const LabelDocument& label);

// The menu command: asks which style to edit, then opens the editor on it.
void StyleEditorCommand(QWidget* owner, const LabelDocument& label);

// Before the program ends: every open editor asks about its unsaved changes, as its own close
// does. False when one of them is to stay open (Cancel, or a save that failed).
bool ConfirmCloseStyleEditors();
