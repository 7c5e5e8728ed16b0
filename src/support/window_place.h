#pragma once

class QWidget;

// Centres a top-level window on its screen's free area as the user sees it there: with the
// frame that the system draws around it. Call it as the window is shown (from its show event),
// once the window exists on the system. Only a frame that the system has told by then is
// counted (Windows tells it as the window is made); where it comes only later, from a window
// manager, the window keeps the place Qt gave it. The frame's top-left corner stays on the
// free area, so that a window as large as the screen keeps its caption in view.
void CentreOnScreen(QWidget& window);

// Centres a window of the program's over the window it belongs to (its parent's window), frame
// on frame, as the program's dialogs open: for a window that is no dialog. Call it from its
// show event. A frame not told yet counts as none. The window is kept on the free area of the
// parent's screen, its top-left corner above all; without a shown parent it is centred on its
// screen as CentreOnScreen does.
void CentreOverParent(QWidget& window);
