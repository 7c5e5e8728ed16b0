/*
 * Fills a panel with the instruction lines, file buttons and file-name line, and routes each
 * command, whether clicked or typed as a shortcut, to the session, the window or the help menu.
 * After construction the name line is blank and Save is disabled. Nothing here listens to the
 * session for changes, so the owner must call ShowFileName and ShowSaveEnabled whenever its file
 * or change state moves on.
 */
#include "ui/file_bar.h"

#include "session/edit_session.h"
#include "support/qt_text.h"
#include "ui/flat_button.h"
#include "ui/help_menu.h"
#include "ui/shortcuts.h"
#include "ui/window_look.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The panel owns the label; the caller must still place it, as no geometry is set here.
QLabel* MakeLabel(const QString& caption, const char* name, QWidget& panel, int pixels) {
    auto* label = new QLabel(caption, &panel);
    label->setObjectName(QString::fromLatin1(name));
    // Labels may show file names and error texts: never read them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(look::PixelFont(pixels));
    return label;
}

QPushButton* MakeButton(const QString& caption, const char* name, QWidget& panel, int x, int w,
                        TCommand command) {
    auto* button = new TFlatButton(caption, &panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, 55, w, 25);
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(look::PixelFont(look::kButtonPixels));
    button->setToolTip(WithKeys(caption, command));
    return button;
}

} // namespace

// The panel owns the bar as a QObject child. The session is kept by reference and must outlive it,
// and the handlers given to shortcuts must not run once the bar is gone.
TFileBar::TFileBar(TEditSession& session, QWidget& panel, QWidget& window, TShortcuts& shortcuts)
    : QObject(&panel), session(session) {
    MakeLabel(tr("TO RE-PROGRAM CLICK ON A \"CONFIGURE\" BUTTON, THEN SELECT ACTION(S) AT RIGHT"),
              "lblInfoConfig", panel, look::kInfoPixels)
        ->setGeometry(10, 10, 569, 22);
    QLabel* info = MakeLabel(tr("Image below shows all possible inputs. Your product will have "
                                "only some of the pedals or jacks shown below"),
                             "lblInfoInput", panel, look::kInfoSmallPixels);
    info->setGeometry(10, 32, 577, 19);
    QPalette blue = info->palette();
    blue.setColor(QPalette::WindowText, look::InfoTextColour());
    info->setPalette(blue);

    // Positions are fixed, with 12 pixels between buttons: this one ends at 10 + 132 = 142 and
    // Save starts at 154. A wider button means moving those after it.
    QPushButton* bOpenFile =
        MakeButton(tr("Open another file"), "bOpenFile", panel, 10, 132, TCommand::OpenAnother);
    bSave = MakeButton(tr("Save"), "bSave", panel, 154, 92, TCommand::Save);
    bSave->setEnabled(false);
    QPushButton* bSaveAs = MakeButton(tr("Save as"), "bSaveAs", panel, 258, 92, TCommand::SaveAs);
    QPushButton* bExit = MakeButton(tr("Exit program"), "bExit", panel, 362, 104, TCommand::Exit);
    QPushButton* bHelp = MakeButton(tr("Help"), "bHelp", panel, 478, 92, TCommand::Help);

    QLabel* caption = MakeLabel(tr("File name:"), "Label3", panel, look::kInfoPixels);
    caption->move(10, 96);
    caption->adjustSize();
    lblFileName = MakeLabel(QString(), "lblFileName", panel, look::kInfoPixels);
    // Needs the caption's adjusted height, so it follows adjustSize. The width is taken once from
    // the panel as it is now: 598 gives 506, leaving 10 free at the right.
    lblFileName->setGeometry(82, 96, panel.width() - 82 - 10, caption->height());

    auto* pmHelp = new THelpMenu(&window);
    connect(bOpenFile, &QPushButton::clicked, this, [this] { this->session.OpenAnother(); });
    connect(bSave, &QPushButton::clicked, this, [this] { this->session.Save(); });
    connect(bSaveAs, &QPushButton::clicked, this, [this] { this->session.SaveAs(); });
    // Closing sends a close event, which the window may refuse.
    connect(bExit, &QPushButton::clicked, &window, &QWidget::close);
    connect(bHelp, &QPushButton::clicked, this,
            [bHelp, pmHelp] { pmHelp->popup(bHelp->mapToGlobal(QPoint(0, 0))); });
    // The keys reach the buttons' commands; Save and Save as ask nothing while there is nothing
    // to save, as the disabled button does.
    shortcuts.Add(TCommand::OpenAnother, [this] { this->session.OpenAnother(); });
    shortcuts.Add(TCommand::Save, [this] {
        // The shortcut does not pass through the button, so its enabled state is checked here.
        if (bSave->isEnabled()) {
            this->session.Save();
        }
    });
    shortcuts.Add(TCommand::SaveAs, [this] { this->session.SaveAs(); });
    shortcuts.Add(TCommand::Exit, [&window] { window.close(); });
    // The key runs the help command directly, while the button opens the menu.
    shortcuts.Add(TCommand::Help, [pmHelp] { pmHelp->miHelpClick(); });
}

void TFileBar::ShowFileName() {
    const TFileShown& shown = session.FileShown();
    const QString path = FromCore(shown.Path);
    switch (shown.Kind) {
    case TFileShown::TKind::Nothing:
        lblFileName->clear();
        break;
    case TFileShown::TKind::Path:
        // Path "pedals.txt", unit "A" and 2 plugged in read "pedals.txt (unit A, one of 2 plugged
        // in)"; an empty unit shows the path alone.
        lblFileName->setText(shown.Unit.empty() ? path
                                                : tr("%1 (unit %2, one of %3 plugged in)")
                                                      .arg(path, FromCore(shown.Unit))
                                                      .arg(shown.UnitsPluggedIn));
        break;
    case TFileShown::TKind::NewFile:
        lblFileName->setText(tr("[New file]"));
        break;
    case TFileShown::TKind::UnitRemoved:
        lblFileName->setText(tr("%1 (unit removed)").arg(path));
        break;
    }
}

void TFileBar::ShowSaveEnabled() {
    // Only state 1 enables Save; any other value disables it.
    bSave->setEnabled(session.ChangeState() == 1);
}
