#pragma once

class QWidget;

// Names, descriptions and relations that let a screen reader tell the main window's controls
// apart: the seven action boxes, the editing area, the unit's picture and the modified marks.
// Called once, after the window has built its controls.
void DescribeForAssistiveTech(QWidget& window);

// Makes the window's own widget classes known to the accessibility layer with the role they
// play (the toggle buttons as checkable buttons that act as a click does, the pictures as
// graphics). Called by those classes' constructors, before any of their interfaces exists;
// installs once.
void InstallAccessibleInterfaces();
