#include "files/SaveTexts.h"

#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Each character once, with its code, so the user can find it: "é (U+00E9)".
QString NameCharacters(const QString& characters)
{
    QStringList names;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const bool pair = characters[i].isHighSurrogate() && i + 1 < characters.size();
        const char32_t code = pair ? QChar::surrogateToUcs4(characters[i], characters[i + 1]) : characters[i].unicode();
        const QString shown = code == 0 ? QString() : characters.mid(i, pair ? 2 : 1) + u' ';
        names << shown + QStringLiteral("(U+") + QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(4, u'0') + u')';
        if (pair)
            ++i;
    }
    return names.join(QCoreApplication::translate("FileCommands", "，"));
}

}  // namespace

// The texts keep the File commands' context: they were theirs first, and so are their
// translations.
QString SaveFailureText(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("FileCommands", "ファイルを保存できませんでした．\r\n%1\r\n%2").arg(ShownPath(path), reason);
}

QString UnstorableQuestion(const QString& unstorable)
{
    return QCoreApplication::translate("FileCommands", "次の文字はファイルに保存できません：\r\n%1\r\n「?」に置き換えて保存しますか？")
        .arg(NameCharacters(unstorable));
}
