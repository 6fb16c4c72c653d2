#pragma once
// Inputs the benchmarks share: labels and libraries of the sizes users have, made on the spot.
#include <QByteArray>

// A version-4 label of a typical size: eight texts and a dozen elements; n varies the title.
QByteArray Version4Label(int n);

// A style library of about `bytes` bytes: 99 styles of up to 256 elements with long texts.
QByteArray LargeStyleLibrary(qsizetype bytes);
