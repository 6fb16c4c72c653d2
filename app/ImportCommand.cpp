// 曲目の読み込み as a command: the dialog, then its texts and picture into the label as one step.
#include "app/MainForm.h"
#include "app/TrackForm.h"
#include "platform/Platform.h"

bool ImportTracksCommand(MainForm& form, const QStringList& sources)
{
    TrackForm dialog(&form);
    dialog.SetLabel(form.Document().Texts(), form.Document().Style());
    // Files dropped whose reading the user stopped: the import ends there.
    if (!dialog.ReadSources(sources))
        return false;
    if (Platform().RunDialog(dialog) != QDialog::Accepted || dialog.TrackCount() == 0)
        return false;
    dialog.KeepChoices();
    // Every text the import sets changes in one step: one undo takes the whole import back,
    // and the picture kept with them.
    const LabelTexts texts = WithImported(form.Document().Texts(), dialog.Texts());
    if (const QByteArray cover = dialog.Cover(); cover.isEmpty())
        form.Document().SetTexts(texts);
    else
        form.Document().SetTexts(texts, cover);
    return true;
}
