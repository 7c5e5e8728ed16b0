#pragma once

class QWidget;

// For the start-up benchmark: with VELMORA_BENCH_EXIT_AFTER_PAINT=1 in the environment the
// program ends once the window's first paint has reached the window system. Does nothing
// otherwise.
void ExitAfterFirstPaintIfAsked(QWidget& window);
