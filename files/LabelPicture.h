#pragma once
// The label's own picture inside a label file. Every string of the file ends at a zero byte,
// so the picture's bytes go in as base64 text: one picture element that is never drawn
// (mode mask 0, no box) with the picture as a data address in its value 8, after the style's
// elements. Readers that know no pictures end the list at the first picture element or never
// reach it; they keep it through a save as the element it is.
#include "core/LabelModel.h"

#include <QByteArray>
#include <QByteArrayView>

struct LabelFileRead;

// The ten strings of that element, each with its zero byte; empty for no picture.
QByteArray PictureElementBytes(const QByteArray& picture);

// Whether the element is the one that holds the label's picture.
bool IsLabelPictureElement(const StyleElement& element);

// Takes the label's picture out of a read: from the element list, or from the element after
// its end (a full list of 256, or an empty one, ends before it). position stands after the
// style part. The picture's element leaves the style; its bytes go into read.Picture.
void TakeLabelPicture(LabelFileRead& read, QByteArrayView bytes, std::int32_t position);
