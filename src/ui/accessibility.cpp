#include "ui/accessibility.h"

#include "config/pedal_records.h"
#include "support/user_dialog.h"
#include "ui/action_box.h"
#include "ui/svg_picture.h"
#include "ui/toggle_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

// The controls of one input's row, by object name.
struct RowNames {
    const char* title;
    const char* mark;
    const char* box;
};

constexpr PerInput<RowNames> kRowNames{{
    {},
    {"lblMiddle2", "lblLeftModified", "memoLeft"},
    {"lblRight", "lblMiddleModified", "memoMiddle"},
    {"lblRight1", "lblRightModified", "memoRight"},
    {"lblRight2", "lblJack1Modified", "memoJack1"},
    {"lblRight3", "lblJack2Modified", "memoJack2"},
    {"lblRight4", "lblJack3Modified", "memoJack3"},
    {"lblRight5", "lblJack4Modified", "memoJack4"},
}};

const QString kPictureName = QStringLiteral("Picture of the unit");
const QString kPictureDescription =
    QStringLiteral("The unit's box with the USB cable. On its left side the sockets Jack 3 and "
                   "Jack 4, on its right side Jack 1 and Jack 2; below it the left, middle and "
                   "right pedal. Each input has a Configure button on the picture.");

template <typename Widget> Widget* Find(QWidget& window, const char* name) {
    return window.findChild<Widget*>(QLatin1String(name));
}

// A toggle button as Qt shows a checkable button, with one difference: its action clicks it.
// Qt's own toggle action flips the check state without a click, so the program would never
// hear of it and the button would show pressed with nothing begun.
class TToggleButtonAccessible : public QAccessibleWidget {
public:
    explicit TToggleButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::CheckBox) {}

    QString text(QAccessible::Text type) const override {
        QString text = QAccessibleWidget::text(type);
        if (type == QAccessible::Name && text.isEmpty()) {
            text = MessageDisplayText(Button()->text());
        }
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        state.pressed = Button()->isDown();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (Button()->isEnabled()) {
            names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != toggleAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Later, not now: the click may open a modal question, and the caller must have its
        // answer before that.
        if (Button()->isEnabled()) {
            Button()->animateClick();
        }
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* InterfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String(TToggleButton::staticMetaObject.className())) {
        return new TToggleButtonAccessible(static_cast<TToggleButton*>(object));
    }
    if (className == QLatin1String(TSvgPicture::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<TSvgPicture*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = (QAccessible::installFactory(InterfaceFor), true);
    Q_UNUSED(installed);
}

void DescribeForAssistiveTech(QWidget& window) {
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const RowNames& names = kRowNames[n];
        auto* title = Find<QLabel>(window, names.title);
        const QString input = title->text();
        auto* box = Find<TActionBox>(window, names.box);
        box->setAccessibleName(input + QStringLiteral(" action"));
        // The title is the box's visible label: a screen reader can tell the one from the other.
        title->setBuddy(box);
        // The mark is reached only while it is shown; its name says which input it is about.
        Find<QLabel>(window, names.mark)->setAccessibleName(input + QStringLiteral(" modified"));
    }
    Find<TActionBox>(window, "memoConfig")
        ->setAccessibleName(QStringLiteral("Action being edited"));

    auto* picture = Find<QWidget>(window, "Image1");
    picture->setAccessibleName(kPictureName);
    picture->setAccessibleDescription(kPictureDescription);
    Find<QWidget>(window, "imgSpecialArrow")->setAccessibleName(QStringLiteral("Drop-down arrow"));
    Find<QWidget>(window, "bSpecialAction")
        ->setAccessibleDescription(QStringLiteral("Opens the menu of special actions"));
}
