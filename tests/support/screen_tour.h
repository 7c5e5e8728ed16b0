#pragma once

#include <QString>
#include <functional>

class QWidget;
class TWindowFixture;

// A caption as the user reads it: without its "&" marks and the keys after a tab.
QString CaptionAsRead(QString caption);
// Whether the caption is words rather than a mark such as "...".
bool CaptionIsWords(const QString& caption);

// The screens a user meets in the window started by the fixture, each handed to the visit with
// its name ("window", "a box's menu", "setups" ...), in three parts; a modal dialog is closed
// after its visit.
using TScreenVisit = std::function<void(const QString& name, QWidget* screen)>;
// The window with no input edited, while one is edited, and while its steps are edited.
void VisitWindowStates(TWindowFixture& window, const TScreenVisit& visit);
// A box's commands (a right click), the special actions while an input is edited, and Help.
void VisitMenus(TWindowFixture& window, const TScreenVisit& visit);
// The dialogs the window opens: Setups, Keep as setup, Earlier versions, About, the question
// about unsaved changes, the pedal tester, the choice of unit and the report of Write to every
// unit. The left pedal's action is changed and saved on the way.
void VisitDialogs(TWindowFixture& window, const TScreenVisit& visit);
