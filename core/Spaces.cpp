/*
 * Counts the spaces in from both ends, then copies out what lies between.
 */
#include "core/Spaces.h"

QString TrimSpaces(const QString& text)
{
    qsizetype begin = 0;
    while (begin < text.size() && text[begin] == u' ')
        ++begin;
    qsizetype end = text.size();
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}
