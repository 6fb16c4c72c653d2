#include "disc/DiscTitle.h"

#include <QStringList>

namespace {

// The syntax characters of full-width titles, as their half-width selves.
QChar Narrow(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'０' && u <= u'９')
        return QChar(u'0' + (u - u'０'));
    switch (u) {
    case u'；': return QLatin1Char(';');
    case u'／': return QLatin1Char('/');
    case u'－':
    case u'ー':
    case u'―':
    case u'‐': return QLatin1Char('-');
    default: return c;
    }
}

QString NarrowSyntax(const QString& text)
{
    QString narrow = text;
    for (QChar& c : narrow)
        c = Narrow(c);
    return narrow;
}

// "3", "1-3", or nothing: the range of one entry, in the narrow form.
bool ReadRange(const QString& range, int& first, int& last)
{
    const QString trimmed = range.trimmed();
    if (trimmed.isEmpty()) {
        first = 1;
        last = 0;
        return true;
    }
    const qsizetype dash = trimmed.indexOf(QLatin1Char('-'));
    bool okFirst = false;
    bool okLast = false;
    if (dash < 0) {
        first = last = trimmed.toInt(&okFirst);
        return okFirst && first >= 0;
    }
    first = trimmed.left(dash).trimmed().toInt(&okFirst);
    last = trimmed.mid(dash + 1).trimmed().toInt(&okLast);
    return okFirst && okLast && first >= 0 && last >= 0;
}

}  // namespace

ParsedDiscTitle ParseDiscTitle(const QString& raw)
{
    ParsedDiscTitle parsed;
    // The syntax is read on the narrow form, which has the same length: the names are then
    // taken from the title itself, in the width they were written.
    const QString narrow = NarrowSyntax(raw);
    if (!narrow.trimmed().endsWith(QLatin1String("//"))) {
        parsed.Title = raw;
        return parsed;
    }
    qsizetype start = 0;
    while (start < narrow.size()) {
        qsizetype end = narrow.indexOf(QLatin1String("//"), start);
        if (end < 0)
            end = narrow.size();
        const QString entry = narrow.mid(start, end - start);
        const qsizetype semicolon = entry.indexOf(QLatin1Char(';'));
        int first = 0;
        int last = 0;
        if (semicolon >= 0 && ReadRange(entry.left(semicolon), first, last)) {
            const QString name = raw.mid(start + semicolon + 1, end - start - semicolon - 1);
            if (entry.left(semicolon).trimmed() == QLatin1String("0"))
                parsed.Title = name;
            else
                parsed.Groups.push_back({name, QString(), first, last});
        }
        start = end + 2;
    }
    return parsed;
}

QString WidenHalfWidthKana(const QString& text)
{
    QString wide;
    wide.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t u = text[i].unicode();
        if (u < 0xFF61 || u > 0xFF9F) {
            wide += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text[end].unicode() >= 0xFF61 && text[end].unicode() <= 0xFF9F)
            ++end;
        // Compatibility composition turns a run of half-width kana into full-width kana and
        // joins each sound mark to the kana before it.
        QString run = text.mid(i, end - i).normalized(QString::NormalizationForm_KC);
        // A sound mark with nothing to join stays a mark of its own, not a combining one.
        run.replace(QChar(0x3099), QChar(0x309B));
        run.replace(QChar(0x309A), QChar(0x309C));
        wide += run;
        i = end;
    }
    return wide;
}

void ApplyDiscTitles(DiscContents& disc, const QString& halfWidth, const QString& fullWidth)
{
    const ParsedDiscTitle half = ParseDiscTitle(halfWidth);
    const ParsedDiscTitle full = ParseDiscTitle(fullWidth);
    disc.Title = half.Title;
    disc.FullWidthTitle = full.Title;
    disc.Groups = half.Groups;
    for (const DiscGroup& wide : full.Groups) {
        bool matched = false;
        for (DiscGroup& group : disc.Groups) {
            if (group.First == wide.First && group.Last == wide.Last && group.FullWidthName.isEmpty()) {
                group.FullWidthName = wide.Name;
                matched = true;
                break;
            }
        }
        if (!matched && half.Groups.empty())
            disc.Groups.push_back({QString(), wide.Name, wide.First, wide.Last});
    }
}
