#pragma once

#include "session/edit_narrator.h"
#include "ui/window/editing_panel.h"

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

class TAnnouncer;
class TEditSession;
class TEditWayOut;

// What the session's commands do, told to assistive technology in the window's words: the
// edit's start and the way out of it, each step added or taken back, the mode, Done and Cancel,
// and the actions that the commands on whole actions change ("Left pedal: ctrl+c"). What one
// command does is told at once, when the program is idle again.
class TEditAnnouncements : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    TEditAnnouncements(const TEditSession& session, const TEditingPanel::TEditControls& controls,
                       const TEditWayOut& wayOut, TAnnouncer& announcer);
    ~TEditAnnouncements() override;

    // After each refresh of the window. Only while assistive technology listens.
    void Follow();

private:
    void accessibilityActiveChanged(bool active) override;
    void Tell();
    QString Said(const TNarration& narration) const;
    QString ModeName(bool macro) const;

    const TEditSession& session;
    TEditingPanel::TEditControls controls;
    const TEditWayOut& wayOut;
    TAnnouncer& announcer;
    TEditNarrator narrator;
    std::vector<TNarration> pending;
    QTimer tellTimer;
};
