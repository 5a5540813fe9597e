/*
 * Gives Qt's accessibility an interface for widgets that are also AccessibleControls, laying the
 * control's role, checked state and press action over Qt's widget defaults.
 */
#include "AccessibleControlInterface.h"

#include "AccessibleControl.h"

#include <QLabel>

namespace {

// Returning null for anything that is not both an AccessibleControl and a QWidget lets Qt use its
// own interfaces for it.
QAccessibleInterface* controlInterface(const QString&, QObject* object)
{
    auto* control = dynamic_cast<AccessibleControl*>(object);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!control || !widget)
        return nullptr;
    return new AccessibleControlInterface(widget, control);
}

bool isCheckable(QAccessible::Role role)
{
    return role == QAccessible::RadioButton || role == QAccessible::CheckBox;
}

} // namespace

// The fallback role, used when the control sets none, is static text for a label and a plain
// client area otherwise.
AccessibleControlInterface::AccessibleControlInterface(QWidget* widget, AccessibleControl* control)
    : QAccessibleWidget(widget, qobject_cast<QLabel*>(widget) ? QAccessible::StaticText : QAccessible::Client)
    , m_control(control)
{
}

void AccessibleControlInterface::install()
{
    QAccessible::installFactory(controlInterface);
}

QAccessible::Role AccessibleControlInterface::role() const
{
    const QAccessible::Role role = m_control->accessibleRole();
    return role != QAccessible::NoRole ? role : QAccessibleWidget::role();
}

QAccessible::State AccessibleControlInterface::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Only radio-button and check-box roles report a checked state.
    if (isCheckable(role())) {
        state.checkable = true;
        state.checked = m_control->accessibleChecked();
    }
    return state;
}

QString AccessibleControlInterface::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    // A label given no accessible name has its visible text read as its name.
    if (t == QAccessible::Name && text.isEmpty()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget()))
            text = label->text();
    }
    return text;
}

QStringList AccessibleControlInterface::actionNames() const
{
    if (widget()->isEnabled() && m_control->canPress())
        return {pressAction()};
    return QAccessibleWidget::actionNames();
}

void AccessibleControlInterface::doAction(const QString& actionName)
{
    if (actionName != pressAction() || !widget()->isEnabled() || !m_control->canPress()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // The screen reader has its answer at once; the click follows, as with
    // a button (and is dropped if the control goes first).
    AccessibleControl* control = m_control;
    // The press is queued on the widget, so doAction returns first; if the widget is deleted
    // before the queue runs, the press is dropped.
    QMetaObject::invokeMethod(widget(), [control] { control->press(); }, Qt::QueuedConnection);
}
