#pragma once
// The disc title's own syntax, and the characters of half-width titles.
#include "disc/DiscContents.h"

// A disc title that ends in "//" holds groups: "0;Disc title//1-3;Group A//4;Group B//". The
// "0;" entry is the disc's own title, each other entry a range (1-based, inclusive, "4" for
// one track, nothing for an empty group) and a name. A full-width title uses the same
// syntax in full-width characters ("０；…／／１－３；…／／"). Any other title is the disc's
// title itself, with no groups.
struct ParsedDiscTitle {
    QString Title;
    std::vector<DiscGroup> Groups;
};
ParsedDiscTitle ParseDiscTitle(const QString& raw);

// The disc's title and groups from its raw titles in both widths. The groups are those of
// the half-width title, each named also by the full-width group of the same tracks; a disc
// whose groups are in the full-width title only gets those.
void ApplyDiscTitles(DiscContents& disc, const QString& halfWidth, const QString& fullWidth);

// Half-width katakana (and the half-width 。「」、・) as full-width characters, a sound mark
// joined to the kana before it ("ｻﾏｰ ｿﾝｸﾞ" is "サマー ソング"). Everything else stays.
QString WidenHalfWidthKana(const QString& text);
