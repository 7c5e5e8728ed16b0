// The window's two panels: at the left the unit's picture with a Configure button on each input
// and the file buttons; at the right the editing area with its buttons and the seven inputs'
// rows.
#include "config/paths.h"
#include "ui/action_box.h"
#include "ui/flat_button.h"
#include "ui/form_keypress.h"
#include "ui/svg_picture.h"
#include "ui/toggle_button.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

namespace {
// The platform's cancel and OK pictures. Where the desktop sets an icon theme they come from it;
// without one, looking through the fallback theme's folders for each size finds nothing and took
// a quarter of the start, so Qt's own pictures, which the style would fall back to, are used.
QIcon DialogButtonPicture(const QStyle* style, QStyle::StandardPixmap which, const char* name) {
    // An empty name or hicolor, the fallback theme of the icon theme standard, counts as no theme
    // set. With a real theme the style picks the picture, so Cancel and Done match the rest of the
    // desktop.
    const QString theme = QIcon::themeName();
    if (!theme.isEmpty() && theme != QLatin1String("hicolor")) {
        return style->standardIcon(which);
    }
    // The parts join to a path in Qt's built-in resources: for "cancel" at size 16 the name ends
    // in standardbutton-cancel-16.png.
    const QString base =
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-") +
        QLatin1String(name);
    QIcon icon;
    for (const int size : {16, 32}) {
        // Read as the PNGs they are: given a file name, the icon asks every image plug-in
        // whether it reads the file, and loading them all took a tenth of the start.
        QImageReader reader(
            base + QLatin1Char('-') + QString::number(size) + QStringLiteral(".png"), "png");
        // Naming the format is not enough, as the reader may still probe other handlers; with
        // detection off only the PNG handler is tried.
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        // A size that cannot be read is left out, and the icon makes do with the other one.
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    // The icon is null only when neither size could be read. The slower lookup through the style
    // then still gives the button a picture.
    return icon.isNull() ? style->standardIcon(which) : icon;
}

// Sizes are in pixels, not points, because the panels place controls at fixed pixel coordinates:
// text sized in points would change with the screen's DPI and outgrow its box.
QFont PixelFont(int pixels, bool bold = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The parent owns the label. It has no geometry yet, so each caller must place it, either with a
// fixed rectangle or with move and adjustSize.
QLabel* MakeLabel(const QString& caption, QWidget* parent, int pixels, bool bold = false) {
    auto* label = new QLabel(caption, parent);
    // Labels may show file names and error texts: never read them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(PixelFont(pixels, bold));
    return label;
}

// Returns the pointer with its own type, so a caller can go on to use what a plain QPushButton
// lacks, as CreateRightPanel does with SetRightPadding. Without a focus policy of its own, a
// button would take the keyboard focus when clicked, and a later Space would press it again. The
// 13-pixel font replaces one set before the call.
template <typename Button> Button* Place(Button* button, int x, int y, int w, int h) {
    button->setGeometry(x, y, w, h);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(PixelFont(13));
    return button;
}

// Where one input's row goes in the right panel. titleY serves both the title and its mark, and
// boxY both the box and its "..." button. Only markX varies along the line, to clear titles of
// different widths.
struct RowLayout {
    const char* title;
    int titleY;
    int markX;
    int boxY;
    const char* titleName;
    const char* markName;
    const char* boxName;
    const char* moreName;
};

// Indexed by input number; the blank entry fills index 0, which the loops skip. Each box starts 20
// pixels below its title: the left pedal's title is at 160 and its box at 180. That box is 43 high
// and ends at 223, just above the next title at 226, so a taller box needs the rows below moved.
// The object names do not follow the titles (lblRight belongs to the middle pedal), so look them
// up here.
constexpr PerInput<RowLayout> kRows{{
    {},
    {"Left Pedal", 160, 93, 180, "lblMiddle2", "lblLeftModified", "memoLeft", "bMoreLeft"},
    {"Middle Pedal", 226, 115, 246, "lblRight", "lblMiddleModified", "memoMiddle", "bMoreMiddle"},
    {"Right Pedal", 294, 104, 314, "lblRight1", "lblRightModified", "memoRight", "bMoreRight"},
    {"Jack 1", 378, 64, 398, "lblRight2", "lblJack1Modified", "memoJack1", "bMoreJack1"},
    {"Jack 2", 446, 64, 466, "lblRight3", "lblJack2Modified", "memoJack2", "bMoreJack2"},
    {"Jack 3", 514, 64, 534, "lblRight4", "lblJack3Modified", "memoJack3", "bMoreJack3"},
    {"Jack 4", 582, 64, 602, "lblRight5", "lblJack4Modified", "memoJack4", "bMoreJack4"},
}};

struct ConfigurePlace {
    const char* name;
    int x;
    int y;
};

// Also indexed by input number, with index 0 blank; swapping two entries would make a button
// configure the wrong input. Positions are in the panel, not in the picture, which starts at 14,
// 121: bLeft at 57, 450 lies at 43, 329 within it. If the picture moves, these must move by the
// same amount.
constexpr PerInput<ConfigurePlace> kConfigureButtons{{
    {},
    {"bLeft", 57, 450},
    {"bMiddle", 259, 450},
    {"bRight", 457, 450},
    {"bJack1", 498, 256},
    {"bJack2", 498, 310},
    {"bJack3", 14, 256},
    {"bJack4", 14, 310},
}};

} // namespace

// Builds the left panel from fixed coordinates. Order matters in two places: the Configure buttons
// come after the picture, since a later sibling is stacked above an earlier one, and commandRow
// needs its height and layout before the first AddCommand.
void TFormKeyPress::CreateLeftPanel(QWidget* panel) {
    lblInfoConfig = MakeLabel(QStringLiteral("TO RE-PROGRAM CLICK ON A \"CONFIGURE\" BUTTON, THEN "
                                             "SELECT ACTION(S) AT RIGHT"),
                              panel, 13);
    lblInfoConfig->setObjectName(QStringLiteral("lblInfoConfig"));
    lblInfoConfig->setGeometry(10, 10, 569, 22);
    lblInfoInput = MakeLabel(QStringLiteral("Image below shows all possible inputs. Your product "
                                            "will have only some of the pedals or jacks shown "
                                            "below"),
                             panel, 12);
    lblInfoInput->setObjectName(QStringLiteral("lblInfoInput"));
    lblInfoInput->setGeometry(10, 32, 577, 19);
    QPalette blue = lblInfoInput->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblInfoInput->setPalette(blue);

    // The five file buttons stand 12 pixels apart: this one ends at 10 + 132 = 142 and Save starts
    // at 154. Widening one means shifting those to its right.
    bOpenFile = Place(new TFlatButton(QStringLiteral("Open another file"), panel), 10, 55, 132, 25);
    bOpenFile->setObjectName(QStringLiteral("bOpenFile"));
    bSave = Place(new TFlatButton(QStringLiteral("Save"), panel), 154, 55, 92, 25);
    bSave->setObjectName(QStringLiteral("bSave"));
    // No action has been changed when the panel is made, so there is nothing to save yet.
    bSave->setEnabled(false);
    bSaveAs = Place(new TFlatButton(QStringLiteral("Save as"), panel), 258, 55, 92, 25);
    bSaveAs->setObjectName(QStringLiteral("bSaveAs"));
    bExit = Place(new TFlatButton(QStringLiteral("Exit program"), panel), 362, 55, 104, 25);
    bExit->setObjectName(QStringLiteral("bExit"));
    bHelp = Place(new TFlatButton(QStringLiteral("Help"), panel), 478, 55, 92, 25);
    bHelp->setObjectName(QStringLiteral("bHelp"));

    auto* label3 = MakeLabel(QStringLiteral("File name:"), panel, 13);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->move(10, 96);
    label3->adjustSize();
    lblFileName = MakeLabel(QString(), panel, 13);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    // The width is 598 - 82 - 10 = 506, which keeps a 10-pixel margin at the right. The height is
    // taken from the caption, so adjustSize must have run on it first.
    lblFileName->setGeometry(82, 96, kLeftPanelWidth - 82 - 10, label3->height());

    auto* image1 = new TSvgPicture(QStringLiteral(":/ui/unit.svg"), panel);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(14, 121, 556, 503);
    image1->UsePixels(QStringLiteral(":/ui/unit.pixels"));

    // The strip under the picture is free in the layout: the editor's own commands go there.
    commandRow = new QWidget(panel);
    commandRow->setObjectName(QStringLiteral("commandRow"));
    // Same left edge and width as the picture, 8 pixels below its end at 121 + 503 = 624.
    // AddCommand gives its buttons this height.
    commandRow->setGeometry(14, 632, 556, 25);
    auto* commands = new QHBoxLayout(commandRow);
    commands->setContentsMargins(0, 0, 0, 0);
    commands->setSpacing(12);
    commands->addStretch();
    bUndo = AddCommand(QStringLiteral("Undo"), "bUndo");
    bRedo = AddCommand(QStringLiteral("Redo"), "bRedo");
    bEditSteps = AddCommand(QStringLiteral("Edit steps"), "bEditSteps");
    bEarlierVersions = AddCommand(QStringLiteral("Earlier versions"), "bEarlierVersions");
    // This button has no field: commandRow owns it, and its click is connected on the spot.
    connect(AddCommand(QStringLiteral("Test the pedals"), "bTestPedals"), &QPushButton::clicked,
            this, &TFormKeyPress::bTestPedalsClick);

    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const ConfigurePlace& place = kConfigureButtons[n];
        auto* button =
            Place(new TToggleButton(QStringLiteral("Configure"), panel), place.x, place.y, 72, 25);
        button->setObjectName(QString::fromLatin1(place.name));
        // All these buttons carry the same caption, so a screen reader needs the input's name to
        // tell them apart. The name is read up to its terminating zero, which it must therefore
        // have.
        button->setAccessibleName(QStringLiteral("Configure ") +
                                  QString::fromUtf8(InputDisplayName(n).data()).toLower());
        rows[n].configure = button;
        // n is captured by value: each button keeps its own input number after the loop has moved
        // on.
        connect(button, &QPushButton::clicked, this, [this, n] { ConfigureClick(n); });
    }

    pmHelp = new QMenu(this);
    pmHelp->setObjectName(QStringLiteral("pmHelp"));
    QAction* miHelp = pmHelp->addAction(QStringLiteral("Help"));
    miHelp->setObjectName(QStringLiteral("miHelp"));
    QAction* miAbout = pmHelp->addAction(QStringLiteral("About"));
    miAbout->setObjectName(QStringLiteral("miAbout"));
    connect(miHelp, &QAction::triggered, this, &TFormKeyPress::miHelpClick);
    connect(miAbout, &QAction::triggered, this, &TFormKeyPress::miAboutClick);

    connect(bOpenFile, &QPushButton::clicked, this, &TFormKeyPress::bOpenFileClick);
    // bSaveClick returns whether the file was written; the signal drops that result.
    connect(bSave, &QPushButton::clicked, this, &TFormKeyPress::bSaveClick);
    connect(bSaveAs, &QPushButton::clicked, this, &TFormKeyPress::bSaveAsClick);
    connect(bExit, &QPushButton::clicked, this, &TFormKeyPress::bExitClick);
    connect(bHelp, &QPushButton::clicked, this, &TFormKeyPress::bHelpClick);
}

// Call only once commandRow has its QHBoxLayout with the stretch in it: the cast below is
// unchecked, and the index counts on that last item. The row's parentage makes it the owner of the
// button.
QPushButton* TFormKeyPress::AddCommand(const QString& caption, const char* name) {
    auto* button = new TFlatButton(caption, commandRow);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(PixelFont(13));
    button->setFixedHeight(commandRow->height());
    // In the order they are added, left-aligned: the stretch stays last.
    auto* commands = static_cast<QHBoxLayout*>(commandRow->layout());
    // With only the stretch present the count is 1 and the button goes in at 0; the next one finds
    // a count of 2 and goes in at 1, still before the stretch.
    commands->insertWidget(commands->count() - 1, button);
    return button;
}

// Builds the right panel: the editing area down to about y 155, then one row for each input from
// kRows. The slots are connected last, when the controls they work on exist.
void TFormKeyPress::CreateRightPanel(QWidget* panel) {
    lblInfoConfig2 = MakeLabel(QStringLiteral("SELECT SINGLE OR MULTIPLE THEN TYPE IN THE BOX OR "
                                              "SELECT SPECIAL ACTION"),
                               panel, 10);
    lblInfoConfig2->setObjectName(QStringLiteral("lblInfoConfig2"));
    // Right-aligned text ends at -6 + 491 = 485, in line with the editing box (7 + 478) and the
    // Special Actions button (371 + 114).
    lblInfoConfig2->setGeometry(-6, 10, 491, 22);
    lblInfoConfig2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    lblPedal = MakeLabel(QString(), panel, 16, true);
    lblPedal->setObjectName(QStringLiteral("lblPedal"));
    lblPedal->setGeometry(8, 35, 113, 21);
    lblPedal->setAlignment(Qt::AlignCenter);
    QPalette highlight = lblPedal->palette();
    highlight.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Highlight));
    lblPedal->setPalette(highlight);

    bSingleKey = Place(new TToggleButton(QStringLiteral("Single Action"), panel), 122, 32, 92, 25);
    bSingleKey->setObjectName(QStringLiteral("bSingleKey"));
    // Single is the choice shown at start. setChecked does not emit clicked, so no slot runs for
    // it.
    bSingleKey->setChecked(true);
    bMultipleKeys = Place(new TToggleButton(QStringLiteral("Multiple Actions (Macro)"), panel), 217,
                          32, 152, 25);
    bMultipleKeys->setObjectName(QStringLiteral("bMultipleKeys"));

    auto* special =
        Place(new TFlatButton(QStringLiteral("Special Actions"), panel), 371, 32, 114, 25);
    special->setObjectName(QStringLiteral("bSpecialAction"));
    // Leave room at the right end for the line and the arrow.
    special->SetRightPadding(20);
    bSpecialAction = special;
    auto* shSpecialAction = new QFrame(bSpecialAction);
    shSpecialAction->setObjectName(QStringLiteral("shSpecialAction"));
    // A child's position counts from the button, so the button's x, 371, is taken off the panel
    // position 464. The line stands at 93, just inside the 20 pixels kept free at the right of a
    // button 114 wide.
    shSpecialAction->setGeometry(464 - 371, 1, 1, 23);
    QPalette line = shSpecialAction->palette();
    line.setColor(QPalette::Window, QColor(0x8c, 0x8c, 0x8c));
    shSpecialAction->setPalette(line);
    // Without this the frame, which has no border shape, would paint nothing and the line would
    // not show.
    shSpecialAction->setAutoFillBackground(true);
    auto* arrow = new TSvgPicture(QStringLiteral(":/ui/dropdown_arrow.svg"), bSpecialAction);
    arrow->setObjectName(QStringLiteral("imgSpecialArrow"));
    arrow->setGeometry(464 - 371 + 6, 10, 10, 6);

    memoConfig = new TActionBox(panel);
    memoConfig->setObjectName(QStringLiteral("memoConfig"));
    memoConfig->setGeometry(7, 61, 478, 61);
    memoConfig->setFont(PixelFont(16, true));

    bBackspace = Place(new TFlatButton(QStringLiteral("Backspace"), panel), 8, 128, 70, 25);
    bBackspace->setObjectName(QStringLiteral("bBackspace"));
    bClear = Place(new TFlatButton(QStringLiteral("Clear"), panel), 94, 128, 66, 25);
    bClear->setObjectName(QStringLiteral("bClear"));
    bCancel =
        Place(new QPushButton(DialogButtonPicture(style(), QStyle::SP_DialogCancelButton, "cancel"),
                              QStringLiteral("Cancel"), panel),
              176, 128, 75, 27);
    bCancel->setObjectName(QStringLiteral("bCancel"));
    bDone = Place(new QPushButton(DialogButtonPicture(style(), QStyle::SP_DialogOkButton, "ok"),
                                  QStringLiteral("Done"), panel),
                  402, 128, 75, 27);
    bDone->setObjectName(QStringLiteral("bDone"));

    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const RowLayout& row = kRows[n];
        InputRow& controls = rows[n];
        controls.title = MakeLabel(QString::fromLatin1(row.title), panel, 16, true);
        controls.title->setObjectName(QString::fromLatin1(row.titleName));
        controls.title->move(7, row.titleY);
        controls.title->adjustSize();
        controls.modified = MakeLabel(QStringLiteral("*Modified"), panel, 11, true);
        controls.modified->setObjectName(QString::fromLatin1(row.markName));
        controls.modified->setGeometry(row.markX, row.titleY, 64, 21);
        controls.modified->setAlignment(Qt::AlignCenter);
        // Hidden explicitly, so that showing the window does not show the mark of an unchanged
        // input.
        controls.modified->hide();
        controls.box = new TActionBox(panel);
        controls.box->setObjectName(QString::fromLatin1(row.boxName));
        controls.box->setGeometry(7, row.boxY, 450, 43);
        controls.box->setFrameShape(QFrame::NoFrame);
        // The button sits 3 pixels right of the box, which ends at 7 + 450 = 457, and is level
        // with its top.
        controls.more = Place(new QPushButton(QStringLiteral("..."), panel), 460, row.boxY, 19, 24);
        controls.more->setObjectName(QString::fromLatin1(row.moreName));
        controls.more->setToolTip(QStringLiteral("Show more..."));
        controls.more->setAccessibleName(QStringLiteral("Show more of ") +
                                         QString::fromLatin1(row.title));
        // The lambda keeps the box's pointer by value, since controls is a name local to this pass
        // of the loop.
        TActionBox* box = controls.box;
        connect(controls.more, &QPushButton::clicked, this,
                [this, box] { ResizeControlMemo(box); });
    }

    // Starts without entries. Like pmHelp it belongs to the window, not to the panel.
    pmSpecial = new QMenu(this);
    pmSpecial->setObjectName(QStringLiteral("pmSpecial"));

    connect(bSingleKey, &QPushButton::clicked, this, &TFormKeyPress::bSingleKeyClick);
    connect(bMultipleKeys, &QPushButton::clicked, this, &TFormKeyPress::bMultipleKeysClick);
    connect(bBackspace, &QPushButton::clicked, this, &TFormKeyPress::bBackspaceClick);
    connect(bClear, &QPushButton::clicked, this, &TFormKeyPress::bClearClick);
    connect(bCancel, &QPushButton::clicked, this, &TFormKeyPress::bCancelClick);
    connect(bDone, &QPushButton::clicked, this, &TFormKeyPress::bDoneClick);
}
