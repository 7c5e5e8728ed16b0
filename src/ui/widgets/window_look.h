#pragma once

// The main window's colours and fonts, in one place. The colours below are the window's own, as
// designed on a light desktop; under a dark theme the functions at the end give the ones it
// shows instead, each readable on its background.

#include <QColor>
#include <QFont>

class QPalette;

namespace look {

// The window and the editing area at rest.
inline const QColor kWindow(255, 255, 255);
// The editing area while an input is edited.
inline const QColor kEditing(255, 255, 0);
// An input's box while it shows more of its action.
inline const QColor kExpandedBox(255, 255, 200);
// The line of text about the picture's inputs.
inline const QColor kInfoText(0, 0, 255);
// The line between the Special Actions caption and its arrow.
inline const QColor kMenuButtonLine(0x8c, 0x8c, 0x8c);
// The parts of an action that a save would not keep as they are: this red, or the nearest one
// readable on the background.
inline const QColor kRange(255, 0, 0);

// The flat buttons: face and outline at rest, under the pointer, pressed and disabled.
inline const QColor kFlatFace(0xf0, 0xf0, 0xf0);
inline const QColor kFlatOutline(0xad, 0xad, 0xad);
inline const QColor kFlatHoverFace(0xe5, 0xf1, 0xfb);
inline const QColor kFlatHoverOutline(0x00, 0x78, 0xd7);
inline const QColor kFlatPressedFace(0xcc, 0xe4, 0xf7);
inline const QColor kFlatDisabledFace(0xf7, 0xf7, 0xf7);
inline const QColor kFlatDisabledOutline(0xd0, 0xd0, 0xd0);
inline const QColor kFlatDisabledText(0xa0, 0xa0, 0xa0);

// Pixel sizes of the window's text.
constexpr int kButtonPixels = 13;
constexpr int kInfoPixels = 13;
constexpr int kInfoSmallPixels = 12;
constexpr int kEditingInfoPixels = 10;
constexpr int kTitlePixels = 16;
constexpr int kMarkPixels = 11;
constexpr int kEditingAreaPixels = 16;
constexpr int kHintPixels = 10;

// The theme's colours, and whether the window keeps its own light look or follows a dark one.
QPalette Theme();
bool DarkTheme();
// The window's background, and the editing area's while no input is edited.
QColor WindowColour();
QColor EditingIdleColour();
// The line of text about the picture's inputs; the name of the input being edited.
QColor InfoTextColour();
QColor EditedNameColour();
// The parts of an action that a save would not keep as they are, readable on a box's
// background.
QColor RangeColour(const QColor& background);
// A toggle button pressed (the mode in use, the input being edited): its face, outline and
// caption. The face stands out from the released one by a control's contrast however the style
// shades that one.
QColor PressedFace();
QColor PressedOutline();
QColor PressedText();
// Under a dark theme, disabled controls' texts in colours readable on their backgrounds; the
// style draws them a little fainter still, so that they look disabled.
void MakeDisabledTextReadable(QPalette& palette);

// The form's font (its family is set on the whole window) at a pixel size.
inline QFont PixelFont(int pixels, bool bold = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace look
