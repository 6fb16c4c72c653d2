#pragma once
// The label's own picture inside a label file. Every string of the file ends at a zero byte,
// so the picture's bytes go in as base64 text: one picture element that is never drawn
// (mode mask 0, no box) with the picture as a data address in its value 8, after the style's
// elements. Readers that know no pictures end the list at the first picture element or never
// reach it; they keep it through a save as the element it is.
#include "core/LabelModel.h"

#include <QByteArray>
#include <QByteArrayView>

// The ten strings of that element, each with its zero byte; empty for no picture.
QByteArray PictureElementBytes(const QByteArray& picture);

// Whether the element is the one that holds the label's picture.
bool IsLabelPictureElement(const StyleElement& element);

// The picture's bytes that such an element holds; empty when its value is no base64 data.
QByteArray PictureOfElement(const StyleElement& element);
