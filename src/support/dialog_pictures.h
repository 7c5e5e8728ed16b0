#pragma once

#include <QPixmap>
#include <QString>

// The message dialog's pictures, by index.
constexpr int DialogPictureWarning = 0;
constexpr int DialogPictureError = 1;
constexpr int DialogPictureInformation = 2;
constexpr int DialogPictureQuestion = 3;

constexpr int DialogPictureSize = 32;

// The picture with the given index, DialogPictureSize square; an empty pixmap for any other
// index.
QPixmap DialogPicture(int index);

// What the picture with the given index stands for, as a screen reader says it; empty for any
// other index.
QString DialogPictureName(int index);
