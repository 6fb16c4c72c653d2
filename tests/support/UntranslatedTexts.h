#pragma once
// A catalogue installed first, so that it is asked only when no catalogue installed after it
// has the text: it keeps what stayed untranslated.
#include <QString>
#include <QTranslator>
#include <algorithm>
#include <set>

class UntranslatedTexts : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Qt's texts are written in English; the program's own are Japanese as written.
        const QString text = QString::fromUtf8(source);
        if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
            Seen.insert(QString::fromUtf8(context) + QStringLiteral(" | ") + text);
        return {};
    }
    bool isEmpty() const override { return false; }
    mutable std::set<QString> Seen;
};
