#pragma once

#include <QPixmap>

// The message dialog's pictures, by index.
constexpr int DialogPictureWarning = 0;
constexpr int DialogPictureError = 1;
constexpr int DialogPictureInformation = 2;
constexpr int DialogPictureQuestion = 3;

constexpr int DialogPictureSize = 32;

// The picture with the given index, DialogPictureSize square; an empty pixmap for any other
// index.
QPixmap DialogPicture(int index);
