#include "ui/file_bar.h"

#include "session/edit_session.h"
#include "support/qt_text.h"
#include "ui/flat_button.h"
#include "ui/help_menu.h"
#include "ui/window_look.h"

#include <QLabel>
#include <QPushButton>

namespace {

QLabel* MakeLabel(const QString& caption, const char* name, QWidget& panel, int pixels) {
    auto* label = new QLabel(caption, &panel);
    label->setObjectName(QString::fromLatin1(name));
    // Labels may show file names and error texts: never read them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(look::PixelFont(pixels));
    return label;
}

QPushButton* MakeButton(const QString& caption, const char* name, QWidget& panel, int x, int w) {
    auto* button = new TFlatButton(caption, &panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, 55, w, 25);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(look::PixelFont(look::kButtonPixels));
    return button;
}

} // namespace

TFileBar::TFileBar(TEditSession& session, QWidget& panel, QWidget& window)
    : QObject(&panel), session(session) {
    MakeLabel(QStringLiteral("TO RE-PROGRAM CLICK ON A \"CONFIGURE\" BUTTON, THEN SELECT "
                             "ACTION(S) AT RIGHT"),
              "lblInfoConfig", panel, look::kInfoPixels)
        ->setGeometry(10, 10, 569, 22);
    QLabel* info = MakeLabel(QStringLiteral("Image below shows all possible inputs. Your product "
                                            "will have only some of the pedals or jacks shown "
                                            "below"),
                             "lblInfoInput", panel, look::kInfoSmallPixels);
    info->setGeometry(10, 32, 577, 19);
    QPalette blue = info->palette();
    blue.setColor(QPalette::WindowText, look::kInfoText);
    info->setPalette(blue);

    QPushButton* bOpenFile =
        MakeButton(QStringLiteral("Open another file"), "bOpenFile", panel, 10, 132);
    bSave = MakeButton(QStringLiteral("Save"), "bSave", panel, 154, 92);
    bSave->setEnabled(false);
    QPushButton* bSaveAs = MakeButton(QStringLiteral("Save as"), "bSaveAs", panel, 258, 92);
    QPushButton* bExit = MakeButton(QStringLiteral("Exit program"), "bExit", panel, 362, 104);
    QPushButton* bHelp = MakeButton(QStringLiteral("Help"), "bHelp", panel, 478, 92);

    QLabel* caption = MakeLabel(QStringLiteral("File name:"), "Label3", panel, look::kInfoPixels);
    caption->move(10, 96);
    caption->adjustSize();
    lblFileName = MakeLabel(QString(), "lblFileName", panel, look::kInfoPixels);
    lblFileName->setGeometry(82, 96, panel.width() - 82 - 10, caption->height());

    auto* pmHelp = new THelpMenu(&window);
    connect(bOpenFile, &QPushButton::clicked, this, [this] { this->session.OpenAnother(); });
    connect(bSave, &QPushButton::clicked, this, [this] { this->session.Save(); });
    connect(bSaveAs, &QPushButton::clicked, this, [this] { this->session.SaveAs(); });
    connect(bExit, &QPushButton::clicked, &window, &QWidget::close);
    connect(bHelp, &QPushButton::clicked, this,
            [bHelp, pmHelp] { pmHelp->popup(bHelp->mapToGlobal(QPoint(0, 0))); });
}

void TFileBar::ShowFileName() {
    const TFileShown& shown = session.FileShown();
    const QString path = FromCore(shown.Path);
    switch (shown.Kind) {
    case TFileShown::TKind::Nothing:
        lblFileName->clear();
        break;
    case TFileShown::TKind::Path:
        lblFileName->setText(shown.Unit.empty()
                                 ? path
                                 : QStringLiteral("%1 (unit %2, one of %3 plugged in)")
                                       .arg(path, FromCore(shown.Unit))
                                       .arg(shown.UnitsPluggedIn));
        break;
    case TFileShown::TKind::NewFile:
        lblFileName->setText(QStringLiteral("[New file]"));
        break;
    case TFileShown::TKind::UnitRemoved:
        lblFileName->setText(path + QStringLiteral(" (unit removed)"));
        break;
    }
}

void TFileBar::ShowSaveEnabled() {
    bSave->setEnabled(session.ChangeState() == 1);
}
