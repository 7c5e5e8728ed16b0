#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QPushButton;
class QWidget;

// Whether texts fit the controls that show them, measured with each control's own font.

// The labels and buttons inside the widget that show a text.
QList<QWidget*> ControlsWithText(const QWidget& root);
// The text a label or button shows.
QString TextOf(const QWidget* control);
// The width in which a push button drawn by the style shows its caption: its contents less its
// picture.
int CaptionRoom(const QPushButton* button);
// The text's width in the control's font, as the control shows it ("&&" as "&").
int TextWidth(const QWidget* control, const QString& text);
class QLabel;

// Why texts cannot be measured against the layout, which is sized for the form's face: on this
// system the English text that the label is designed for is wider than the label (Wine has no
// face of the form's width). Empty when it fits.
QString FormFaceMissing(const QLabel& label, const QString& english);
// "name: text" of each control whose text is wider than its place: a label's contents (or, for
// one that wraps, its height), a flat button's caption with its outline, a styled button's
// caption room.
QStringList TextsThatDoNotFit(const QList<QWidget*>& controls);
