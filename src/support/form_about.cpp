/*
 * Builds a fixed-size box from labels at absolute positions, a link and an OK button. The
 * constructor does nearly all the work, and its order matters: the form's font first, then the
 * children, then the font face, and last the widths that depend on that face. Afterwards only
 * events run: showing centres the box, a click on the link opens the address made from its
 * caption, and Escape is swallowed.
 */
#include "support/form_about.h"

#include "config/firmware_version.h"
#include "config/paths.h"
#include "support/contrast.h"
#include "support/form_font.h"
#include "support/link_label.h"
#include "support/maker_info.h"
#include "support/qt_text.h"
#include "support/system_opener.h"
#include "support/version_support.h"
#include "support/window_place.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int AboutClientWidth = 416;
constexpr int AboutClientHeight = 245;
constexpr int AboutFontPixelSize = 13;
constexpr int MakerFontPixelSize = 16;

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& geometry,
                  const QString& text) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel* MakeCentredLabel(QWidget* parent, const QString& name, const QRect& geometry,
                         const QString& text) {
    QLabel* label = MakeLabel(parent, name, geometry, text);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

QString FirmwareLineText(const std::string& versionFile) {
    // An empty optional becomes the words \"not found\"; an exception from the read passes through
    // to the caller.
    const std::optional<std::string> version = ReadFirmwareVersion(versionFile);
    return TFormAbout::tr("Pedal – Firmware version : %1")
        .arg(version ? FromCore(*version) : TFormAbout::tr("not found"));
}

QString WebAddressOf(const QString& caption) {
    // This tests the prefix only, so a caption that begins with \"https\" also passes unchanged.
    if (caption.startsWith(QStringLiteral("http"), Qt::CaseSensitive)) {
        return caption;
    }
    return QStringLiteral("http://") + caption;
}

TFormAbout::TFormAbout(const std::string& versionFile, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About"));
    // CustomizeWindowHint turns off the default window decorations, so the title bar and the close
    // button have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(AboutClientWidth, AboutClientHeight);
    QFont font = this->font();
    font.setPixelSize(AboutFontPixelSize);
    // Set before any child exists: the labels inherit this size, and those that need bold, larger
    // or underlined text change a copy of their own font.
    setFont(font);

    QLabel* lblTitle =
        MakeCentredLabel(this, QStringLiteral("lblTitle"), {43, 16, 331, 17}, FromCore(AppTitle));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);

    MakeCentredLabel(this, QStringLiteral("lblVersion"), {18, 32, 381, 17},
                     tr("Version : %1").arg(FromCore(GetProgramVersion())));
    // Runs from -1 to 416, the full client width, so centring in the label centres the line in the
    // box.
    MakeCentredLabel(this, QStringLiteral("lblFirmware"), {-1, 50, 417, 17},
                     FirmwareLineText(versionFile));

    QLabel* maker = MakeLabel(this, QStringLiteral("Label3"), {19, 96, 136, 21},
                              QStringLiteral(VELMORA_MAKER_NAME));
    QFont makerFont = maker->font();
    makerFont.setPixelSize(MakerFontPixelSize);
    maker->setFont(makerFont);

    // Kept in a member, unlike the other labels, because the click handler reads its text later.
    lblWebsite = new TLinkLabel(this);
    lblWebsite->setObjectName(QStringLiteral("lblWebsite"));
    lblWebsite->setGeometry(19, 116, 96, 17);
    lblWebsite->setText(QStringLiteral(VELMORA_MAKER_WEBSITE));
    QFont underlined = lblWebsite->font();
    underlined.setUnderline(true);
    lblWebsite->setFont(underlined);
    // A copy of the label's palette. Both colours and the dark test are read from it before
    // WindowText is replaced, so the test still sees the theme's own text colour.
    QPalette highlight = lblWebsite->palette();
    // Under a dark theme the highlight colour made readable on the box's background.
    highlight.setColor(QPalette::WindowText, IsDarkPalette(highlight)
                                                 ? Readable(highlight.color(QPalette::Highlight),
                                                            highlight.color(QPalette::Window))
                                                 : highlight.color(QPalette::Highlight));
    lblWebsite->setPalette(highlight);
    connect(lblWebsite, &TLinkLabel::clicked, this, &TFormAbout::lblWebsiteClick);

    MakeLabel(this, QStringLiteral("Label4"), {19, 134, 43, 17}, tr("Phone :"));
    MakeLabel(this, QStringLiteral("lblVersion1"), {80, 134, 148, 17},
              tr("%1 (US only)").arg(QStringLiteral(VELMORA_MAKER_PHONE_US)));
    MakeLabel(this, QStringLiteral("lblVersion2"), {80, 151, 97, 17},
              tr("or %1").arg(QStringLiteral(VELMORA_MAKER_PHONE_OTHER)));

    auto* bOk = new QPushButton(tr("OK"), this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, bOk));
    bOk->setGeometry(333, 208, 70, 25);
    // As the default button it answers Enter, which keyPressEvent leaves to QDialog.
    bOk->setDefault(true);
    bOk->setFocus();
    connect(bOk, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    // Has to follow the last child, since it reaches only widgets that already exist, and precede
    // the loop below, which measures text in the final face. Bold, underline and pixel sizes
    // survive it. Helvetica has no near faces listed, so where it is not installed the platform's
    // general font is used.
    SetFormFont(this, QStringLiteral("Helvetica"));

    // The maker's details are settings of the build and the face depends on the platform, so
    // these labels grow to their text rather than cut it off.
    for (const char* name : {"Label3", "lblWebsite", "Label4", "lblVersion1", "lblVersion2"}) {
        // The names in the list must match the object names set above: findChild returns null for
        // an unknown name, and the result is used at once.
        auto* label = findChild<QLabel*>(QLatin1String(name));
        // Only ever widens: a label 96 wide whose text needs 120 becomes 120, while one that needs
        // 80 stays at 96. Position and height do not change.
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }
}

void TFormAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shown by the program, not brought back by the system (from a minimised state).
    if (!event->spontaneous()) {
        CentreOnScreen(*this);
    }
}

void TFormAbout::keyPressEvent(QKeyEvent* event) {
    // The box has no cancel button: Escape does not close it, OK, Enter and the close box do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Returning here keeps the key from QDialog, whose own handler would reject the box on
        // Escape.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormAbout::lblWebsiteClick() {
    // The browser may fail to start; the box has nothing useful to say about it.
    OpenWebAddress(WebAddressOf(lblWebsite->text()));
}
