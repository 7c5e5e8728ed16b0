/*
 * Builds the top strip of the left panel once, at fixed pixel positions, and afterwards only
 * rewrites the file-name line. The file buttons take their captions from the window's shared
 * actions and are bound to them. The file-name label starts empty, and ShowFileName fills it from
 * the session's current state on each call.
 */
#include "ui/window/file_bar.h"

#include "session/edit_session.h"
#include "support/qt_text.h"
#include "ui/widgets/flat_button.h"
#include "ui/widgets/window_look.h"
#include "ui/window/help_menu.h"
#include "ui/window/window_actions.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <tuple>

namespace {

// The panel owns the label, so a caller may drop the pointer. Placing it is left to the caller.
QLabel* MakeLabel(const QString& caption, const char* name, QWidget& panel, int pixels) {
    auto* label = new QLabel(caption, &panel);
    label->setObjectName(QString::fromLatin1(name));
    // Labels may show file names and error texts: never read them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(look::PixelFont(pixels));
    return label;
}

QPushButton* MakeButton(const QAction& action, const char* name, QWidget& panel, int x, int w) {
    auto* button = new TFlatButton(action.text(), &panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, 55, w, 25);
    // Neither a click nor Tab moves the keyboard focus here.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(look::PixelFont(look::kButtonPixels));
    return button;
}

} // namespace

TFileBar::TFileBar(TEditSession& session, QWidget& panel, QWidget& window, TWindowActions& actions)
    : QObject(&panel), session(session) {
    MakeLabel(tr("TO RE-PROGRAM CLICK ON A \"CONFIGURE\" BUTTON, THEN SELECT ACTION(S) AT RIGHT"),
              "lblInfoConfig", panel, look::kInfoPixels)
        ->setGeometry(10, 10, 569, 22);
    QLabel* info = MakeLabel(tr("Image below shows all possible inputs. Your product will have "
                                "only some of the pedals or jacks shown below"),
                             "lblInfoInput", panel, look::kInfoSmallPixels);
    info->setGeometry(10, 32, 577, 19);
    // The palette is a copy: the colour takes effect only once it is set back, and on this label
    // alone.
    QPalette blue = info->palette();
    blue.setColor(QPalette::WindowText, look::InfoTextColour());
    info->setPalette(blue);

    // Each x is the previous x plus its width plus a gap of 12: 10 + 132 + 12 = 154. Help follows
    // at 362 + 104 + 12 = 478, so a changed width shifts everything after it.
    for (const auto& [command, name, x, w] :
         {std::tuple{TCommand::OpenAnother, "bOpenFile", 10, 132},
          {TCommand::Save, "bSave", 154, 92},
          {TCommand::SaveAs, "bSaveAs", 258, 92},
          {TCommand::Exit, "bExit", 362, 104}}) {
        QAction& action = actions.Action(command);
        BindButton(*MakeButton(action, name, panel, x, w), action);
    }
    // The button opens the Help menu; the Help command's keys open the help itself.
    QAction& help = actions.Action(TCommand::Help);
    QPushButton* bHelp = MakeButton(help, "bHelp", panel, 478, 92);
    ShowAction(*bHelp, help);

    QLabel* caption = MakeLabel(tr("File name:"), "Label3", panel, look::kInfoPixels);
    caption->move(10, 96);
    caption->adjustSize();
    lblFileName = MakeLabel(QString(), "lblFileName", panel, look::kInfoPixels);
    // The panel's width is read only here, so it must be final by now: 598 gives 506. The height
    // needs the caption's adjustSize first.
    lblFileName->setGeometry(82, 96, panel.width() - 82 - 10, caption->height());

    // The path is asked for when the menu calls the function, so the session must outlive such
    // calls.
    auto* pmHelp = new THelpMenu(&window, [&session] { return session.Paths().VersionFile; });
    connect(bHelp, &QPushButton::clicked, this,
            [bHelp, pmHelp] { pmHelp->popup(bHelp->mapToGlobal(QPoint(0, 0))); });
    connect(&help, &QAction::triggered, pmHelp, &THelpMenu::miHelpClick);
}

void TFileBar::ShowFileName() {
    const TFileShown& shown = session.FileShown();
    const QString path = FromCore(shown.Path);
    switch (shown.Kind) {
    case TFileShown::TKind::Nothing:
        lblFileName->clear();
        break;
    case TFileShown::TKind::Path:
        // With a unit U and 2 plugged in, the path is followed by "(unit U, one of 2 plugged in)";
        // without a unit it stands alone.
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
