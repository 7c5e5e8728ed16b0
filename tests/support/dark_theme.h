#pragma once

class QApplication;
class QPalette;

// A dark desktop theme as desktops set one for a Qt program: the Fusion style and a dark palette
// on the application, before any window is made.
QPalette DarkPalette();
void UseDarkTheme(QApplication& app);
